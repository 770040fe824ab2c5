#pragma once
// The story game's settings screen and the one user of the settings store.
// When its scene starts it restores the seven stored settings, applies them
// (look sensitivity through the class-wide FirstPersonController.CamSpeedM,
// written through the registry since the settings stand below the games; the master
// volume, the graphics quality level, motion blur, anti-aliasing, ambient
// occlusion, the frame-rate label) and shows them in its controls; each
// control that changes stores its setting again at once. There is no apply
// or cancel step.
//
// Keys: "MouseSensitivity" and "AudioVolume" (floats, percent),
// "QualityLevel" (int), "MotionBlur", "AntiAnalis", "AmbientOcclusion" and
// "ShowFps" (the words "True" / "False"; any other word reads as off).
// An absent sensitivity or volume reads as 100 %, so the first launch can
// look around and be heard; nothing is written until a control changes.
//
// The graphics options act on up to three post-processing set-ups, each a
// volume (motion blur, ambient occlusion) and a camera's layer
// (anti-aliasing). Set-up 1 is required; set-ups 2 and 3 count only with both
// their volume and layer set.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace platform {
class PrefsStore;
}

class SettingsManager : public engine::Behaviour {
 public:
  static constexpr const char* MouseSensitivityKey = "MouseSensitivity";
  static constexpr const char* AudioVolumeKey = "AudioVolume";
  static constexpr const char* QualityLevelKey = "QualityLevel";
  static constexpr const char* MotionBlurKey = "MotionBlur";
  static constexpr const char* AntiAnalisKey = "AntiAnalis";
  static constexpr const char* AmbientOcclusionKey = "AmbientOcclusion";
  static constexpr const char* ShowFpsKey = "ShowFps";
  // What an absent sensitivity or volume reads as, in percent.
  static constexpr float absent_percent = 100.0f;

  engine::Ref<engine::SceneObject> fpsDisplay;  // the object tagged "FPS", found on the first frame
  engine::Ref<engine::PostProcessVolume> PPV;
  engine::Ref<engine::PostProcessLayer> PPL;
  engine::Ref<engine::PostProcessVolume> PPV2;
  engine::Ref<engine::PostProcessLayer> PPL2;
  engine::Ref<engine::PostProcessVolume> PPV3;
  engine::Ref<engine::PostProcessLayer> PPL3;
  engine::Ref<engine::Slider> volumeSlider;  // the look-sensitivity slider
  engine::Ref<engine::Slider> AudioSlider;
  engine::Ref<engine::Text> SensText;
  engine::Ref<engine::Text> VolumeText;
  engine::Ref<engine::Toggle> _Toggle_MotionBlur;
  engine::Ref<engine::Toggle> _Toggle_AntiAnalis;
  engine::Ref<engine::Toggle> _Toggle_AmbientOcclusion;
  engine::Ref<engine::Toggle> _Toggle_ShowFPS;
  engine::Ref<engine::Dropdown> _DropDown_QualityLevel;  // option i is quality level i
  // A level's copy without controls: only the scene's own settings are
  // restored (the three effects and the frame-rate label). The look speed,
  // the volume and the quality hold for the whole run as the menu set them,
  // and a level's scripted freeze of the look must not be undone by a start.
  bool sceneSettingsOnly = false;

  void on_first_frame() override;

  // Control operations: each applies and stores its setting at once.
  void MouseSensitivity(float volume);
  void AudioVolume(float volume);
  void ChangeLevel(int value);
  // Leaves the application.
  void BackToMenu();

  // "50" for 50, "37.5" for 37.5 ("37,5" with the separator ","): the
  // labels' number, followed there by "%".
  static std::string percent_text(float value, std::string_view separator = ".");
  // The look speed that the stored sensitivity gives (its percentage / 100),
  // or 1 when nothing is stored or the run has no settings store: what the
  // scripted moments that release a frozen look give back.
  static float stored_look_speed(engine::Engine& e);
  // "True" or "False".
  static const char* flag_word(bool on) { return on ? "True" : "False"; }

  static void describe(engine::Describe<SettingsManager>& d) {
    d.NS_STATE(fpsDisplay)
        .NS_FIELD(PPV).required()
        .NS_FIELD(PPL).required()
        .NS_FIELD(PPV2)
        .NS_FIELD(PPL2)
        .NS_FIELD(PPV3)
        .NS_FIELD(PPL3)
        .NS_FIELD(volumeSlider)
        .NS_FIELD(AudioSlider)
        .NS_FIELD(SensText)
        .NS_FIELD(VolumeText)
        .NS_FIELD(_Toggle_MotionBlur)
        .NS_FIELD(_Toggle_AntiAnalis)
        .NS_FIELD(_Toggle_AmbientOcclusion)
        .NS_FIELD(_Toggle_ShowFPS)
        .NS_FIELD(_DropDown_QualityLevel)
        .NS_FIELD(sceneSettingsOnly)
        .NS_OP(MouseSensitivity)
        .NS_OP(AudioVolume)
        .NS_OP(ChangeLevel)
        .NS_OP(BackToMenu)
        .looks_up_tag("FPS");
  }

 private:
  void set_look_speed(float multiplier);
  const engine::RecordInfo* look_record_ = nullptr;  // FirstPersonController.CamSpeedM
  void LoadSettings();
  void OnMotionBlurToggled(bool state);
  void OnAntiAliasToggled(bool state);
  void OnAmbientOcclusionToggled(bool state);
  void OnShowFpsToggled(bool state);

  // The volumes and layers of the set-ups that count (1 always, 2 and 3 with both parts set).
  template <class F>
  void each_volume(F&& f);
  template <class F>
  void each_layer(F&& f);

  float stored_percent(const char* key) const;
  bool stored_flag(const char* key) const;
  void store_flag(const char* key, bool on);
  void set_percent_label(engine::Ref<engine::Text>& label, float value);
  void save();
  platform::PrefsStore* prefs() const;
};

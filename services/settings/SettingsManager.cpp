/*
 * Restores the player's settings when the scene starts, then applies and stores each change as a
 * control reports it. LoadSettings reads the store and sets both the engine and the controls
 * without notifying anyone; on_first_frame attaches the toggle listeners only after that. Later
 * changes come in through the public operations and the toggle handlers, which act on the engine
 * first and then write and save the key. The store, the controls and the engine systems may each
 * be absent, and the remaining steps still run.
 */
#include "services/settings/SettingsManager.h"

#include <charconv>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "platform/prefs/PrefsStore.h"
#include "services/platform/PlatformHub.h"
#include "services/settings/DecimalSeparator.h"

namespace {

engine::AntiAliasing aa_mode(bool on) { return on ? engine::AntiAliasing::Temporal : engine::AntiAliasing::None; }

platform::PrefsStore* prefs_of(engine::Engine& e) {
  auto* hub = e.system<services::PlatformHub>();
  return hub ? &hub->prefs() : nullptr;
}

// A percentage is written here as a float, but one held as an int is accepted too: an int 50 reads
// as 50.0.
float stored_percent_in(platform::PrefsStore* store, const char* key) {
  if (!store) return SettingsManager::absent_percent;
  if (auto f = store->get_float(key)) return *f;
  if (auto i = store->get_int(key)) return static_cast<float>(*i);
  return SettingsManager::absent_percent;
}

}  // namespace

std::string SettingsManager::percent_text(float value, std::string_view separator) {
  char buf[32];
  // to_chars ignores the locale and writes the shortest digits that read back as the same float,
  // so 0.1f gives "0.1" and the point is the one character to replace.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  std::string text(buf, end);
  if (std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

float SettingsManager::stored_look_speed(engine::Engine& e) {
  return stored_percent_in(prefs_of(e), MouseSensitivityKey) / 100.0f;
}

// A half-filled set-up is skipped by each_volume and each_layer alike: with PPV2 set and PPL2
// empty, PPV2 is left untouched. Keep the conditions of the two in step.
template <class F>
void SettingsManager::each_volume(F&& f) {
  if (PPV) f(*PPV);
  if (PPV2 && PPL2) f(*PPV2);
  if (PPV3 && PPL3) f(*PPV3);
}

template <class F>
void SettingsManager::each_layer(F&& f) {
  if (PPL) f(*PPL);
  if (PPV2 && PPL2) f(*PPL2);
  if (PPV3 && PPL3) f(*PPL3);
}

platform::PrefsStore* SettingsManager::prefs() const { return prefs_of(engine()); }

float SettingsManager::stored_percent(const char* key) const { return stored_percent_in(prefs(), key); }

// Only the exact word "True" is on; a missing key, a missing store or "true" reads as off.
bool SettingsManager::stored_flag(const char* key) const {
  platform::PrefsStore* store = prefs();
  auto word = store ? store->get_string(key) : std::nullopt;
  return word && *word == "True";
}

void SettingsManager::save() {
  if (platform::PrefsStore* store = prefs()) store->save();
}

// The flag is kept as a word because stored_flag reads it back with get_string. Each change is
// saved at once, so no later step has to flush it.
void SettingsManager::store_flag(const char* key, bool on) {
  if (platform::PrefsStore* store = prefs()) store->set_string(key, flag_word(on));
  save();
}

void SettingsManager::set_percent_label(engine::Ref<engine::Text>& label, float value) {
  // The separator is looked up at every call, so a label follows the device language the next time
  // it is set.
  if (label) label->set_text(percent_text(value, services::decimal_separator(device().language)) + "%");
}

void SettingsManager::on_first_frame() {
  // Must come before LoadSettings, which shows or hides this object by the stored flag.
  fpsDisplay = engine().find_with_tag("FPS");
  if (!fpsDisplay) log().warning("SettingsManager: no object tagged \"FPS\"; the frame-rate switch has nothing to show");
  if (!prefs()) log().warning("SettingsManager: this run has no settings store; nothing is restored or kept");
  LoadSettings();
  // Attached after loading, so that setting the controls above calls no one.
  if (_Toggle_MotionBlur) _Toggle_MotionBlur->add_listener([this](bool on) { OnMotionBlurToggled(on); });
  if (_Toggle_AntiAnalis) _Toggle_AntiAnalis->add_listener([this](bool on) { OnAntiAliasToggled(on); });
  if (_Toggle_AmbientOcclusion)
    _Toggle_AmbientOcclusion->add_listener([this](bool on) { OnAmbientOcclusionToggled(on); });
  if (_Toggle_ShowFPS) _Toggle_ShowFPS->add_listener([this](bool on) { OnShowFpsToggled(on); });
}

// Only reads the store. Controls are set without notifying, as a notified change would run an
// operation that writes the value back. A stored sensitivity of 50 gives a look speed of 0.5, the
// label "50%" and the slider at 50. With sceneSettingsOnly the labels and sliders are still filled
// in; just the look speed, the quality level and the master volume are left alone.
void SettingsManager::LoadSettings() {
  const float s = stored_percent(MouseSensitivityKey);
  if (!sceneSettingsOnly) set_look_speed(s / 100.0f);
  set_percent_label(SensText, s);
  if (volumeSlider) volumeSlider->set_value_without_notify(s);

  const bool m = stored_flag(MotionBlurKey);
  each_volume([m](engine::PostProcessVolume& v) { v.motion_blur = m; });
  if (_Toggle_MotionBlur) _Toggle_MotionBlur->set_is_on_without_notify(m);

  const bool a = stored_flag(AntiAnalisKey);
  each_layer([a](engine::PostProcessLayer& l) { l.anti_aliasing = aa_mode(a); });
  if (_Toggle_AntiAnalis) _Toggle_AntiAnalis->set_is_on_without_notify(a);

  const bool o = stored_flag(AmbientOcclusionKey);
  each_volume([o](engine::PostProcessVolume& v) { v.ambient_occlusion = o; });
  if (_Toggle_AmbientOcclusion) _Toggle_AmbientOcclusion->set_is_on_without_notify(o);

  const bool f = stored_flag(ShowFpsKey);
  if (fpsDisplay) fpsDisplay->set_active(f);
  if (_Toggle_ShowFPS) _Toggle_ShowFPS->set_is_on_without_notify(f);

  platform::PrefsStore* store = prefs();
  // An absent quality level reads as 0, and that level is applied as a stored one would be.
  const int q = store ? store->get_int(QualityLevelKey).value_or(0) : 0;
  if (!sceneSettingsOnly)
    if (auto* quality = engine().system<engine::QualitySettings>()) quality->set_level(q);
  if (_DropDown_QualityLevel) _DropDown_QualityLevel->set_value_without_notify(q);

  const float v = stored_percent(AudioVolumeKey);
  if (!sceneSettingsOnly)
    if (auto* audio = engine().system<engine::AudioSystem>()) audio->set_master_volume(v / 100.0f);
  set_percent_label(VolumeText, v);
  if (AudioSlider) AudioSlider->set_value_without_notify(v);
}

// The look multiplier is the story player's class-wide record. The settings
// stand below the games, so they write it through the registry, under the
// name the record is registered with, found once.
void SettingsManager::set_look_speed(float multiplier) {
  // The pointer is kept once found. While the record is missing the lookup is repeated at each
  // call and the speed is dropped.
  if (!look_record_) look_record_ = engine().registry().record("FirstPersonController.CamSpeedM");
  if (look_record_) look_record_->set(engine::Value(double(multiplier)));
}

// Despite its name, volume is the sensitivity in percent: 150 sets a look speed of 1.5, while the
// store and the label keep 150.
void SettingsManager::MouseSensitivity(float volume) {
  set_look_speed(volume / 100.0f);
  set_percent_label(SensText, volume);
  if (platform::PrefsStore* store = prefs()) store->set_float(MouseSensitivityKey, volume);
  save();
}

void SettingsManager::AudioVolume(float volume) {
  // Moves the slider along when the call comes from elsewhere; without notifying, so that the
  // slider cannot call back into this operation.
  if (AudioSlider) AudioSlider->set_value_without_notify(volume);
  if (auto* audio = engine().system<engine::AudioSystem>()) audio->set_master_volume(volume / 100.0f);
  set_percent_label(VolumeText, volume);
  if (platform::PrefsStore* store = prefs()) store->set_float(AudioVolumeKey, volume);
  save();
}

void SettingsManager::ChangeLevel(int value) {
  if (auto* quality = engine().system<engine::QualitySettings>()) quality->set_level(value);
  // Stored as an int, the one type LoadSettings asks for under this key.
  if (platform::PrefsStore* store = prefs()) store->set_int(QualityLevelKey, value);
  save();
}

void SettingsManager::BackToMenu() { device().quit(); }

// As in the other toggle handlers, the effect changes even when the run has no store; the choice
// is then simply not kept.
void SettingsManager::OnMotionBlurToggled(bool state) {
  each_volume([state](engine::PostProcessVolume& v) { v.motion_blur = state; });
  store_flag(MotionBlurKey, state);
}

void SettingsManager::OnAntiAliasToggled(bool state) {
  // Anti-aliasing belongs to the camera layers, so this handler walks each_layer where the other
  // two effects walk each_volume.
  each_layer([state](engine::PostProcessLayer& l) { l.anti_aliasing = aa_mode(state); });
  store_flag(AntiAnalisKey, state);
}

void SettingsManager::OnAmbientOcclusionToggled(bool state) {
  each_volume([state](engine::PostProcessVolume& v) { v.ambient_occlusion = state; });
  store_flag(AmbientOcclusionKey, state);
}

void SettingsManager::OnShowFpsToggled(bool state) {
  // Without an object tagged "FPS" nothing is shown, yet the choice is still stored for a later
  // start.
  if (fpsDisplay) fpsDisplay->set_active(state);
  store_flag(ShowFpsKey, state);
}

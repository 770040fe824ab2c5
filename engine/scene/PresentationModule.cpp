// The presentation module: animation, audio, UI, renderers, lights,
// particles and the other scene parts: their registration and systems.
// (The session-script commands are in PresentationScript.cpp.)
#include <filesystem>
#include <memory>

#include "engine/content/Content.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/render/AimConstraint.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"
#include "engine/runtime/EngineModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace engine {

void register_presentation_module(Registry& r) {
  r.add<Animator>("Animator");
  r.add<AudioSource>("AudioSource");
  r.add<Renderer>("Renderer");
  r.add<Shape>("Shape");
  r.add<Light>("Light");
  r.add<ParticleEffect>("ParticleEffect");
  r.add<Outline>("Outline");
  r.add<AimConstraint>("AimConstraint");
  r.add<PostProcessVolume>("PostProcessVolume");
  r.add<PostProcessLayer>("PostProcessLayer");
  r.add<Canvas>("Canvas");
  r.add<RectPlacement>("RectPlacement");
  r.add<PanelGroup>("PanelGroup");
  r.add<Text>("Text");
  r.add<Image>("Image");
  r.add<Button>("Button");
  r.add<Slider>("Slider");
  r.add<Toggle>("Toggle");
  r.add<Dropdown>("Dropdown");
  r.add<Joystick>("Joystick");
  r.add<ScreenButton>("ScreenButton");
  r.add<TextMesh>("TextMesh");
}

void install_presentation_module(Engine& engine) {
  // The UI event system comes first so that presses reach controls in the
  // pointer phase; the overlay is cleared in the update phase before
  // behaviours draw into it.
  engine.add_system(std::make_unique<UISystem>());
  engine.add_system(std::make_unique<AnimationSystem>());
  auto& audio = engine.add_system(std::make_unique<AudioSystem>());
  engine.add_system(std::make_unique<RenderSystem>());
  engine.add_system(std::make_unique<QualitySettings>());
  engine.add_system(std::make_unique<Overlay>());
  // Clip lengths and sample rates come with the run's content.
  if (engine.content() && !engine.content()->root().empty()) {
    std::filesystem::path clips = engine.content()->root() / "config" / "clips.yaml";
    std::error_code ec;
    if (std::filesystem::exists(clips, ec)) {
      std::vector<ContentError> errors;
      audio.clips().load_file(clips, errors);
      for (auto& e : errors) engine.log().error(e.what());
    }
  }
}

}  // namespace engine

#pragma once
// What a front end draws, gathered as the components come and go: the
// enabled renderers, lights, particle effects, outlines and 3D texts of the
// scene. It also runs the particle effects' clocks.
#include "engine/core/System.h"
#include "engine/scene/ComponentList.h"

namespace engine {

class Renderer;
class Light;
class ParticleEffect;
class Outline;
class TextMesh;

class RenderSystem : public System {
 public:
  ComponentList<Renderer> renderers;
  ComponentList<Light> lights;
  ComponentList<ParticleEffect> particles;
  ComponentList<Outline> outlines;
  ComponentList<TextMesh> texts;

  void update_phase(Engine& engine, float dt) override;
};

}  // namespace engine

/*
 * Advances each listed particle effect by the update phase's time step.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/ParticleEffect.h"

namespace engine {

void RenderSystem::update_phase(Engine&, float dt) {
  particles.for_each([dt](ParticleEffect& p) { p.advance(dt); });
}

}  // namespace engine

#pragma once
// Starts a bubble burst when its scene begins, if the scene asks for one,
// and hides the burst's object on request.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "story/levels/BubbleParticles.h"

class BubbleManager : public engine::Behaviour {
 public:
  bool DoBubbleOnAwake = false;
  engine::Ref<BubbleParticles> _BubbleParticles;
  engine::Ref<engine::SceneObject> _BubbleParticleObject;

  void on_first_frame() override;
  // Hides the burst's object.
  void TurnoffBubble();

  static void describe(engine::Describe<BubbleManager>& d) {
    d.NS_FIELD(DoBubbleOnAwake)
        .NS_FIELD(_BubbleParticles)
        .NS_FIELD(_BubbleParticleObject)
        .NS_OP(TurnoffBubble);
  }
};

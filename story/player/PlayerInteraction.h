#pragma once
// Prompt-and-use: a ray through the centre of the view; while it meets an
// object that implements IInteractable, the prompt shows that object's
// description, and a release of the primary pointer uses it.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Camera;
class PhysicsWorld;
class SceneObject;
class Text;
}  // namespace engine

class PlayerInteraction : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> mainCam;           // the view whose centre the ray passes through
  float interactionDistance = 2;               // length of the ray
  engine::Ref<engine::SceneObject> interactionUI;  // the prompt
  engine::Ref<engine::Text> interactionText;       // the prompt's text

  void on_create() override;
  void on_frame() override;

  static void describe(engine::Describe<PlayerInteraction>& d);

 private:
  engine::PhysicsWorld* physics_ = nullptr;
  bool reported_ = false;
};

#pragma once
// The shared body of the one-line remark volumes (BoxTrigger,
// FishWhentSleep): standing in the volume shows the use hint; the first
// gesture shows the player's line and freezes walking, the next hides it
// again and leaves the volume inert until the player has left it and come
// back. The two kinds differ in the gesture (a press or a release of the
// primary pointer) and in which colliders they answer to, which the derived
// class says through its constructor.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Text;
}

class OneLineTrigger : public engine::Behaviour {
 public:
  std::string Text01;                        // the player's line
  engine::Ref<engine::SceneObject> E;        // the use hint
  engine::Ref<engine::SceneObject> Subtitle; // the subtitle box
  engine::Ref<engine::SceneObject> PlayerTextGB;
  engine::Ref<engine::SceneObject> InkyTextGB;
  engine::Ref<engine::Text> PlayerText;

  bool IsInside = false;   // the player stands in the volume and may use it
  bool lineShown = false;  // the line is on screen, the next gesture hides it

  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

 protected:
  enum class Gesture { Press, Release };
  struct Rules {
    Gesture gesture;
    bool enterOnlyWhenOutside;  // an entry is ignored while IsInside is set
    bool exitNeedsPlayerTag;    // only a collider tagged "Player" counts as leaving
  };
  explicit OneLineTrigger(Rules rules) : rules_(rules) {}

  // Registers the fields and state shared by every kind.
  template <class T>
  static void describe_shared(engine::Describe<T>& d) {
    d.NS_FIELD(Text01)
        .NS_FIELD(E).required()
        .NS_FIELD(Subtitle).required()
        .NS_FIELD(PlayerTextGB).required()
        .NS_FIELD(InkyTextGB).required()
        .NS_FIELD(PlayerText).required()
        .NS_STATE(IsInside)
        .NS_STATE(lineShown);
  }

 private:
  Rules rules_;
};

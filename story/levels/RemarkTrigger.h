#pragma once
// The common part of the warehouses' remark spots (BloodOnDoor,
// TriggerDoorManBreathing, WhyIsThereBlood, PlayerWantToExit): standing in
// the volume shows the use hint; the use gesture shows one line in the
// subtitle box and freezes walking; the next use gesture hides it, releases
// walking and spends the visit, so the remark comes back only after the
// player has stepped out of the volume and in again.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

class RemarkTrigger : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> E;            // the use hint
  engine::Ref<engine::SceneObject> Subtitle;     // the subtitle box
  engine::Ref<engine::SceneObject> PlayerTextGB; // the player's line object
  engine::Ref<engine::SceneObject> InkyTextGB;   // the other speaker's line object
  engine::Ref<engine::Text> PlayerText;
  engine::Ref<engine::Text> InkyText;

  bool IsInside = false;   // the player stands in the volume (this visit)
  bool lineShown = false;  // the remark is on screen

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
  void on_frame() override;

 protected:
  enum class Speaker { Player, Other };
  RemarkTrigger(Speaker who) : who_(who) {}
  virtual const std::string& line() const = 0;

  // The fields every remark spot has; `d` is the derived class's Describe.
  template <class D>
  static void describe_common(D& d) {
    d.NS_FIELD(E).required()
        .NS_FIELD(Subtitle).required()
        .NS_FIELD(PlayerTextGB).required()
        .NS_FIELD(InkyTextGB).required()
        .NS_FIELD(PlayerText)
        .NS_FIELD(InkyText)
        .NS_STATE(IsInside)
        .NS_STATE(lineShown);
  }

 private:
  Speaker who_;
};

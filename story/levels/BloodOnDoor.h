#pragma once
// A remark spot: the blood on a door in the first warehouse. The player's line is
// Text01, set in the scene (see RemarkTrigger for the use and the visit).
#include <string>

#include "story/levels/RemarkTrigger.h"

class BloodOnDoor : public RemarkTrigger {
 public:
  std::string Text01;

  BloodOnDoor() : RemarkTrigger(Speaker::Player) {}

  static void describe(engine::Describe<BloodOnDoor>& d) {
    d.NS_FIELD(Text01);
    describe_common(d);
  }

 protected:
  const std::string& line() const override { return Text01; }
};

#pragma once
// A remark spot: the door behind which someone breathes heavily. The player's line is
// Text01, set in the scene (see RemarkTrigger for the use and the visit).
#include <string>

#include "story/levels/RemarkTrigger.h"

class TriggerDoorManBreathing : public RemarkTrigger {
 public:
  std::string Text01;

  TriggerDoorManBreathing() : RemarkTrigger(Speaker::Player) {}

  static void describe(engine::Describe<TriggerDoorManBreathing>& d) {
    d.NS_FIELD(Text01);
    describe_common(d);
  }

 protected:
  const std::string& line() const override { return Text01; }
};

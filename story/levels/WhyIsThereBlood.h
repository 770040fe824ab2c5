#pragma once
// A remark spot: the red puddle on the warehouse floor, with a line of its own
// (see RemarkTrigger for the use and the visit).
#include <string>

#include "story/levels/RemarkTrigger.h"

class WhyIsThereBlood : public RemarkTrigger {
 public:
  WhyIsThereBlood() : RemarkTrigger(Speaker::Player) {}

  static void describe(engine::Describe<WhyIsThereBlood>& d) { describe_common(d); }

 protected:
  const std::string& line() const override {
    static const std::string text = "Hmm, why is there ketchup all over the floor? Someone should clean this up.";
    return text;
  }
};

#pragma once
// A remark spot: the restaurant's front door while the order is on: the cashier calls the player back, with a line of its own
// (see RemarkTrigger for the use and the visit).
#include <string>

#include "story/levels/RemarkTrigger.h"

class PlayerWantToExit : public RemarkTrigger {
 public:
  PlayerWantToExit() : RemarkTrigger(Speaker::Other) {}

  static void describe(engine::Describe<PlayerWantToExit>& d) { describe_common(d); }

 protected:
  const std::string& line() const override {
    static const std::string text = "Wait sir! have a sit, your burger is almost done.";
    return text;
  }
};

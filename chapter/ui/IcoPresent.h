#pragma once
// The present icon that offers a rewarded advertisement. It removes itself
// when the connectivity probe sent on its first frame ends in a network
// error (an error status from the server leaves it up), and once a rewarded
// advertisement has paid out. Pressing it asks for the advertisement.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/core/Sequence.h"

class IcoPresent : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_frame() override;
  void ShowRewad();

  static void describe(engine::Describe<IcoPresent>& d);

 private:
  engine::Sequence ConnectivityProbe();
};

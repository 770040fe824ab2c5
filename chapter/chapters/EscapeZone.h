#pragma once
// The invisible volumes of the chapter levels: camera zones, markers, hint
// triggers, the bridge's far end and the fall below it. Each hides its
// object's renderer on its first frame and answers colliders of one tag
// entering its trigger volume.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace chapter {

class EscapeZone : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_trigger_enter(engine::Collider& other) override;

 protected:
  explicit EscapeZone(const char* tag = "Player") : tag_(tag) {}
  virtual void entered(engine::Collider& other) = 0;

 private:
  const char* tag_;
};

// A hint trigger: the player walking in shows a notice once, then the
// trigger goes (even when another notice kept this one from showing).
class HintZone : public EscapeZone {
 protected:
  explicit HintZone(const std::string* text) : text_(text) {}
  void entered(engine::Collider& other) override;

 private:
  const std::string* text_;  // the key's text in VariblesGlobalText
};

// The record of an escape: the achievement, the chapter reached (never
// lowered), saved at once, then the loading panel and the finish sound.
void record_escape(engine::Engine& engine, int& achievement, int level);

}  // namespace chapter

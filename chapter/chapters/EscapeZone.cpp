/*
 * Filters trigger entries by tag and hands matching ones to the derived zone's entered; also holds
 * the shared escape record.
 */
#include "chapter/chapters/EscapeZone.h"

#include "chapter/flow/SaveLoadG.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace chapter {

void EscapeZone::on_first_frame() {
  if (auto* r = object().get<engine::Renderer>()) r->set_enabled(false);
}

void EscapeZone::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag(tag_)) entered(other);
}

void HintZone::entered(engine::Collider&) {
  ShowInfoBox(engine(), *text_);
  engine().destroy(object());
}

void record_escape(engine::Engine& engine, int& achievement, int level) {
  // Achievement and level are set before SaveData so that the save includes them. Level 2 stays 2
  // when chapter 1 is escaped again.
  achievement = 1;
  if (VariblesGlobal::Level <= level) VariblesGlobal::Level = level;
  SaveLoadG::SaveData();
  spawn_load_panel(engine);
  spawn_sound(engine, "Sound/SoundComplete");
}

}  // namespace chapter

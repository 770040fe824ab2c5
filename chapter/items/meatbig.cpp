#include "chapter/items/meatbig.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void meatbig::describe(engine::Describe<meatbig>& d) {
  chapter::describe_pickup(d);
  d.looks_up("gm_meat").spawns("Sound/SoundPut");
}

bool meatbig::gate() const { return VariblesGlobal::SelectObject == "Knife"; }

void meatbig::refuse() { notice(VariblesGlobalText::Text49); }

void meatbig::Take() {
  chapter::spawn_sound(engine(), "Sound/SoundPut", object().position());
  // The piece may be hidden (held, or waiting): look it up among inactive objects too.
  if (engine::SceneObject* piece = engine().find_including_inactive("gm_meat")) {
    const engine::Vec3 p = object().position();
    piece->set_position({p.x, p.y - 1, p.z});
  }
}

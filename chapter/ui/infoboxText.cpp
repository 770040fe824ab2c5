/*
 * Fills the box's label once from the global text, then counts its lifetime down each frame and
 * destroys its own object.
 */
#include "chapter/ui/infoboxText.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/Labels.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void infoboxText::describe(engine::Describe<infoboxText>& d) { d.NS_FIELD(lifetime).looks_up("infoboxText"); }

void infoboxText::on_first_frame() {
  // The label is the box's own child of that name (or the box itself).
  engine::SceneObject* label = object().name() == "infoboxText" ? &object() : object().find_child("infoboxText");
  // Last resort: a label of the same name elsewhere in the scene.
  if (!label) label = engine().find("infoboxText");
  if (!chapter::set_label(label, VariblesGlobal::infoboxText))
    log().error("the info box " + object().path() + " has no label \"infoboxText\"");
}

void infoboxText::on_frame() {
  // Frame time is subtracted, so the duration does not depend on the frame rate.
  lifetime -= time().delta;
  if (lifetime <= 0) engine().destroy(object());
}

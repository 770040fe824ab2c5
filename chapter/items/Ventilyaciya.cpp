/*
 * Raises a shared flag when a collider tagged "Player" enters and lowers it when one leaves. The
 * flag is 1 or 0, not a count.
 */
#include "chapter/items/Ventilyaciya.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

void Ventilyaciya::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag("Player")) VariblesGlobal::tCanvasUpDown = 1;
}

void Ventilyaciya::on_trigger_exit(engine::Collider& other) {
  if (other.object().compare_tag("Player")) VariblesGlobal::tCanvasUpDown = 0;
}

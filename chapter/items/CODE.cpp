/*
 * Pushes a key in on the press and, on a release that counts as a tap, appends its text to
 * CODEnumber, which the keys share, and compares the result with CODEnumberGenerate. Success is
 * published as the string "OPEN" in CODEnumberGenerateOpen, which DoorCode reads.
 */
#include "chapter/items/CODE.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace {
// Switches the Renderer alone, leaving the object active; a null lamp or one without a Renderer is
// passed over.
void show_lamp(engine::SceneObject* lamp, bool on) {
  if (!lamp) return;
  if (auto* r = lamp->get<engine::Renderer>()) r->set_enabled(on);
}
}  // namespace

void CODE::describe(engine::Describe<CODE>& d) {
  d.NS_FIELD(NameB).required()
      .NS_STATE(restX)
      .NS_STATE(completedCode)
      .NS_STATE(redLamp)
      .NS_STATE(greenLamp)
      .looks_up("CodeColorRed")
      .looks_up("CodeColorGreen")
      .spawns("Sound/openCode")
      .spawns("Sound/soundBeep");
  chapter::describe_tap<CODE>(d, &CODE::tap);
}

void CODE::on_first_frame() {
  engine::Engine& e = engine();
  tap.find_player(e);
  // Taken once, so each release returns the key to an absolute place and repeated presses cannot
  // add up to a drift.
  restX = object().position().x;
  redLamp = e.find_including_inactive("CodeColorRed");
  greenLamp = e.find_including_inactive("CodeColorGreen");
  show_lamp(greenLamp, false);
}

void CODE::set_x(float x) {
  engine::Vec3 p = object().position();
  p.x = x;
  object().set_position(p);
}

void CODE::on_pointer_down() {
  if (!tap.pressed(object(), k_reach)) return;
  set_x(restX + k_push);
  tap.accept(time().clock);
}

void CODE::on_pointer_up() {
  // Comes before the tap is judged, so the key springs back even when the release does not count.
  set_x(restX);
  if (tap.released(object(), k_reach, time().clock)) enter();
}

void CODE::enter() {
  std::string& typed = VariblesGlobal::CODEnumber;
  // The flag belongs to this key alone: after its match it only beeps, while other keys go on
  // typing into the shared string.
  if (!completedCode) {
    typed += NameB;
    // Drops the oldest characters: "1234" plus "5" gives five characters, and erasing 5 - 4 = 1
    // leaves "2345".
    if (typed.size() > k_digits) typed.erase(0, typed.size() - k_digits);
    if (typed == VariblesGlobal::CODEnumberGenerate) {
      completedCode = true;
      show_lamp(redLamp, false);
      show_lamp(greenLamp, true);
      VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
      chapter::spawn_sound(engine(), "Sound/openCode", object().position());
    }
  }
  chapter::spawn_sound(engine(), "Sound/soundBeep", object().position());
}

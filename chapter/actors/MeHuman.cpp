/*
 * Compares two shared names each frame. While SelectObjectOld equals SelectObject, the held item
 * is shown; on a change the previous item's row is handled once more with a drop request, which
 * returns it to the level unless it is used up. The index of a row in items() also selects its
 * entry in handItems, worldItems and usedUpObjects_, so the first frame sizes all three from that
 * table. ActionDropDown carries the drop request and is cleared on each path that ends the showing
 * of an item.
 */
#include "chapter/actors/MeHuman.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/Labels.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

// SetPose() clears exactly these names before setting one, so each pose used in the item table has
// to be listed here; one left out would stay on after the next change of pose.
constexpr const char* k_poses[] = {"pistol", "keypos", "sawpos", "wood"};
constexpr const char* k_sound_put = "Sound/SoundPut";

// Ignores a null reference and writes only on a change, which lets the per-frame code call it
// freely. It compares the object's own flag, so an object under an inactive parent is still
// switched.
void set_active(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o && o->active_self() != on) o->set_active(on);
}

}  // namespace

const std::vector<MeHuman::ItemRow>& MeHuman::items() {
  using U = UsedUp;
  // Built once and not changed afterwards: row() hands out pointers into it, and handle() turns
  // such a pointer back into an index by subtraction.
  static const std::vector<ItemRow> table = {
      {"Molotok", "FPS_molotok", "sawpos", "gm_molotok", {0, 0, 0}},
      {"Wood", "FPS_wood", "wood", "gm_wood", {0.2f, 0.24f, -1.5f}, U::WhileObjectActive, "set_wood"},
      {"Screwdriver", "FPS_screwdriver", "sawpos", "gm_screwdriver", {0, 0, -0.1f}},
      {"Pistol", "FPS_pistol", "pistol", "gm_Pistol", {0, 0, 0}},
      {"wheel1", "FPS_wheel", "wood", "gm_wheel1", {0, 0, 0}, U::WhileObjectActive, "NormalCar1_FrontLeftWheel"},
      {"wheel2", "FPS_wheel", "wood", "gm_wheel2", {0, 0, 0}, U::WhileObjectActive, "NormalCar1_FrontRightWheel"},
      {"Saw", "FPS_saw", "sawpos", "gm_Saw", {0, 0, -0.3f}},
      {"Crowbar", "FPS_crowbar", "sawpos", "gm_crowbar", {0.6f, 0, 0.3f}},
      {"KeyGreen", "FPS_keyGreen", "keypos", "gm_KeyGreen", {0, 0, 0}},
      {"Knife", "FPS_knife", "sawpos", "gm_knife", {0.1f, 0, 0}},
      {"keycar", "FPS_keycar", "keypos", "gm_keycar", {0, 0, 0}},
      {"KeyDark", "FPS_keyDark", "keypos", "gm_KeyDark", {0, 0, 0}},
      {"Code", "FPS_tabcode", "keypos", "gm_tabcode", {0, 0, 0}},
      {"meat", "FPS_meat", "wood", "gm_meat", {0, 0, 0}},
      {"canoePaddle", "FPS_canoe_paddle", "sawpos", "gm_canoe_paddle", {0, 0, 0}},
      {"jerrycan", "FPS_jerrycan", "wood", "gm_jerrycan", {0, 0, 0}, U::WhileCarHasPetrol},
      {"Axe", "FPS_axe", "sawpos", "gm_axe", {0.6f, 0, 0}},
      {"KeyRed", "FPS_keyRed", "keypos", "gm_KeyRed", {0, 0, 0}},
      {"Kusachki", "FPS_kusachki", "sawpos", "gm_kusachki", {0.3f, 0, 0}},
      {"map", "FPS_map", "wood", "gm_map", {0, 0, 0}},
      {"wrench01", "FPS_wrench01", "sawpos", "gm_wrench01", {0.1f, 0, 0}},
  };
  return table;
}

const MeHuman::ItemRow* MeHuman::row(const std::string& selection) {
  for (const ItemRow& r : items())
    if (selection == r.selection) return &r;
  return nullptr;
}

void MeHuman::describe(engine::Describe<MeHuman>& d) {
  d.NS_STATE(dropPoint)
      .NS_STATE(player)
      .NS_STATE(hand)
      .NS_STATE(handItems)
      .NS_STATE(worldItems)
      .NS_STATE(currentPose)
      .NS_STATE(shootIcon)
      .NS_STATE(dropIcon)
      .NS_STATE(bulletIcon)
      .NS_STATE(bloodOverlay)
      .NS_STATE(crouchIcon)
      .NS_OP(SetPose)
      .looks_up("FPSimpulse")
      .looks_up("FPSController")
      .looks_up("FPSHand2")
      .looks_up("IcoShoot")
      .looks_up("IcoDropDown")
      .looks_up("IcoBullet")
      .looks_up("IcoBulletText")
      .looks_up("CanvasBlood")
      .looks_up("icoDownUp")
      .looks_up("FPS_textcode")
      .spawns(k_sound_put);
  for (const ItemRow& r : items()) d.looks_up(r.handItem);
}

engine::SceneObject* MeHuman::required(const char* name) {
  engine::SceneObject* o = engine().find(name);
  if (!o)
    log().error("MeHuman in \"" + engine().scene_name() + "\": no active scene object \"" + name +
                "\" on the first frame (the player rig and the HUD provide it)");
  return o;
}

void MeHuman::on_first_frame() {
  dropPoint = required("FPSimpulse");
  player = required("FPSController");
  hand = required("FPSHand2");
  if (hand) handAnimator_ = hand->get<engine::Animator>();
  if (hand && !handAnimator_) log().error("MeHuman: \"FPSHand2\" has no animator for the hand poses");
  const auto& table = items();
  handItems.assign(table.size(), {});
  worldItems.assign(table.size(), {});
  usedUpObjects_.assign(table.size(), {});
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Both wheels share one hand object: look it up once.
    for (std::size_t j = 0; j < i && !handItems[i]; ++j)
      if (std::string_view(table[j].handItem) == table[i].handItem) handItems[i] = handItems[j];
    // Row 5 (wheel2) has by now copied what row 4 (wheel1) found; a row that is still empty does
    // its own look-up, which logs a missing name.
    if (!handItems[i]) handItems[i] = required(table[i].handItem);
    // World items may already be hidden by their own set-up (the loose board,
    // the stun gun before it is built); a level that has none is fine.
    worldItems[i] = engine().find_including_inactive(table[i].worldItem);
    if (table[i].usedUpObject) usedUpObjects_[i] = engine().find_including_inactive(table[i].usedUpObject);
  }
  bulletText_ = engine().find_including_inactive("IcoBulletText");
  codeText_ = engine().find_including_inactive("FPS_textcode");
  shootIcon = required("IcoShoot");
  dropIcon = required("IcoDropDown");
  bulletIcon = required("IcoBullet");
  bloodOverlay = required("CanvasBlood");
  crouchIcon = engine().find_including_inactive("icoDownUp");

  // Hiding comes after the look-ups, because required() searches active objects only and would
  // miss one that was already switched off.
  set_active(hand, false);
  for (auto& h : handItems) set_active(h, false);
  SetPose("pistol");
  set_active(shootIcon, false);
  set_active(dropIcon, false);
  set_active(bulletIcon, false);
  set_active(bloodOverlay, false);
}

void MeHuman::SetPose(const std::string& pose) {
  if (pose == currentPose) return;
  currentPose = pose;
  // The name is recorded even without an animator, so currentPose still follows the held item.
  if (!handAnimator_) return;
  for (const char* p : k_poses) handAnimator_->set_bool(p, false);
  handAnimator_->set_bool(pose, true);
}

void MeHuman::on_frame() {
  set_active(bloodOverlay, VariblesGlobal::tCanvasBlood == 1);
  set_active(crouchIcon, VariblesGlobal::tCanvasUpDown == 0);

  // The bonus ends when 2 s are left on the timer: a timer set to 10 gives about 8 s of extra
  // speed, then runs out with EnergySpeed at 0. Once the timer is at or below zero, EnergySpeed is
  // not touched here.
  if (VariblesGlobal::BankaEnergyTime > 0) {
    VariblesGlobal::BankaEnergyTime -= time().delta;
    VariblesGlobal::EnergySpeed = 2;
    if (VariblesGlobal::BankaEnergyTime <= 2) VariblesGlobal::EnergySpeed = 0;
  }

  if (VariblesGlobal::SelectObjectOld == VariblesGlobal::SelectObject) {
    handle(VariblesGlobal::SelectObject);
    return;
  }
  if (!VariblesGlobal::SelectObjectOld.empty()) chapter::spawn_sound(engine(), k_sound_put, object().position());
  // The previous item is handled this frame (and so put down); the new one
  // from the next frame on.
  const ItemRow* previous = row(VariblesGlobal::SelectObjectOld);
  // handle() treats any value from 1 up as a drop request, so the 2 makes it put the previous item
  // down in this same frame.
  VariblesGlobal::ActionDropDown = 2;
  // Overwritten only after the previous row has been taken from it.
  VariblesGlobal::SelectObjectOld = VariblesGlobal::SelectObject;
  // With nothing held before, the empty name hides the hand and resets ActionDropDown to 0;
  // otherwise the request would still stand next frame and drop the new item at once.
  handle(previous ? previous->selection : "");
}

void MeHuman::handle(const std::string& selection) {
  const ItemRow* r = row(selection);
  if (!r) {
    set_active(hand, false);
    set_active(dropIcon, false);
    VariblesGlobal::ActionDropDown = 0;
    // Forgetting the pose makes the next SetPose() write to the animator again, even for the same
    // pose, after the hand has been switched off.
    currentPose.clear();
    return;
  }
  const std::size_t i = static_cast<std::size_t>(r - items().data());
  // Has to run before the two checks below, since both switch off again what it switches on.
  show(i);
  // Being used up takes precedence over a drop request, so a fitted wheel or board is not also put
  // back into the level.
  if (used_up(i)) {
    set_active(dropIcon, false);
    VariblesGlobal::ActionDropDown = 0;
    set_active(hand, false);
    set_active(handItems[i], false);
    // The next frame sees this as a change of selection: it plays the put-down sound and handles
    // this row once more, ending in this branch again while the item is still used up.
    VariblesGlobal::SelectObject.clear();
    currentPose.clear();
    return;
  }
  if (VariblesGlobal::ActionDropDown >= 1) put_down(i);
}

bool MeHuman::used_up(std::size_t i) {
  const ItemRow& r = items()[i];
  switch (r.usedUp) {
    case UsedUp::Never:
      return false;
    case UsedUp::WhileCarHasPetrol:
      return VariblesGlobal::carBenzin != 0;
    case UsedUp::WhileObjectActive:
      // Searches again while nothing is known, so a fitted part that appears after the first frame
      // is still noticed.
      if (!usedUpObjects_[i]) usedUpObjects_[i] = engine().find(r.usedUpObject);
      // Tests the whole hierarchy: a fitted part that is switched on under an inactive parent does
      // not count.
      return usedUpObjects_[i] && usedUpObjects_[i]->active_in_hierarchy();
  }
  return false;
}

void MeHuman::show(std::size_t i) {
  const ItemRow& r = items()[i];
  set_active(dropIcon, true);
  set_active(hand, true);
  set_active(handItems[i], true);
  SetPose(r.pose);
  const std::string_view name = r.selection;
  if (name == "Pistol") {
    set_active(shootIcon, true);
    set_active(bulletIcon, true);
    // Rewrites the label only when the count changes, and keeps looking for the text object while
    // it is missing. shownAmmo_ starts at -1, so a first count of 0 is written too.
    if (shownAmmo_ != VariblesGlobal::Ammo || !bulletText_) {
      shownAmmo_ = VariblesGlobal::Ammo;
      if (!bulletText_) bulletText_ = engine().find_including_inactive("IcoBulletText");
      chapter::set_label(bulletText_.get(), chapter::decimal(VariblesGlobal::Ammo));
    }
  } else if (name == "Code") {
    chapter::set_label(codeText_.get(), VariblesGlobal::CODEnumberGenerate);
  } else if (name == "meat") {
    // While the meat is held, its world object is kept hidden at game2_meatCoor; put_down() then
    // moves it to the drop point, if there is one.
    if (auto& m = worldItems[i]) {
      set_active(m, false);
      m->set_position(VariblesGlobal::game2_meatCoor);
    }
  } else if (name == "Wood") {
    // The board and the meat are the only rows whose world item is hidden here; the board is also
    // searched for again if the first frame did not find it.
    if (!worldItems[i]) worldItems[i] = engine().find_including_inactive(r.worldItem);
    set_active(worldItems[i], false);
  }
}

void MeHuman::put_down(std::size_t i) {
  const ItemRow& r = items()[i];
  set_active(dropIcon, false);
  if (std::string_view(r.selection) == "Pistol") {
    set_active(bulletIcon, false);
    set_active(shootIcon, false);
  }
  VariblesGlobal::ActionDropDown = 0;
  set_active(hand, false);
  set_active(handItems[i], false);
  if (auto& w = worldItems[i]) {
    set_active(w, true);
    // The offset is not turned with the player: with the drop point at (10, 1, 5), the crowbar
    // lands at (10.6, 1, 5.3). Without a drop point the item reappears where it last was.
    if (dropPoint) w->set_position(dropPoint->position() + r.offset);
  }
  currentPose.clear();
}

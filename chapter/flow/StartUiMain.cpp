/*
 * Runs the start menu as a small sequence driven by on_frame. on_first_frame finds the panels and
 * pictures, fills the labels, stores each picture's scene position as its target and shifts the
 * picture away; on_frame then moves the pictures back one at a time and counts down to showing
 * revealPanel once none is moving. The button methods act at once, except StartGame, which sets
 * startRequested for on_frame to pick up. Panels and pictures that were not found stay null and
 * are skipped.
 */
#include "chapter/flow/StartUiMain.h"

#include "chapter/flow/AdFront.h"
#include "chapter/ui/StorePage.h"
#include "chapter/ui/ShowInfoBox.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectPlacement.h"

namespace {
// The pictures are placed in their canvas's reference units, while the
// slide distances and speed are screen pixels: a pixel is 1 / scale units.
float units_per_pixel(const engine::RectPlacement* r) {
  // A missing placement, a missing canvas or a scale of zero or less all give 1, so the division
  // is never by zero. With a scale of 2, one pixel is 0.5 units.
  const engine::Canvas* c = r ? r->canvas() : nullptr;
  const float scale = c ? c->scale() : 1;
  return scale > 0 ? 1 / scale : 1;
}
}  // namespace

void StartUiMain::describe(engine::Describe<StartUiMain>& d) {
  // The names given to looks_up, spawns and loads repeat those used by the methods below and must
  // be changed together with them.
  d.NS_STATE(revealPanel)
      .NS_STATE(achievementsPanel)
      .NS_STATE(languagePanel)
      .NS_STATE(grannyImage)
      .NS_STATE(grandpaImage)
      .NS_STATE(dogImage)
      .NS_STATE(grannyTargetX)
      .NS_STATE(grandpaTargetX)
      .NS_STATE(dogTargetY)
      .NS_STATE(slideSpeed)
      .NS_STATE(revealDelay)
      .NS_STATE(revealDone)
      .NS_STATE(startRequested)
      .NS_OP(StartGame).leads_out()
      .NS_OP(ShowPolicy).leads_out()
      .NS_OP(RateGame)
      .NS_OP(ExitApp).leads_out()
      .NS_OP(Disqord)
      .NS_OP(infoCharacters).leads_out()
      .NS_OP(ShowAchivments)
      .NS_OP(HideAchivements)
      .NS_OP(ShowLanguagePanel)
      .looks_up("PanelLanguage")
      .looks_up("PanelAchievements")
      .looks_up("Panel2")
      .looks_up("ImageBG_granny")
      .looks_up("ImageBG_grandpa")
      .looks_up("GermanDog")
      .looks_up("TextStart")
      .looks_up("TextSetting")
      .looks_up("TextVersion")
      .looks_up("Canvas")
      .spawns("UI/PanelLoad")
      .loads("pre-game")
      .loads("gamestart")
      .loads("info");
}

void StartUiMain::on_first_frame() {
  engine::Engine& e = engine();
  chapter::initialize_rewarded_interstitial_ads(e);

  // The search includes inactive objects, so a panel already hidden in the scene is found too;
  // ShowLanguagePanel uses the stored reference.
  languagePanel = e.find_including_inactive("PanelLanguage");
  if (languagePanel) languagePanel->set_active(false);
  VariblesGlobal::SelectObject.clear();
  VariblesGlobal::SelectObjectOld.clear();
  startRequested = false;

  chapter::set_label_text(e, "TextStart", VariblesGlobalText::Text25);
  chapter::set_label_text(e, "TextSetting", VariblesGlobalText::Text26);
  chapter::set_label_text(e, "TextVersion", "ver. " + device().version);

  achievementsPanel = e.find_including_inactive("PanelAchievements");
  if (achievementsPanel) achievementsPanel->set_active(false);
  // A width of 1920 gives 320 pixels per second. grandpa_ then covers its 1920 / 4 = 480 pixels in
  // about 1.5 s, and granny_, at half speed, in about 3 s.
  slideSpeed = static_cast<float>(device().screen_width / 6);

  revealPanel = e.find_including_inactive("Panel2");
  // A MainMenuLoadCols of 0 marks the first visit, so this test must come before the assignment
  // below; a later visit leaves the panel as the scene has it.
  if (revealPanel && VariblesGlobal::MainMenuLoadCols == 0) revealPanel->set_active(false);
  VariblesGlobal::MainMenuLoadCols = 1;

  // The pictures' places in the scene are where they slide to; they start
  // off to the left (the old couple) and below the screen (the dog).
  grannyImage = e.find_including_inactive("ImageBG_granny");
  grandpaImage = e.find_including_inactive("ImageBG_grandpa");
  dogImage = e.find_including_inactive("GermanDog");
  if (grannyImage) granny_ = grannyImage->get<engine::RectPlacement>();
  if (grandpaImage) grandpa_ = grandpaImage->get<engine::RectPlacement>();
  if (dogImage) dog_ = dogImage->get<engine::RectPlacement>();
  const float left = static_cast<float>(device().screen_width / 4);
  const float down = static_cast<float>(device().screen_height / 2);
  if (granny_) {
    // The target must be read before the shift, or the picture would count as already in place and
    // never slide. At a canvas scale of 2, a shift of 480 pixels takes 240 units off x.
    grannyTargetX = granny_->position.x;
    granny_->position.x -= left * units_per_pixel(granny_.get());
  }
  if (grandpa_) {
    grandpaTargetX = grandpa_->position.x;
    grandpa_->position.x -= left * units_per_pixel(grandpa_.get());
  }
  if (dog_) {
    dogTargetY = dog_->position.y;
    dog_->position.y -= down * units_per_pixel(dog_.get());
  }
}

void StartUiMain::on_frame() {
  if (input().key_pressed(engine::Key::Escape)) device().quit();

  const float dt = time().delta;
  bool in_place = true;
  // The else-if chain makes the slides take turns: granny_ moves only once grandpa_ has reached
  // its target, and dog_ only after both. A null picture fails its test and passes the turn on.
  if (grandpa_ && grandpa_->position.x < grandpaTargetX) {
    grandpa_->position.x += slideSpeed * dt * units_per_pixel(grandpa_.get());
    in_place = false;
  } else if (granny_ && granny_->position.x < grannyTargetX) {
    granny_->position.x += slideSpeed * 0.5f * dt * units_per_pixel(granny_.get());
    in_place = false;
  } else if (dog_ && dog_->position.y < dogTargetY) {
    dog_->position.y += slideSpeed * 0.5f * dt * units_per_pixel(dog_.get());
    in_place = false;
  }

  // The delay runs down only on frames where nothing moved, and revealDone keeps the reveal from
  // repeating.
  if (in_place && revealDone == 0) {
    revealDelay -= dt;
    if (revealDelay <= 0) {
      revealDone = 1;
      if (revealPanel) revealPanel->set_active(true);
    }
  }

  if (startRequested) engine().load_scene("pre-game");
}

void StartUiMain::StartGame() {
  chapter::spawn_load_panel(engine());
  // on_frame asks for the scene, so the loading panel is spawned before the load begins.
  startRequested = true;
}

void StartUiMain::ShowPolicy() {
  chapter::show_interstitial(engine());
  engine().load_scene("gamestart");
}

void StartUiMain::RateGame() {
  chapter::show_interstitial(engine());
  chapter::open_own_store_page(engine());
}

void StartUiMain::ExitApp() { device().quit(); }
void StartUiMain::Disqord() { chapter::show_interstitial(engine()); }

void StartUiMain::infoCharacters() {
  chapter::show_interstitial(engine());
  engine().load_scene("info");
}

void StartUiMain::ShowAchivments() {
  if (achievementsPanel) achievementsPanel->set_active(true);
}
void StartUiMain::HideAchivements() {
  if (achievementsPanel) achievementsPanel->set_active(false);
}
void StartUiMain::ShowLanguagePanel() {
  if (languagePanel) languagePanel->set_active(true);
}

/*
 * Delays the scene load after a chapter is chosen. choose spawns the loading panel and records the
 * target; on_frame does nothing while the target is empty, then adds up frame time and loads once.
 */
#include "chapter/flow/selectchapter.h"

#include "chapter/flow/AdFront.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

namespace {
constexpr float k_wait_seconds = 1;
}

void selectchapter::describe(engine::Describe<selectchapter>& d) {
  d.NS_STATE(targetScene)
      .NS_STATE(loadState)
      .NS_STATE(waitTime)
      .NS_OP(Chapter1).leads_out()
      .NS_OP(Chapter2).leads_out()
      .NS_OP(Chapter3).leads_out()
      .looks_up("Canvas")
      .spawns("UI/PanelLoad")
      .loads("chapt1")
      .loads("chapt2")
      .loads("chapt3");
}

void selectchapter::on_frame() {
  if (targetScene.empty()) return;
  if (loadState == 0) loadState = 1;
  waitTime += time().delta;
  // choose does not reset waitTime: with presses at 0 s and 0.6 s, the second target loads shortly
  // after 1 s, not after 1.6 s. State 2 then stops a further load, even if another button is
  // pressed.
  if (waitTime > k_wait_seconds && loadState == 1) {
    loadState = 2;
    engine().load_scene(targetScene);
  }
}

void selectchapter::choose(const char* scene) {
  chapter::spawn_load_panel(engine());
  targetScene = scene;
}

void selectchapter::Chapter1() { choose("chapt1"); }
void selectchapter::Chapter2() { choose("chapt2"); }
void selectchapter::Chapter3() { choose("chapt3"); }

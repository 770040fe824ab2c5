// The third restaurant level on its own scene: the counter's stages, the
// burger chain out of order, the meal's hold, the music's slow-down and the
// jump scare's timing.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "story/levels/KitchenTableGaz.h"
#include "story/levels/SitDownTriggerLevel3.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/TableColliderLevel3.h"
#include "story/levels/TablePickUpBread.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_flow/StoryRun.h"

namespace {

using story_test::StoryRun;

struct Level3 : StoryRun {
  Level3() {
    reg.reset_records();
    start("level3");
  }
  // The player's capsule in the middle of an object's trigger volume.
  void stand_at(const std::string& path) {
    const engine::Vec3 p = obj(path).position();
    put_player({p.x, 0.9f, p.z});
  }
  void away() { put_player({11, 0.9f, 3}); }  // the kitchen's middle, in no use volume
  // Dismisses the line on screen (waiting out its 0.4 s first).
  void next() {
    run_for(0.45);
    use();
  }
  std::string inky() { return obj("Canvas/Subtitle/InkyLine/Text").get<engine::Text>()->text; }
  std::string player() { return obj("Canvas/Subtitle/PlayerLine/Text").get<engine::Text>()->text; }
  TableColliderLevel3& counter() { return the<TableColliderLevel3>(); }
  KitchenTableGaz& stove() { return the<KitchenTableGaz>(); }
  TablePickUpBread& bread() { return the<TablePickUpBread>(); }
  SitDownTriggerLevel3& seat() { return the<SitDownTriggerLevel3>(); }
};

TEST(Level3Counter, BeforeTheBurgerThreeKitchenLinesAfterItOneLineAndTheSeat) {
  Level3 run;
  auto& c = run.counter();
  run.stand_at("Counter");
  run.use();
  EXPECT_EQ(run.inky(), c.Text01);
  run.next();
  EXPECT_EQ(run.inky(), c.Text02);
  EXPECT_FALSE(run.active("Stove/Glow"));
  run.next();
  EXPECT_EQ(run.inky(), c.Text03);
  EXPECT_TRUE(run.active("Stove/Glow"));
  EXPECT_TRUE(run.active("KitchenDoor/Pivot/Panel/Glow"));
  run.next();
  EXPECT_EQ(c.subN, 0);
  EXPECT_FALSE(c.PlayerCanSit);
  EXPECT_FALSE(run.the<SmartDoor>().DoorIsLocked);
  run.use();
  EXPECT_EQ(c.subN, 0) << "no new talk until the burger is done";

  // The burger finished (the bread table's part), the counter talks again.
  run.bread().BurgerIsCompleated = true;
  c.IsDone = false;
  run.away();
  run.stand_at("Counter");
  run.use();
  EXPECT_EQ(run.inky(), c.Text04);
  EXPECT_TRUE(c.PlayerCanSit);
  EXPECT_TRUE(run.active("Seat/SeatHighlight"));
  run.next();
  EXPECT_EQ(c.subN, 0);
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
}

TEST(Level3Burger, OutOfOrderUsesAnswerWithLinesAndChangeNothing) {
  Level3 run;
  auto& stove = run.stove();
  auto& bread = run.bread();
  EXPECT_TRUE(stove.PlayerHasBurger);
  EXPECT_TRUE(run.active("FPSController/Hands/RawPatty"));

  // The bread table with the raw patty still in hand.
  run.stand_at("BreadTableVolume");
  run.use();
  EXPECT_EQ(run.player(), bread.Text02);
  EXPECT_FALSE(stove.HasBread);
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  run.next();
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  run.next();  // the dismissal showed the line again; its own dismissal is owed
  run.away();

  // The patty goes on; the bell rings 15 s later wherever the player is.
  run.stand_at("StoveVolume");
  run.use();
  EXPECT_TRUE(run.logged("INTRACTED"));
  EXPECT_TRUE(run.the<SmartDoor>().DoorIsLocked);
  const double put_on = run.e->time().clock;
  run.away();
  run.run_for(14.9);
  EXPECT_FALSE(stove.pattyCooked);
  run.run_for(0.15);
  EXPECT_TRUE(stove.pattyCooked);
  EXPECT_NEAR(run.e->time().clock - put_on, 15, 0.1);
  EXPECT_TRUE(run.obj("Stove/Bell").get<engine::AudioSource>()->playing());

  // Cooked, but no bun yet: the stove keeps the patty.
  run.stand_at("StoveVolume");
  run.use();
  EXPECT_EQ(run.player(), stove.Text01);
  EXPECT_TRUE(run.active("Stove/PattyOnStove"));
  EXPECT_FALSE(stove.Baked);
  run.next();
  run.next();  // the dismissal showed the line again; its own dismissal is owed
  run.away();

  // The bun, then the bun again: Text01 of the bread table.
  run.stand_at("BreadTableVolume");
  run.use();
  EXPECT_TRUE(stove.HasBread);
  run.away();
  run.stand_at("BreadTableVolume");
  run.use();
  EXPECT_EQ(run.player(), bread.Text01);
  EXPECT_FALSE(bread.burgerAssembled);
  run.next();
  run.next();
  run.away();

  // The patty onto the bun, the top bun: done; neither reacts again.
  run.stand_at("StoveVolume");
  run.use();
  EXPECT_TRUE(stove.Baked);
  EXPECT_TRUE(stove.IsDoneCompleatly);
  run.away();
  run.stand_at("BreadTableVolume");
  run.use();
  EXPECT_TRUE(bread.BurgerIsCompleated);
  EXPECT_FALSE(run.the<SmartDoor>().DoorIsLocked);
  EXPECT_FALSE(run.counter().IsDone);
  for (const char* volume : {"StoveVolume", "BreadTableVolume"}) {
    run.away();
    run.stand_at(volume);
    EXPECT_FALSE(run.active("Canvas/StoveHint")) << volume;
    EXPECT_FALSE(run.active("Canvas/BreadHint")) << volume;
    run.use();
    EXPECT_FALSE(run.active("Canvas/Subtitle")) << volume;
  }
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
}

// The counter in stage 1 with the burger served, the player at the seat.
void serve_and_sit(Level3& run) {
  run.bread().BurgerIsCompleated = true;
  run.stand_at("Counter");
  run.use();
  run.next();
  ASSERT_TRUE(run.counter().PlayerCanSit);
  run.stand_at("Seat/SitDownCollider");
  run.use();
  ASSERT_TRUE(run.seat().seated);
}

TEST(Level3Seat, HoldingFor1_4sLeavesTheBurgerHoldingFor1_6sEatsItAndTheReleaseStandsUp) {
  Level3 run;
  serve_and_sit(run);
  auto& seat = run.seat();
  EXPECT_TRUE(run.active("Canvas/HoldHint"));
  auto& in = run.e->input();
  in.press(engine::Key::Mouse0);
  run.run_for(1.4);
  in.release(engine::Key::Mouse0);
  run.step();
  EXPECT_FALSE(seat.Eated);
  EXPECT_EQ(seat.EatingTime, 0);
  EXPECT_TRUE(run.active("Canvas/HoldHint"));
  EXPECT_TRUE(run.active("Seat/SitCam/Burger"));
  EXPECT_TRUE(seat.seated);

  in.press(engine::Key::Mouse0);
  run.run_for(1.6);
  EXPECT_TRUE(seat.Eated);
  EXPECT_TRUE(run.active("Canvas/StandUpHint"));
  EXPECT_TRUE(seat.seated) << "still holding: still seated";
  in.release(engine::Key::Mouse0);
  run.step();
  EXPECT_FALSE(seat.seated);
  EXPECT_EQ(run.counter().SpeackN, 2);
  EXPECT_FALSE(run.counter().IsDone);
  EXPECT_EQ(run.player(), seat.Text01);
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  run.next();
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  run.use();
  EXPECT_FALSE(seat.seated) << "the seat is used once";
}

TEST(Level3JumpScare, WarehouseTwoLoadsEightSecondsAfterTheLastLineTheMusicStopsFallingAtATenth) {
  Level3 run;
  serve_and_sit(run);
  auto& in = run.e->input();
  in.press(engine::Key::Mouse0);
  run.run_for(1.6);
  in.release(engine::Key::Mouse0);
  run.step();
  run.next();
  FirstPersonController::CamSpeedM = 0.7f;  // this level never touches the look
  run.stand_at("Counter");
  run.use();
  for (int line = 0; line < 10; ++line) run.next();
  auto& c = run.counter();
  ASSERT_TRUE(c.musicSlowing);
  EXPECT_TRUE(run.active("TableCam"));
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  auto* music = run.obj("Music").get<engine::AudioSource>();
  float last = music->pitch;
  bool crossed = false;
  for (int frame = 0; frame < 7.95 * 60; ++frame) {
    run.step();
    if (music->pitch < last) {
      EXPECT_FALSE(crossed) << "the pitch fell again after reaching 0.1";
      EXPECT_GT(last, 0.1f);
    }
    crossed = crossed || music->pitch <= 0.1f;
    last = music->pitch;
  }
  EXPECT_TRUE(crossed);
  EXPECT_GT(music->pitch, 0.1f - 0.25f / 60 - 1e-5f);
  EXPECT_EQ(run.e->scene_name(), "level3");
  run.run_for(0.1);
  EXPECT_EQ(run.e->scene_name(), "Warehouse2");
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_FLOAT_EQ(FirstPersonController::CamSpeedM, 0.7f);
  FirstPersonController::CamSpeedM = 1;
}

}  // namespace

// Prompt-and-use: the prompt follows what is in front of the view, and the
// use happens on a release of the primary pointer.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "story/player/PlayerInteraction.h"
#include "tests/story_player/PlayerRun.h"

using engine::Key;
using engine::Quat;
using story_test::PlayerRun;
using story_test::TestDoor;

namespace {

// Loads PromptRoom and keeps raw pointers to the prompt object, its label and the door. They
// belong to the engine run inside r, so a second r.start would leave them dangling; each case
// below therefore builds its own Prompt.
struct Prompt {
  PlayerRun r;
  engine::Engine* e = nullptr;
  engine::SceneObject* ui = nullptr;
  engine::Text* text = nullptr;
  TestDoor* door = nullptr;
  Prompt() {
    e = &r.start("PromptRoom");
    ui = &r.object("Canvas/Prompt");
    text = &r.get<engine::Text>("Canvas/Prompt/Label");
    door = &r.get<TestDoor>("Door");
  }
  void face(float yaw) { r.object("Eye").set_rotation(Quat::euler(0, yaw, 0)); }
};

}  // namespace

TEST(PlayerInteraction, UsesOnAReleaseOnly) {
  Prompt p;
  p.r.frames(1);
  EXPECT_TRUE(p.ui->active_self());
  EXPECT_EQ(p.text->text, "Staff only");
  // Holding the button for three frames counts as no use; the release that follows gives exactly
  // one, and two further frames add none.
  p.e->input().press(Key::Mouse0);
  p.r.frames(3);
  EXPECT_EQ(p.door->uses, 0);
  p.e->input().release(Key::Mouse0);
  p.r.frames(1);
  EXPECT_EQ(p.door->uses, 1);
  // The description is read again every frame.
  p.r.frames(1);
  EXPECT_EQ(p.text->text, "Open");
  p.r.frames(2);
  EXPECT_EQ(p.door->uses, 1);
  p.e->input().tap(Key::Mouse0);
  p.r.frames(1);
  EXPECT_EQ(p.door->uses, 2);
}

TEST(PlayerInteraction, HidesThePromptInTheFirstFrameWithNothingUsable) {
  struct Case {
    const char* what;
    float yaw;
  };
  const Case cases[] = {{"a collider without IInteractable", 90}, {"empty space", 270}, {"a door out of reach", 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prompt p;
    p.r.frames(2);
    // The prompt has to be visible first, or the check after the turn would also pass on a prompt
    // that never appeared.
    ASSERT_TRUE(p.ui->active_self());
    p.face(c.yaw);
    p.r.frames(1);
    EXPECT_FALSE(p.ui->active_self());
    p.e->input().tap(Key::Mouse0);
    p.r.frames(1);
    EXPECT_EQ(p.door->uses, 0);
    EXPECT_EQ(p.r.get<TestDoor>("FarDoor").uses, 0);
    // Turning back must bring the prompt up again within one frame, so hiding it is not final.
    p.face(0);
    p.r.frames(1);
    EXPECT_TRUE(p.ui->active_self());
  }
}

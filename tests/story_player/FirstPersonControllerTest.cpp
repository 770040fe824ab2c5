// The player controller: the class-wide multipliers, look, crouch,
// footsteps, head bob and the freeze.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/physics/Camera.h"
#include "engine/physics/CharacterMover.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_player/PlayerRun.h"

using engine::Key;
using engine::Quat;
using engine::Vec3;
using story_test::k_dt;
using story_test::PlayerRun;

namespace {

// Each Room starts a run of its own in PlayerRoom, so no test sees another's player. The pointers
// are filled in by the constructor and point into that run: they own nothing and must not outlive
// the Room.
struct Room {
  PlayerRun r;
  engine::Engine* e = nullptr;
  FirstPersonController* fpc = nullptr;
  engine::SceneObject* player = nullptr;

  explicit Room(bool settle = true) {
    e = &r.start("PlayerRoom");
    player = &r.object("FPSController");
    fpc = player->get<FirstPersonController>();
    // A few frames on the floor, so the mover reports ground.
    if (settle) r.frames(5);
  }
  engine::CharacterMover& mover() { return *fpc->characterMover; }
  engine::AudioSource& source(const char* name) { return r.get<engine::AudioSource>(std::string("FPSController/") + name); }
  // The tap and the frame that reads it go together, so whatever a test checks after this call is
  // the state at the end of that frame.
  void tap(Key k) {
    e->input().tap(k);
    r.frames(1);
  }
  // Crouches (or stands up) and lets the transition and the fall finish.
  void toggle_crouch() {
    // Works only with the player on the ground and no transition running, since the press is
    // ignored otherwise. A transition takes 0.25 s, so 0.5 s leaves time to spare.
    tap(Key::LeftControl);
    r.seconds(0.5f);
  }
};

// Zero when facing +z and growing towards +x, in degrees. The result jumps at 180, so subtracting
// two yaws is only good for small turns like the ones made here.
float yaw_of(const engine::SceneObject& o) {
  Vec3 f = o.forward();
  return std::atan2(f.x, f.z) * engine::k_rad_to_deg;
}

}  // namespace

TEST(FirstPersonControllerRecords, SpeedMIsATenthUntilAPlayerExistsAndEveryRunStartsFresh) {
  PlayerRun r;
  const engine::RecordInfo* speed = r.registry.record("FirstPersonController.SpeedM");
  const engine::RecordInfo* cam = r.registry.record("FirstPersonController.CamSpeedM");
  ASSERT_TRUE(speed && cam);

  // The engine is built by hand instead of through start(), so that the multipliers can be read
  // before a scene has created a player.
  r.run = std::make_unique<engine::Engine>(r.registry, r.content.get());
  engine::Engine& e = *r.run;
  engine::install_engine_systems(e);
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 0.1f);
  EXPECT_FLOAT_EQ(static_cast<float>(speed->get().number()), 0.1f);
  EXPECT_FLOAT_EQ(FirstPersonController::CamSpeedM, 1.0f);

  // The settings screen's sensitivity stays when a player is created.
  ASSERT_TRUE(cam->set(engine::Value(0.35)));
  // Zero differs from both the starting 0.1 and the 1 expected next, so the 1 can only come from
  // the player the scene load creates.
  ASSERT_TRUE(speed->set(engine::Value(0.0)));
  e.load_scene_now("PlayerRoom");
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 1.0f);
  EXPECT_FLOAT_EQ(FirstPersonController::CamSpeedM, 0.35f);

  // They outlive a scene load...
  FirstPersonController::SpeedM = 0;
  e.load_scene_now("FocusRoom");
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 1.0f);  // ...but the new player sets SpeedM
  EXPECT_FLOAT_EQ(FirstPersonController::CamSpeedM, 0.35f);

  // A new application run puts both back.
  r.run.reset();
  // The old run is gone before this one begins, and no scene is loaded, so no player has raised
  // SpeedM to 1 yet. The 0.35 set above must not leak into the new run.
  engine::Engine fresh(r.registry, r.content.get());
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 0.1f);
  EXPECT_FLOAT_EQ(FirstPersonController::CamSpeedM, 1.0f);
}

TEST(FirstPersonControllerLook, IsAppliedTwicePerFrame) {
  struct Case {
    const char* axis;
    float value, cam_speed, yaw, pitch;
  };
  // lookSpeedX = lookSpeedY = 0.1 and a frame of 0.02 s: 0.2 degrees a step.
  const Case cases[] = {
      {"Mouse X", 1, 1, 0.4f, 0},     {"Mouse X", -1, 1, -0.4f, 0}, {"Mouse X", 1, 0.5f, 0.2f, 0},
      {"Mouse Y", 1, 1, 0, -0.4f},    {"Mouse Y", -1, 1, 0, 0.4f},  {"Mouse X", 1, 0, 0, 0},
      {"Mouse Y", 1, 0, 0, 0},
  };
  // With two steps a frame, an axis of 1 turns 2 x 0.2 = 0.4 degrees, and CamSpeedM 0.5 halves
  // that to 0.2. Pitch runs against the axis: a positive Mouse Y lowers pitchAngle, which is
  // looking up.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.axis) + " " + std::to_string(c.value) + " CamSpeedM " + std::to_string(c.cam_speed));
    Room room;
    // Set after the Room is made, because a new run puts the class-wide values back and would wipe
    // out an earlier assignment.
    FirstPersonController::CamSpeedM = c.cam_speed;
    const float yaw0 = yaw_of(*room.player);
    room.e->input().set_axis(c.axis, c.value);
    // The frame length is given outright so that the expected angles do not depend on k_dt.
    room.r.frames(1, 0.02f);
    EXPECT_NEAR(yaw_of(*room.player) - yaw0, c.yaw, 1e-4f);
    EXPECT_NEAR(room.fpc->pitchAngle, c.pitch, 1e-5f);
    EXPECT_LT(engine::angle_between(room.fpc->playerCameraHolder->local_rotation(), Quat::euler(c.pitch, 0, 0)), 1e-3f);
  }
}

TEST(FirstPersonControllerLook, PitchStaysWithinTheLimitsEvenWithOneLargeDrag) {
  struct Case {
    float upper, lower, mouse_y, expected;
  };
  // The allowed range is from -upperLookLimit to lowerLookLimit. With 30 and 60, a huge drag down
  // stops at 60 and a huge drag up at -30; the unequal pair would show the two limits being
  // swapped.
  const Case cases[] = {{80, 80, -1e5f, 80}, {80, 80, 1e5f, -80}, {30, 60, -1e5f, 60}, {30, 60, 1e5f, -30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mouse_y) + " limits " + std::to_string(c.upper) + "/" + std::to_string(c.lower));
    Room room;
    room.fpc->upperLookLimit = c.upper;
    room.fpc->lowerLookLimit = c.lower;
    room.e->input().set_axis("Mouse Y", c.mouse_y);
    room.r.frames(1);
    EXPECT_FLOAT_EQ(room.fpc->pitchAngle, c.expected);
    // The axis is still held, so these frames push on against the limit; the angle must neither
    // creep past it nor wrap round.
    room.r.frames(3);
    EXPECT_FLOAT_EQ(room.fpc->pitchAngle, c.expected);
    EXPECT_LT(engine::angle_between(room.fpc->playerCameraHolder->local_rotation(), Quat::euler(c.expected, 0, 0)), 1e-2f);
  }
}

TEST(FirstPersonControllerCrouch, CrouchesAndStandsWithTheTargetSizes) {
  Room room;
  ASSERT_TRUE(room.mover().grounded());
  room.toggle_crouch();
  EXPECT_TRUE(room.fpc->isCrouched);
  EXPECT_FALSE(room.fpc->crouchTransitionActive);
  // Compared exactly, not nearly: the transition has to finish by landing on the target sizes, not
  // by stopping at its last interpolated step.
  EXPECT_EQ(room.mover().height, 0.5f);
  EXPECT_EQ(room.mover().center, Vec3(0, 0.5f, 0));
  room.toggle_crouch();
  EXPECT_FALSE(room.fpc->isCrouched);
  EXPECT_EQ(room.mover().height, 2.0f);
  EXPECT_EQ(room.mover().center, Vec3(0, 0, 0));
}

TEST(FirstPersonControllerCrouch, AdvancesOncePerFrameAndEndsOnTheTargetAfterOneLongFrame) {
  Room room;
  room.tap(Key::LeftControl);  // the first step runs with nothing elapsed yet
  EXPECT_TRUE(room.fpc->crouchTransitionActive);
  EXPECT_EQ(room.mover().height, 2.0f);
  room.r.frames(1);  // one step of one frame
  // The height goes linearly from 2.0 to 0.5 over 0.25 s. A frame of 0.025 s, for instance, would
  // be a tenth of the way and give 2.0 - 0.15 = 1.85.
  EXPECT_NEAR(room.mover().height, 2.0f + (0.5f - 2.0f) * (k_dt / 0.25f), 1e-5f);
  room.r.frames(1, 1.0f);  // a long frame: still inside the loop, far past its time
  // The flag outlasts the long frame because the transition finds its time used up only at its
  // next step. That step sets the exact sizes, so the overrun never shows as a height below 0.5.
  EXPECT_TRUE(room.fpc->crouchTransitionActive);
  room.r.frames(1);
  EXPECT_FALSE(room.fpc->crouchTransitionActive);
  EXPECT_TRUE(room.fpc->isCrouched);
  EXPECT_EQ(room.mover().height, 0.5f);
  EXPECT_EQ(room.mover().center, Vec3(0, 0.5f, 0));
}

TEST(FirstPersonControllerCrouch, IsIgnoredInTheAirAndWhileATransitionRuns) {
  Room room;
  // In the air.
  room.player->set_position({0, 20, 0});
  // The mover has to run after the teleport before it stops reporting ground.
  room.r.frames(2);
  ASSERT_FALSE(room.mover().grounded());
  room.tap(Key::LeftControl);
  EXPECT_FALSE(room.fpc->crouchTransitionActive);
  EXPECT_EQ(room.mover().height, 2.0f);
  room.r.seconds(3);
  ASSERT_TRUE(room.mover().grounded());
  // The press made in the air was dropped, not saved up for the landing.
  EXPECT_FALSE(room.fpc->isCrouched);

  // While a transition runs: neither undone nor restarted.
  room.tap(Key::LeftControl);
  room.r.frames(3);
  const float mid = room.mover().height;
  room.tap(Key::LeftControl);
  // Still shrinking after the second press: a restart or a reversal would have sent the height
  // back up towards 2.0.
  EXPECT_LT(room.mover().height, mid);
  room.r.seconds(0.5f);
  EXPECT_TRUE(room.fpc->isCrouched);
  EXPECT_EQ(room.mover().height, 0.5f);
}

TEST(FirstPersonControllerCrouch, StaysCrouchedUnderALowCeiling) {
  Room room;
  room.toggle_crouch();
  ASSERT_TRUE(room.fpc->isCrouched);
  ASSERT_TRUE(room.mover().grounded());
  engine::SceneObject& ceiling = room.r.object("Ceiling");
  // Measured while crouched, as the check for headroom starts from the camera at its present
  // height. The ceiling is 0.1 thick, so its centre at head + 0.15 puts the lower face at head +
  // 0.1, inside the 0.25 reach.
  const float head = room.fpc->playerCamera->object().position().y;
  // Half the crouched height (0.25) above the camera: the lower face 0.1 up.
  ceiling.set_position({0, head + 0.15f, 0});
  ceiling.set_active(true);
  room.r.frames(1);
  room.tap(Key::LeftControl);
  // The press is refused before a transition begins, so the flag stays clear and a later press can
  // still work once there is room.
  EXPECT_FALSE(room.fpc->crouchTransitionActive);
  room.r.seconds(0.5f);
  EXPECT_TRUE(room.fpc->isCrouched);
  EXPECT_EQ(room.mover().height, 0.5f);
  EXPECT_EQ(room.mover().center, Vec3(0, 0.5f, 0));

  // Out of reach of the test (lower face 0.45 up): the player stands.
  ceiling.set_position({0, head + 0.5f, 0});
  room.r.frames(1);
  room.toggle_crouch();
  EXPECT_FALSE(room.fpc->isCrouched);
  EXPECT_EQ(room.mover().height, 2.0f);
}

// Deactivating the object ends the transition before it can clear its own flag. Were the flag left
// set, each later press would be ignored. One toggle afterwards must end crouched, so the
// interrupted attempt may not count as a crouch.
TEST(FirstPersonControllerCrouch, ATransitionCutShortByDeactivationDoesNotLockCrouching) {
  Room room;
  room.tap(Key::LeftControl);
  room.r.frames(2);
  room.player->set_active(false);
  room.r.frames(2);
  room.player->set_active(true);
  room.r.seconds(0.5f);
  EXPECT_FALSE(room.fpc->crouchTransitionActive);
  ASSERT_TRUE(room.mover().grounded());
  room.toggle_crouch();
  EXPECT_TRUE(room.fpc->isCrouched);
  EXPECT_EQ(room.mover().height, 0.5f);
}

TEST(FirstPersonControllerCrouch, SwitchingTheBehaviourOffAndOnNeitherCutsShortNorRestartsATransition) {
  Room room;
  room.toggle_crouch();
  ASSERT_TRUE(room.fpc->isCrouched);
  room.tap(Key::LeftControl);  // standing up
  room.r.frames(2);
  // Only the behaviour is switched off: its object stays active, so the
  // transition keeps running and must keep crouching blocked.
  room.fpc->set_enabled(false);
  room.r.frames(1);
  room.fpc->set_enabled(true);
  EXPECT_TRUE(room.fpc->crouchTransitionActive);
  ASSERT_TRUE(room.mover().grounded());
  // This press falls in the middle of standing up. If switching the behaviour had cleared the
  // flag, it would start a new transition and the player would not end up standing at 2.0.
  room.tap(Key::LeftControl);
  room.r.seconds(0.5f);
  EXPECT_FALSE(room.fpc->crouchTransitionActive);
  EXPECT_FALSE(room.fpc->isCrouched);
  EXPECT_EQ(room.mover().height, 2.0f);
  EXPECT_EQ(room.mover().center, Vec3(0, 0, 0));
}

// The limit lies between speeds of 0.009 and 0.012, and it is the speed that counts, not the raw
// axis value.
TEST(FirstPersonControllerFootsteps, StartAndStopAtTheThreshold) {
  Room room;
  engine::AudioSource& walk = room.source("WalkSteps");
  // walkSpeed 3: an axis of 0.004 gives 0.012, one of 0.003 gives 0.009.
  room.e->input().set_axis("Vertical", 0.004f);
  room.r.frames(1);
  EXPECT_TRUE(walk.playing());
  room.e->input().set_axis("Vertical", 0.003f);
  room.r.frames(1);
  EXPECT_FALSE(walk.playing());
  room.e->input().set_axis("Vertical", 0.004f);
  room.r.frames(1);
  EXPECT_TRUE(walk.playing());
  // One start for each time the speed rose over the limit, with the stop in between.
  EXPECT_EQ(walk.starts(), 2u);
}

TEST(FirstPersonControllerMovement, SpeedBobAndFootstepsFollowTheStance) {
  struct Case {
    bool crouched, run;
    float speed;
    const char* steps;
    float bob_speed, bob_amount;
  };
  const Case cases[] = {
      {false, false, 3, "WalkSteps", 14, 0.05f},
      {false, true, 6, "RunSteps", 18, 0.1f},
      {true, false, 1.5f, "CrouchSteps", 8, 0.025f},
      {true, true, 1.5f, "CrouchSteps", 8, 0.025f},  // running while crouched keeps the crouch values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.steps) + (c.run ? " with run held" : ""));
    Room room;
    if (c.crouched) room.toggle_crouch();
    ASSERT_EQ(room.fpc->isCrouched, c.crouched);
    if (c.run) room.e->input().press(Key::LeftShift);
    room.e->input().set_axis("Vertical", 1);
    room.r.frames(2);
    // Forward speed is in x and sideways speed in y, so the Vertical axis shows up in x.
    EXPECT_FLOAT_EQ(room.fpc->inputVelocity.x, c.speed);
    EXPECT_FLOAT_EQ(room.fpc->inputVelocity.y, 0);
    const Vec3 p0 = room.player->position();
    const float b0 = room.fpc->bobTimer;
    room.r.frames(1);
    EXPECT_NEAR(room.player->position().z - p0.z, c.speed * k_dt, 1e-3f);
    EXPECT_NEAR(room.fpc->bobTimer - b0, c.bob_speed * k_dt, 1e-5f);
    // The camera swings around its rest height by at most the bob amount, following the sine of
    // the timer: while walking, no more than 0.05 either way.
    EXPECT_NEAR(room.fpc->playerCameraHolder->local_position().y,
                room.fpc->cameraRestHeight + std::sin(room.fpc->bobTimer) * c.bob_amount, 1e-5f);
    for (const char* s : {"WalkSteps", "RunSteps", "CrouchSteps"})
      EXPECT_EQ(room.source(s).playing(), std::string(s) == c.steps) << s;
  }
}

TEST(FirstPersonControllerFreeze, SpeedMZeroStopsWalkingButNotLookJumpOrCrouch) {
  Room room;
  engine::SceneObject& joy = room.r.object("Canvas/Joystick");
  EXPECT_TRUE(joy.active_self());
  // Has to come after the Room, since creating the player sets SpeedM to 1.
  FirstPersonController::SpeedM = 0;
  room.e->input().set_axis("Vertical", 1);
  room.e->input().set_axis("Horizontal", 1);
  room.e->input().set_axis("Mouse X", 1);
  const Vec3 p0 = room.player->position();
  const float holder_y = room.fpc->playerCameraHolder->local_position().y;
  room.r.frames(5);
  EXPECT_FALSE(joy.active_self());
  EXPECT_NEAR(room.player->position().x, p0.x, 1e-4f);
  EXPECT_NEAR(room.player->position().z, p0.z, 1e-4f);
  EXPECT_EQ(room.fpc->inputVelocity, engine::Vec2(0, 0));
  for (const char* s : {"WalkSteps", "RunSteps", "CrouchSteps"}) EXPECT_FALSE(room.source(s).playing()) << s;
  // The timer has not moved and the holder has kept its height, so head bob depends on actual
  // walking speed and not on the held axes.
  EXPECT_EQ(room.fpc->bobTimer, 0.0f);
  EXPECT_EQ(room.fpc->playerCameraHolder->local_position().y, holder_y);
  EXPECT_NEAR(yaw_of(*room.player), 5 * 2 * 0.1f * k_dt * 100, 1e-3f);  // the look goes on

  room.tap(Key::Space);
  // Exactly 8 at the end of the frame of the press: gravity has taken nothing off it yet.
  EXPECT_EQ(room.fpc->moveVelocity.y, 8.0f);
  EXPECT_EQ(room.source("JumpSound").starts(), 1u);
  room.r.frames(2);
  EXPECT_GT(room.player->position().y, p0.y + 0.1f);
  // Time to land, because crouching is refused in the air.
  room.r.seconds(2);
  ASSERT_TRUE(room.mover().grounded());
  room.tap(Key::LeftControl);
  EXPECT_TRUE(room.fpc->crouchTransitionActive);

  // CamSpeedM = 0 stops the look too; SpeedM = 1 brings the joystick back.
  FirstPersonController::CamSpeedM = 0;
  const float yaw = yaw_of(*room.player);
  room.r.frames(3);
  EXPECT_EQ(yaw_of(*room.player), yaw);
  FirstPersonController::SpeedM = 1;
  // The joystick's visibility is brought up to date by the controller's frame, not by the
  // assignment, so a frame must pass first.
  room.r.frames(1);
  EXPECT_TRUE(joy.active_self());
}

TEST(FirstPersonControllerFrame, ShowsTheOfflineNoticeAndStopsEarlyWhenItCannotMove) {
  Room room;
  engine::SceneObject& notice = room.r.object("Canvas/NoConnection");
  EXPECT_FALSE(notice.active_self());
  room.e->device().online = false;
  room.r.frames(1);
  EXPECT_TRUE(notice.active_self());

  // CanMove is readable state; with it off only the two visibility updates run.
  const engine::FieldInfo* can_move = room.fpc->info()->field("CanMove");
  ASSERT_TRUE(can_move);
  ASSERT_TRUE(can_move->set(*room.fpc, engine::Value(false)));
  EXPECT_FALSE(room.fpc->CanMove());
  room.e->input().set_axis("Mouse X", 1);
  FirstPersonController::SpeedM = 0;
  room.e->device().online = true;
  // The mouse axis is there to show that the look is skipped, while going online and SpeedM 0 show
  // that the notice and the joystick are still updated.
  room.r.frames(2);
  EXPECT_FALSE(notice.active_self());
  EXPECT_FALSE(room.r.object("Canvas/Joystick").active_self());
  EXPECT_NEAR(yaw_of(*room.player), 0, 1e-6f);
}

TEST(FirstPersonControllerFrame, MissingRequiredReferencesAreReportedOnceAndNothingBreaks) {
  PlayerRun r;
  // In a scene file, each unset required reference is a content error with its line.
  const char* bare = R"(scene: Bare
objects:
  - name: FPSController
    components:
      - mover: {}
      - behaviour: FirstPersonController
)";
  EXPECT_FALSE(r.content->add_scene_text(bare, "bare.yaml"));
  std::string all;
  for (auto& err : r.content->errors()) {
    EXPECT_EQ(err.file(), "bare.yaml");
    // The behaviour entry is the sixth line of the text, counting "scene: Bare" as the first.
    // Adding a line above it moves this number.
    EXPECT_EQ(err.line(), 6);
    all += err.message() + "\n";
  }
  for (const char* f : {"playerCameraHolder", "joy", "noConnectionNotice"})
    EXPECT_NE(all.find(std::string("FirstPersonController.") + f + " is required and unset"), std::string::npos) << all;

  // Made in code without them, the controller says so once and does nothing.
  r.add_scene("scene: Empty\nobjects: []\n", "empty.yaml");
  engine::Engine& e = r.start("Empty");
  engine::SceneObject& p = e.create_object("FPSController");
  p.add<engine::CharacterMover>();
  p.add<FirstPersonController>();
  // More than one frame, so that a message repeated per frame would be caught below.
  r.frames(3);
  std::size_t first = e.log().find("FirstPersonController on FPSController does nothing");
  ASSERT_NE(first, engine::Log::npos);
  EXPECT_NE(e.log().lines()[first].find("playerCameraHolder is not set"), std::string::npos);
  EXPECT_NE(e.log().lines()[first].find("the object carries no camera"), std::string::npos);
  // The search goes on past the first hit and uses a shorter text, so a second message of any
  // wording that begins this way fails the test.
  EXPECT_EQ(e.log().find("FirstPersonController on", first + 1), engine::Log::npos);
}

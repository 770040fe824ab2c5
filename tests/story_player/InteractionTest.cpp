// Look-and-use: focus and blur order, the masked use ray, and the dialog
// interactables' outline, panel fades and log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Outline.h"
#include "engine/ui/PanelGroup.h"
#include "story/player/AppConstants.h"
#include "story/player/DialogInteractable.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_player/PlayerRun.h"

using engine::Key;
using engine::Quat;
using story_test::PlayerRun;

namespace {

constexpr float k_dt = 0.02f;  // a fade of 0.2 s takes ten frames

struct Scene {
  PlayerRun r;
  engine::Engine* e = nullptr;
  FirstPersonController* fpc = nullptr;
  explicit Scene(const char* name) {
    e = &r.start(name);
    fpc = r.object("FPSController").get<FirstPersonController>();
  }
  // Turns the player to a yaw (0 looks along +z, 90 along +x) for the next frames.
  void face(float yaw) { r.object("FPSController").set_rotation(Quat::euler(0, yaw, 0)); }
  void frames(int n) { r.frames(n, k_dt); }
  std::vector<std::string> lines_since(std::size_t from) const {
    const auto& all = e->log().lines();
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
  }
};

}  // namespace

TEST(InteractionFocus, BlursBeforeTheNextFocusAndNeverFocusesTwice) {
  Scene s("FocusRoom");
  const std::size_t from = s.e->log().size();
  s.frames(3);      // CrateA ahead, focused once
  s.face(90);       // CrateB: blur A, then focus B
  s.frames(2);
  s.face(180);      // an interactable off the interactable layer takes no focus
  s.frames(2);
  s.face(270);      // a plain wall
  s.frames(2);
  s.face(0);        // back to A
  s.frames(2);
  s.fpc->pitchAngle = -70;  // the sky: nothing hit
  s.frames(2);
  s.fpc->pitchAngle = 0;
  s.frames(2);
  EXPECT_EQ(s.lines_since(from), (std::vector<std::string>{"focus CrateA", "blur CrateA", "focus CrateB",
                                                           "blur CrateB", "focus CrateA", "blur CrateA",
                                                           "focus CrateA"}));
  EXPECT_EQ(s.fpc->focusedInteractable, s.r.object("CrateA").get<Interactable>());
}

TEST(InteractionFocus, AFocusedObjectThatIsDestroyedIsLetGo) {
  Scene s("FocusRoom");
  s.frames(2);
  ASSERT_NE(s.fpc->focusedInteractable, nullptr);
  s.e->destroy(s.r.object("CrateA"));
  s.frames(3);
  EXPECT_EQ(s.fpc->focusedInteractable, nullptr);
  const std::size_t from = s.e->log().size();
  s.face(90);
  s.frames(2);
  EXPECT_EQ(s.lines_since(from), (std::vector<std::string>{"focus CrateB"}));
}

TEST(InteractionUse, OnlyWhenTheMaskedRayHitsSomething) {
  struct Case {
    const char* what;
    engine::LayerMask mask;
    bool used;
  };
  const Case cases[] = {
      {"interactable layer", engine::LayerMask::of(AppConstants::InteractableLayerCode), true},
      {"empty mask", engine::LayerMask{}, false},
      {"a layer with nothing on it", engine::LayerMask::of(5), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s("FocusRoom");
    s.fpc->interactionLayer = c.mask;
    s.frames(2);
    const std::size_t from = s.e->log().size();
    s.e->input().tap(Key::Mouse0);
    s.frames(1);
    EXPECT_EQ(s.lines_since(from), c.used ? std::vector<std::string>{"interact CrateA"} : std::vector<std::string>{});
  }
}

TEST(InteractionUse, NeedsAFocusAndAPressNotAHold) {
  Scene s("FocusRoom");
  s.face(270);  // the wall: nothing focused
  s.frames(2);
  std::size_t from = s.e->log().size();
  s.e->input().tap(Key::Mouse0);
  s.frames(1);
  EXPECT_TRUE(s.lines_since(from).empty());
  s.face(0);
  s.frames(1);
  from = s.e->log().size();
  s.e->input().press(Key::Mouse0);
  s.frames(4);  // held: one use, on the press
  EXPECT_EQ(s.lines_since(from), (std::vector<std::string>{"interact CrateA"}));
}

TEST(DialogInteractable, FocusSwitchesTheOutlineAndFadesThePanelFromWhereItStands) {
  Scene s("PlayerRoom");
  auto& panel = s.r.get<engine::PanelGroup>("Canvas/PanelA");
  auto& outline = s.r.get<engine::Outline>("CrateA");
  auto& crate = s.r.get<DialogInteractable>("CrateA");
  // Frame 1: the panel is hidden, then the focus starts the fade: f = 0.1.
  s.frames(1);
  EXPECT_TRUE(outline.on());
  EXPECT_FALSE(crate.fadingOut);
  EXPECT_NEAR(panel.alpha(), 0.1f, 1e-6f);
  // Each step moves from the current alpha: 0.1 + 0.9 * 0.2.
  s.frames(1);
  EXPECT_NEAR(panel.alpha(), 0.28f, 1e-6f);
  s.frames(1);
  const float a = panel.alpha();
  // Looking away half-way: the fade-in stops, the fade-out starts from a.
  s.face(180);
  s.frames(1);
  EXPECT_FALSE(outline.on());
  EXPECT_TRUE(crate.fadingOut);
  EXPECT_NEAR(panel.alpha(), a * 0.9f, 1e-6f);
  float last = panel.alpha();
  for (int i = 0; i < 9; ++i) {
    s.frames(1);
    EXPECT_LE(panel.alpha(), last);
    last = panel.alpha();
  }
  s.frames(2);  // ten steps of 0.02 add up to a hair under 0.2: one more step
  EXPECT_EQ(panel.alpha(), 0.0f);
  // Back again: ends exactly on 1.
  s.face(0);
  s.frames(12);
  EXPECT_EQ(panel.alpha(), 1.0f);
  EXPECT_TRUE(outline.on());
}

TEST(DialogInteractable, TheLastRequestWinsWhenLookingAcrossQuickly) {
  Scene s("PlayerRoom");
  auto& a = s.r.get<engine::PanelGroup>("Canvas/PanelA");
  auto& b = s.r.get<engine::PanelGroup>("Canvas/PanelB");
  s.frames(2);   // A fading in
  s.face(90);    // B fading in, A fading out
  s.frames(2);
  s.face(0);     // A fading in again while its first fade-out still runs
  s.frames(1);
  s.r.frames(10, k_dt);
  EXPECT_EQ(a.alpha(), 1.0f);
  EXPECT_EQ(b.alpha(), 0.0f);
  EXPECT_FALSE(s.r.get<engine::Outline>("CrateB").on());
  EXPECT_TRUE(s.r.get<engine::Outline>("CrateA").on());
}

TEST(DialogInteractable, AFadeOfNoLengthEndsAtOnceWithoutChangingTheAlpha) {
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    Scene s("PlayerRoom");
    s.r.get<DialogInteractable>("CrateA").canvasGroupFadeDuration = duration;
    auto& panel = s.r.get<engine::PanelGroup>("Canvas/PanelA");
    s.frames(1);  // hidden on the first frame, then focused
    EXPECT_EQ(panel.alpha(), 0.0f);
    panel.set_alpha(0.3f);
    s.face(180);
    s.frames(2);
    EXPECT_EQ(panel.alpha(), 0.3f);
    EXPECT_FALSE(s.r.get<engine::Outline>("CrateA").on());
  }
}

TEST(DialogInteractable, SkipsTheOutlineOrPanelItDoesNotShowOrHave) {
  Scene s("PlayerRoom");
  auto& crate = s.r.get<DialogInteractable>("CrateA");
  crate.showOutline = false;
  crate.showCanvasGroupPanel = false;
  auto& panel = s.r.get<engine::PanelGroup>("Canvas/PanelA");
  s.frames(3);
  EXPECT_EQ(s.fpc->focusedInteractable, &crate);
  EXPECT_FALSE(s.r.get<engine::Outline>("CrateA").on());  // switched off on the first frame and left so
  EXPECT_EQ(panel.alpha(), 0.0f);

  // An object with neither an outline nor a panel takes focus and blur.
  engine::SceneObject& wall = s.r.object("Wall");
  wall.set_layer(AppConstants::InteractableLayerCode);
  auto& bare = wall.add<DialogInteractable>();
  s.frames(1);
  s.face(270);
  s.frames(2);
  EXPECT_EQ(s.fpc->focusedInteractable, &bare);
  EXPECT_EQ(bare.outline, nullptr);
  s.face(0);
  s.frames(2);
  EXPECT_EQ(s.fpc->focusedInteractable, &crate);
}

TEST(DialogInteractable, UseWritesTheLogLineAndChangesNothingElse) {
  Scene s("PlayerRoom");
  s.fpc->interactionLayer = engine::LayerMask::of(AppConstants::InteractableLayerCode);
  s.frames(12);
  auto& crate = s.r.get<DialogInteractable>("CrateA");
  auto& panel = s.r.get<engine::PanelGroup>("Canvas/PanelA");
  const std::size_t from = s.e->log().size();
  const std::size_t sequences = s.e->running_sequences();
  s.e->input().tap(Key::Mouse0);
  s.frames(1);
  EXPECT_EQ(s.lines_since(from), (std::vector<std::string>{"Interact with:CrateA"}));
  EXPECT_EQ(panel.alpha(), 1.0f);
  EXPECT_FALSE(crate.fadingOut);
  EXPECT_TRUE(s.r.get<engine::Outline>("CrateA").on());
  EXPECT_EQ(s.e->running_sequences(), sequences);
  EXPECT_EQ(s.fpc->focusedInteractable, &crate);
}

TEST(DialogInteractable, AwaitPutsTheObjectOnTheInteractableLayer) {
  Scene s("PlayerRoom");
  engine::SceneObject& wall = s.r.object("Wall");
  auto& d = wall.add<DialogInteractable>();
  EXPECT_EQ(wall.layer(), 0);
  ASSERT_TRUE(s.e->call_operation(d, "Await"));
  EXPECT_EQ(wall.layer(), AppConstants::InteractableLayerCode);
}

TEST(InteractableRegistration, DerivedClassesTakeTheFieldsAndScenesCannotPlaceTheAbstractOne) {
  PlayerRun r;
  const engine::ClassInfo* dialog = r.registry.find("DialogInteractable");
  ASSERT_TRUE(dialog);
  for (const char* f : {"showOutline", "showCanvasGroupPanel", "canvasGroupPanel", "canvasGroupFadeDuration",
                        "outline", "fadingOut"})
    EXPECT_TRUE(dialog->field(f)) << f;
  EXPECT_TRUE(dialog->op("Await"));

  EXPECT_FALSE(r.content->add_scene_text(R"(scene: Abstract
objects:
  - name: Crate
    components:
      - behaviour: Interactable
)",
                                         "abstract.yaml"));
  ASSERT_FALSE(r.content->errors().empty());
  const std::string what = r.content->errors().back().what();
  EXPECT_NE(what.find("abstract.yaml"), std::string::npos) << what;
  EXPECT_NE(what.find(":5"), std::string::npos) << what;
  EXPECT_NE(what.find("abstract"), std::string::npos) << what;
}

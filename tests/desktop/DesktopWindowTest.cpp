// The desktop window in a real window (run under xvfb-run): screenshots of
// the fixture scene show its 3D view and its UI label where the scene puts
// them, leave out inactive objects, and follow the view camera; the
// post-processing passes change the picture where their effect belongs; 3D
// texts are hidden by what stands in front of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>
#include <map>
#include <string>

#include <unistd.h>

#include "app/Project.h"
#include "app/desktop/GreyboxImages.h"
#include "app/desktop/PngFile.h"
#include "engine/content/Content.h"

namespace fs = std::filesystem;
using app::desktop::Pixels;

namespace {

struct Box {
  int x0, y0, x1, y1;  // pixels, top-left origin, of a 1920x1080 shot
};

// Takes a screenshot after a fixture script; fails the test when it cannot.
Pixels shoot(const std::string& script, const std::string& name, const char* after = "0.2") {
  // The process id keeps runs of the suite from other build folders, at the
  // same time, off each other's pictures.
  fs::path out = fs::temp_directory_path() /
                 ("nightshift-desktop-" + std::to_string(getpid()) + "-" + name + ".png");
  fs::remove(out);
  std::string cmd = std::string(NIGHTSHIFT_BIN) + " screenshot --script " + DESKTOP_FIXTURES + "/scripts/" + script +
                    " --after " + after + " --out " + out.string() + " > " + out.string() + ".log 2>&1";
  int rc = std::system(cmd.c_str());
  Pixels p;
  std::string err;
  EXPECT_EQ(rc, 0) << cmd;
  EXPECT_TRUE(app::desktop::read_png(out, p, &err)) << err;
  if (rc == 0) {
    fs::remove(out);
    fs::remove(out.string() + ".log");
  }
  return p;
}

const unsigned char* px(const Pixels& p, int x, int y) { return &p.rgba[(std::size_t(y) * p.width + x) * 4]; }

// Share of pixels in the box for which `pred` holds.
template <class F>
double share(const Pixels& p, Box b, F pred) {
  long n = 0, hit = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x, ++n)
      if (pred(px(p, x, y))) ++hit;
  return n ? double(hit) / double(n) : 0;
}

bool light(const unsigned char* c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
bool red(const unsigned char* c) { return c[0] > 120 && c[1] < 60 && c[2] < 60; }

const Box k_label{40, 40, 840, 240};       // the label's rect on the screen
const Box k_empty{1080, 40, 1880, 240};    // as large, with nothing drawn there
const Box k_view{0, 300, 1920, 1080};      // the 3D view below the label
const Box k_wall{1100, 450, 1500, 650};    // where the lit wall is seen

class DesktopWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    still_ = new Pixels(shoot("still.yaml", "still"));
    turned_ = new Pixels(shoot("turned.yaml", "turned"));
  }
  static void TearDownTestSuite() {
    delete still_;
    delete turned_;
  }
  static Pixels* still_;
  static Pixels* turned_;
};
Pixels* DesktopWindow::still_ = nullptr;
Pixels* DesktopWindow::turned_ = nullptr;

TEST_F(DesktopWindow, ScreenshotIsTheDeviceScreenAndNotBlank) {
  ASSERT_EQ(still_->width, 1920);
  ASSERT_EQ(still_->height, 1080);
  const unsigned char* corner = px(*still_, 0, 0);
  double differs = share(*still_, {0, 0, 1920, 1080}, [&](const unsigned char* c) {
    return std::abs(c[0] - corner[0]) + std::abs(c[1] - corner[1]) + std::abs(c[2] - corner[2]) > 24;
  });
  EXPECT_GT(differs, 0.05);
}

TEST_F(DesktopWindow, LabelShowsInItsRectAndNowhereElse) {
  for (const Pixels* p : {still_, turned_}) {
    ASSERT_FALSE(p->rgba.empty());
    EXPECT_GT(share(*p, k_label, light), 0.06) << "the white label's strokes fill its rect";
    EXPECT_LT(share(*p, k_empty, light), 0.001) << "no light pixels where nothing is drawn";
  }
}

TEST_F(DesktopWindow, LitWallIsSeenAndInactiveObjectsAreNot) {
  ASSERT_FALSE(still_->rgba.empty());
  EXPECT_GT(share(*still_, k_wall, light), 0.5) << "the white wall, lit by the lamp";
  EXPECT_EQ(share(*still_, k_view, red), 0) << "the inactive red sphere is not drawn";
}

TEST_F(DesktopWindow, ViewFollowsTheViewCamera) {
  ASSERT_FALSE(still_->rgba.empty());
  ASSERT_FALSE(turned_->rgba.empty());
  EXPECT_LT(share(*turned_, k_wall, light), 0.01) << "turned away, the wall is out of view";
  double changed = share(*still_, k_view, [&](const unsigned char* c) {
    std::size_t i = std::size_t(c - still_->rgba.data());
    const unsigned char* d = turned_->rgba.data() + i;
    return std::abs(c[0] - d[0]) + std::abs(c[1] - d[1]) + std::abs(c[2] - d[2]) > 30;
  });
  EXPECT_GT(changed, 0.05);
}

// Mean of r + g + b over the box.
double brightness(const Pixels& p, Box b) {
  double sum = 0;
  long n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x, ++n) {
      const unsigned char* c = px(p, x, y);
      sum += c[0] + c[1] + c[2];
    }
  return n ? sum / double(n) : 0;
}

// Share of the box's pixels that differ between two shots by more than `threshold` (r + g + b).
double differing(const Pixels& a, const Pixels& b, Box box, int threshold) {
  return share(a, box, [&](const unsigned char* c) {
    const unsigned char* d = b.rgba.data() + std::size_t(c - a.rgba.data());
    return std::abs(c[0] - d[0]) + std::abs(c[1] - d[1]) + std::abs(c[2] - d[2]) > threshold;
  });
}

// The post-processing fixture: the same view with each pass off and on.
class PostPasses : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* name : {"off", "ao", "taa", "turning", "turning_blur"})
      shots_[name] = new Pixels(shoot(std::string("post_") + name + ".yaml", std::string("post-") + name, "0.3"));
  }
  static void TearDownTestSuite() {
    for (auto& [name, p] : shots_) delete p;
    shots_.clear();
  }
  static const Pixels& shot(const std::string& name) { return *shots_.at(name); }
  static std::map<std::string, Pixels*> shots_;
};
std::map<std::string, Pixels*> PostPasses::shots_;

const Box k_wall_floor_crease{200, 770, 600, 800};  // where the back wall meets the floor
const Box k_crate_foot{1180, 850, 1420, 880};       // the floor at the orange crate's foot
const Box k_open_wall{200, 400, 500, 600};          // flat wall, nothing near
const Box k_pole{700, 350, 1020, 870};              // the slanted pole's edges
const Box k_stripes{1000, 350, 1800, 800};          // stripes seen while turning
const Box k_dark_above{0, 0, 1920, 200};            // nothing but the dark above the walls

TEST_F(PostPasses, AmbientOcclusionDarkensCreasesAndLeavesFlatWallsAlone) {
  const Pixels& off = shot("off");
  const Pixels& ao = shot("ao");
  ASSERT_FALSE(off.rgba.empty());
  ASSERT_FALSE(ao.rgba.empty());
  EXPECT_LT(brightness(ao, k_wall_floor_crease), brightness(off, k_wall_floor_crease) - 20);
  EXPECT_LT(brightness(ao, k_crate_foot), brightness(off, k_crate_foot) - 20);
  EXPECT_NEAR(brightness(ao, k_open_wall), brightness(off, k_open_wall), 3);
}

TEST_F(PostPasses, TemporalAntiAliasingSoftensEdgesOnly) {
  const Pixels& off = shot("off");
  const Pixels& taa = shot("taa");
  ASSERT_FALSE(taa.rgba.empty());
  EXPECT_GT(differing(off, taa, k_pole, 8), 0.01) << "the pole's stair-stepped edges are blended";
  EXPECT_LT(differing(off, taa, k_open_wall, 8), 0.001) << "a flat wall stays as it was";
}

TEST_F(PostPasses, MotionBlurSmearsWhatTheTurnMoves) {
  const Pixels& still = shot("turning");
  const Pixels& blurred = shot("turning_blur");
  ASSERT_FALSE(blurred.rgba.empty());
  EXPECT_GT(differing(still, blurred, k_stripes, 24), 0.08) << "the stripes' edges smear across the turn";
  EXPECT_LT(differing(still, blurred, k_dark_above, 24), 0.001);
  // Without a turn there is nothing to smear: the still shot and the turning one differ only by the turn.
  EXPECT_GT(differing(shot("off"), still, k_stripes, 24), 0.05) << "the eye turned";
}

// A notification that comes due while the game runs shows as a toast at the top right.
TEST(DesktopTexts, WorldTextsHideBehindWallsAndShowOnTheirOwnSurface) {
  Pixels p = shoot("texts.yaml", "texts");
  ASSERT_FALSE(p.rgba.empty());
  auto yellow = [](const unsigned char* c) { return c[0] > 150 && c[1] > 150 && c[2] < 80; };
  auto cyan = [](const unsigned char* c) { return c[0] < 80 && c[1] > 120 && c[2] > 120; };
  EXPECT_EQ(share(p, {960, 253, 1532, 826}, yellow), 0) << "the sign behind the wall is hidden by it";
  EXPECT_GT(share(p, {666, 514, 851, 561}, cyan), 0.05) << "the sign beside the wall is seen";
  EXPECT_GT(share(p, {1160, 690, 1340, 740}, light), 0.03) << "the label on the door is not hidden by the door";
  auto magenta = [](const unsigned char* c) { return c[2] > 100 && c[1] < 90; };  // also blended over the red wall
  auto green = [](const unsigned char* c) { return c[0] < 80 && c[1] > 150 && c[2] < 80; };
  EXPECT_EQ(share(p, {960, 253, 1532, 826}, magenta), 0)
      << "a sign whose board comes out beside the wall, nearer than it, is still hidden where the wall is";
  EXPECT_EQ(share(p, {380, 640, 920, 720}, green), 0) << "a 3D text is drawn under the UI";
  EXPECT_GT(share(p, {380, 640, 920, 720}, [](const unsigned char* c) { return c[2] > 80 && c[0] < 60; }), 0.8)
      << "the panel covers its rect";
}

// A label straight on the world is ringed in a dark outline that keeps it
// readable on a lit floor; one on a panel keeps its plain letters.
TEST(DesktopTexts, HintsOnTheWorldAreOutlinedAndLabelsOnPanelsAreNot) {
  Pixels p = shoot("texts.yaml", "hint-texts");
  ASSERT_FALSE(p.rgba.empty());
  auto yellow = [](const unsigned char* c) { return c[0] > 200 && c[1] > 180 && c[2] < 120; };
  auto dark = [](const unsigned char* c) { return c[0] < 40 && c[1] < 40 && c[2] < 40; };
  const Box hint{1300, 900, 1800, 960};
  EXPECT_GT(share(p, hint, yellow), 0.02) << "the hint's letters";
  EXPECT_GT(share(p, hint, dark), 0.02) << "their outline on the lit floor";
  EXPECT_GT(share(p, {380, 640, 920, 720}, light), 0.02) << "the panel's label";
  EXPECT_EQ(share(p, {380, 640, 920, 720}, dark), 0) << "no outline on the panel";
}

// An image with a sprite draws the sprite's picture, and never its name:
// where the name was written (its top-left corner) each image shows only
// its fill or what lies behind it.
TEST(DesktopImages, AnImageWithASpriteShowsItsPictureAndNoText) {
  Pixels p = shoot("images.yaml", "images");
  ASSERT_FALSE(p.rgba.empty());
  auto near = [](int r, int g, int b) {
    return [=](const unsigned char* c) { return std::abs(c[0] - r) + std::abs(c[1] - g) + std::abs(c[2] - b) < 24; };
  };
  const auto background = near(0x10, 0x14, 0x18);
  struct Corner {
    const char* what;
    Box box;
    std::function<bool(const unsigned char*)> only;
  };
  const Corner corners[] = {
      {"the card", {104, 104, 300, 140}, near(0x2c, 0x40, 0x30)},
      {"the disc", {562, 102, 610, 125}, background},
      {"the skull", {962, 102, 1060, 130}, background},
      {"the sprite without a picture", {1364, 104, 1560, 140}, near(0x60, 0x30, 0x30)},
  };
  for (const Corner& c : corners) EXPECT_EQ(share(p, c.box, c.only), 1.0) << c.what << " has nothing written on it";
  // Pictures, not panels: the disc is round, the skull has its eyes.
  EXPECT_TRUE(near(0xf0, 0xe0, 0x70)(px(p, 710, 250))) << "the disc's middle";
  EXPECT_TRUE(background(px(p, 570, 110))) << "outside the disc, in its rect's corner";
  EXPECT_TRUE(near(0xe8, 0xe2, 0xd0)(px(p, 1110, 190))) << "the skull's brow";
  EXPECT_FALSE(near(0xe8, 0xe2, 0xd0)(px(p, 960 + 114, 100 + 132))) << "the skull's eye";
  // The card that is not chosen carries an empty badge at its top right.
  EXPECT_GT(share(p, {400, 110, 456, 166}, [](const unsigned char* c) { return c[0] > 90 && c[1] > 100; }), 0.05);
}

TEST(DesktopImages, EverySpriteOfTheContentHasAPicture) {
  app::Project project(CONTENT_DIR);
  std::vector<std::string> missing;
  std::function<void(const engine::ObjectDesc&)> walk = [&](const engine::ObjectDesc& o) {
    for (const engine::ComponentDesc& c : o.components)
      for (const engine::FieldSetting& f : c.fields)
        if (f.field && f.field->name == "sprite")
          if (const std::string* s = f.value.get_if<std::string>(); s && !s->empty() && !app::desktop::GreyboxImages::has(*s))
            missing.push_back(*s + " (" + o.name + ")");
    for (const engine::ObjectDesc& ch : o.children) walk(ch);
  };
  for (const auto& scene : project.content().scenes())
    for (const engine::ObjectDesc& o : scene->objects) walk(o);
  for (const std::string& path : project.content().template_paths())
    if (const engine::TemplateDesc* t = project.content().find_template(path)) walk(t->root);
  EXPECT_TRUE(missing.empty()) << "sprites without a picture: " << testing::PrintToString(missing);
  EXPECT_FALSE(app::desktop::GreyboxImages::has("no_such_sprite"));
}

TEST(NotificationToast, DueNotificationShowsInTheWindow) {
  Pixels p = shoot("toast.yaml", "toast", "0.1");
  ASSERT_FALSE(p.rgba.empty());
  EXPECT_GT(share(p, {1280, 40, 1880, 140}, light), 0.003) << "the toast's title and text";
  EXPECT_EQ(share(p, {40, 40, 640, 140}, light), 0) << "nothing at the top left";
}

TEST(DesktopPng, WriteFailsClearlyAndLeavesNothingBehind) {
  Pixels p{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
  std::string err;
  EXPECT_FALSE(app::desktop::write_png("/nonexistent-dir/x.png", p, &err));
  EXPECT_NE(err.find("/nonexistent-dir/x.png"), std::string::npos) << err;
  fs::path f = fs::temp_directory_path() / ("nightshift-desktop-" + std::to_string(getpid()) + "-roundtrip.png");
  ASSERT_TRUE(app::desktop::write_png(f, p, &err)) << err;
  EXPECT_FALSE(fs::exists(fs::path(f.string() + ".part")));
  Pixels back;
  ASSERT_TRUE(app::desktop::read_png(f, back, &err)) << err;
  EXPECT_EQ(back.width, 2);
  EXPECT_EQ(back.rgba, p.rgba);
  fs::remove(f);
}

}  // namespace

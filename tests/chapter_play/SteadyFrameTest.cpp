// Steady frames of a play level's player side allocate nothing: the rig
// walking and looking, a held stun gun with its icons, an energy boost
// counting down, the pulsing camera icon, a hiding place and items waiting
// to be taken, after a warm-up. Counts operator new in this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/ReplaceGlobalNew.h"

#include "ChapterPlayRun.h"
#include "chapter/state/VariblesGlobal.h"

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};

void count_allocation(std::size_t) {
  if (g_counting) ++g_allocations;
}
}  // namespace

NS_REPLACE_GLOBAL_NEW(count_allocation)

namespace {

using chapter_play::ChapterPlayRun;
using chapter_play::item;
using chapter_play::level;

TEST(ChapterSteadyFrame, ThePlayersSideAllocatesNothing) {
  ChapterPlayRun app(level(item("gm_Pistol", "Pistol", "[0, 1.2, 2]") + item("gm_axe", "Axe", "[3, 1.2, 2]") +
                           item("Battery1", "Battery", "[-3, 1.2, 2]") + item("Board", "Wood", "[5, 1.2, 5]") +
                           item("gm_wood", "WoodGM", "[6, 0.3, 5]") +
                           "  - name: Cabinet\n    position: [-4, 1, 6]\n    components:\n"
                           "      - collider: {box: [1, 2, 0.6]}\n      - camera: {depth: 1}\n"
                           "      - behaviour: CameraHide\n"
                           "  - name: CamIcon\n    components: [{canvas: {}}]\n    children:\n"
                           "      - {name: IcoCamera, rect: {size: [140, 140]}, components: [{behaviour: IcoCamera}]}\n"),
                     false);
  app.start();
  VariblesGlobal::Ammo = 3;
  VariblesGlobal::BankaEnergyTime = 60;
  app.tap("gm_Pistol");
  auto& in = app.e->input();
  in.press(engine::Key::Mouse0);  // a finger dragging the look area
  in.set_axis("Vertical", 0.6f);
  in.set_axis("Horizontal", 0.2f);
  float x = 900;
  for (int i = 0; i < 30; ++i) {
    in.set_pointer_position({x += 2, 500});
    app.step();
  }
  ASSERT_TRUE(app.active("FPS_pistol"));
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 120; ++i) {
    in.set_pointer_position({x += 2, 500});
    app.step();
  }
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_EQ(VariblesGlobal::EnergySpeed, 2);
  EXPECT_TRUE(app.active("IcoShoot"));
}

}  // namespace

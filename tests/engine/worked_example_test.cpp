// The worked example of docs/architecture.md, as the page shows it: the
// Lamp compiles, loads from its scene lines and blinks its bulb.
#include <fstream>
#include <sstream>

#include "Lamp.h"
#include "TestWorld.h"

namespace {
std::string scene_lines() {
  std::ifstream in(WORKED_EXAMPLE_SCENE);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

TEST(WorkedExample, TheLampOfTheArchitecturePageBlinksItsBulb) {
  TestWorld w;
  w.registry.add<Lamp>("Lamp");
  std::string objects = scene_lines();
  ASSERT_FALSE(objects.empty());
  // The page's object list, indented under a scene of its own.
  std::string indented;
  std::istringstream lines(objects);
  for (std::string l; std::getline(lines, l);) indented += "  " + l + "\n";
  w.scene("scene: LampRoom\nobjects:\n" + indented);
  auto& e = w.start("LampRoom");
  engine::SceneObject* bulb = e.find_including_inactive("Lamp/Bulb");
  ASSERT_NE(bulb, nullptr);
  w.frames(1, 0.1f);         // the first frame asks for a blink in 0.25 s
  w.frames(3, 0.1f);         // 0.4 s: one blink
  auto* lamp = e.find("Lamp")->get<Lamp>();
  EXPECT_EQ(lamp->blinks, 1);
  EXPECT_FALSE(bulb->active_self());
  EXPECT_EQ(Lamp::Broken, 0);
  // The registered names are the members' own.
  const engine::ClassInfo* info = w.registry.of<Lamp>();
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->field("blinkSeconds"), nullptr);
  EXPECT_TRUE(info->field("bulb")->required);
  ASSERT_NE(info->op("Blink"), nullptr);
  EXPECT_FALSE(info->op("Blink")->leads_out);
  ASSERT_NE(info->op("Leave"), nullptr);
  EXPECT_TRUE(info->op("Leave")->leads_out) << "a button calling it takes the player out of the scene";
  EXPECT_NE(w.registry.record("Lamp.Broken"), nullptr);
}

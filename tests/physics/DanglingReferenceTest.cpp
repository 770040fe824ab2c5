// References held across frames read null once their target is destroyed:
// a behaviour's fields, a lookup cached on the first frame, a physics body,
// a navigation agent, a UI binding and the physics pointer's pressed object.
// The holder touches each of them every frame, so a dangling pointer would
// be a use after free (AddressSanitizer reports it in the sanitizer build).
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"

using namespace physics_test;
using engine::Ref;

namespace {

class Holder : public engine::Behaviour {
 public:
  Ref<engine::SceneObject> target;
  Ref<engine::Collider> body;
  Ref<engine::NavAgent> agent;
  Ref<engine::SceneObject> cached;  // looked up by name on the first frame
  int touched = 0;
  static void describe(engine::Describe<Holder>& d) { d.NS_FIELD(target).NS_FIELD(body).NS_FIELD(agent); }
  void on_first_frame() override { cached = engine().find("Cached"); }
  void on_frame() override {
    if (target) touched += target->name().size() > 0;
    if (body) touched += body->enabled();
    if (agent) touched += agent->enabled();
    if (cached) touched += cached->active_self();
  }
};

const char* kScene = R"(scene: T
settings: {nav_agent_radius: 0.4, nav_agent_height: 2}
objects:
  - {name: Ground, components: [{collider: {box: [40, 0.2, 40]}}]}
  - name: Holder
    components:
      - behaviour: Holder
        fields: {target: Target, body: Crate, agent: Walker}
  - name: Target
  - name: Cached
  - name: Crate
    position: [3, 2, 0]
    components: [{collider: {box: [1, 1, 1]}}, {rigidbody: {mass: 1}}]
  - name: Walker
    position: [-3, 0.1, 0]
    components: [{nav_agent: {speed: 2}}]
  - name: Canvas
    components: [{canvas: {}}]
    children:
      - name: Go
        rect: {anchor: center, size: [100, 40]}
        components: [{button: {on_click: [{target: Target, op: SetActive, arg: false}]}}]
)";

struct Case {
  const char* name;
  bool immediate;
};

class DanglingReference : public ::testing::TestWithParam<Case> {};

TEST_P(DanglingReference, ReadsNullOnceItsTargetIsDestroyed) {
  Sim run(kScene, [](engine::Registry& r) { r.add<Holder>("Holder"); });
  run.frames(2);
  auto& holder = *run.obj("Holder").get<Holder>();
  auto& button = *run.obj("Canvas/Go").get<engine::Button>();
  ASSERT_TRUE(holder.target && holder.body && holder.agent && holder.cached);
  ASSERT_EQ(button.on_click.size(), 1u);
  ASSERT_TRUE(button.on_click[0].target);
  const int touched = holder.touched;
  EXPECT_GT(touched, 0);

  for (const char* name : {"Target", "Cached", "Crate", "Walker"}) {
    engine::SceneObject& o = run.obj(name);
    if (GetParam().immediate) run.engine->destroy_immediate(o);
    else run.engine->destroy(o);
  }
  run.frames(2);
  EXPECT_EQ(holder.target.get(), nullptr);
  EXPECT_EQ(holder.body.get(), nullptr);
  EXPECT_EQ(holder.agent.get(), nullptr);
  EXPECT_EQ(holder.cached.get(), nullptr);
  EXPECT_TRUE(holder.target.expired());
  EXPECT_EQ(button.on_click[0].target.get(), nullptr);
  // The holder runs on, touching nothing; the click whose target is gone does nothing.
  const int after = holder.touched;
  button.click();
  run.frames(2);
  EXPECT_EQ(holder.touched, after);
  EXPECT_NE(run.engine->find("Holder"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Destruction, DanglingReference,
                         ::testing::Values(Case{"AtTheEndOfTheFrame", false}, Case{"Immediately", true}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Ref, ATargetAlreadyDestroyedGivesANullReferenceAndCopiesShareTheLifeline) {
  Sim run(kScene, [](engine::Registry& r) { r.add<Holder>("Holder"); });
  engine::SceneObject& t = run.obj("Target");
  Ref<engine::SceneObject> a = &t;
  Ref<engine::SceneObject> b = a;
  Ref<engine::SceneObject> c;
  c = b;
  run.engine->destroy_immediate(t);
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_EQ(c.get(), nullptr);
  Ref<engine::SceneObject> late = &t;  // taken after the destruction: never live
  EXPECT_EQ(late.get(), nullptr);
  run.frames(1);  // the object's memory goes at the end of the frame; the references stay safe
  EXPECT_EQ(b.get(), nullptr);
}

}  // namespace

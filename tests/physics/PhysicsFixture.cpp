/*
 * Builds an engine from scene text and lets a test drive it by hand: the constructor loads the
 * scene, frames advances it in fixed steps, and obj and probe fetch what the test then checks.
 */
#include "PhysicsFixture.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/physics/CharacterMover.h"
#include "engine/runtime/EngineModules.h"

namespace physics_test {

int Probe::count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }

void StickController::on_frame() {
  auto* m = object().get<engine::CharacterMover>();
  const float dt = time().delta;
  yaw += input().axis("Mouse X") * 1.7f;
  object().set_rotation(engine::Quat::euler(0, yaw, 0));
  const engine::Vec3 f = object().rotation() * engine::Vec3{0, 0, 1}, r = object().rotation() * engine::Vec3{1, 0, 0};
  const float speed = input().key(engine::Key::LeftShift) ? 6.0f : 3.0f;
  // On the ground a steady -1 keeps pressing the body down and drops any built-up fall speed; in
  // the air a 1/60 s frame adds about 0.163 downward.
  fall = m->grounded() ? -1.0f : fall - 9.8f * dt;
  m->move((f * input().axis("Vertical") + r * input().axis("Horizontal")) * (speed * dt) + engine::Vec3{0, fall * dt, 0});
}

// Classes are registered before the text is read, since the scene names them. Content errors fail
// the test without ending it, leaving an engine with no scene loaded.
Sim::Sim(const std::string& yaml, const std::function<void(engine::Registry&)>& more_classes) {
  engine::register_engine_components(registry);
  registry.add<Probe>("Probe");
  if (more_classes) more_classes(registry);
  content = std::make_unique<engine::Content>(registry);
  bool ok = content->add_scene_text(yaml, "t.yaml");
  EXPECT_TRUE(ok) << (content->errors().empty() ? "" : content->errors()[0].what());
  engine = std::make_unique<engine::Engine>(registry, content.get());
  engine::install_engine_systems(*engine);
  if (ok) engine->load_scene_now("T");
}

// Finds inactive objects too, and throws on an unknown path.
engine::SceneObject& Sim::obj(const std::string& path) {
  engine::SceneObject* o = engine->find_including_inactive(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

Probe& Sim::probe(const std::string& path) {
  Probe* p = obj(path).get<Probe>();
  if (!p) throw std::runtime_error("no probe on " + path);
  return *p;
}

void Sim::frames(int n) {
  for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
}

}  // namespace physics_test

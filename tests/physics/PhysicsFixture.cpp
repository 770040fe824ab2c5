#include "PhysicsFixture.h"

#include <algorithm>

#include "engine/runtime/EngineModules.h"

namespace physics_test {

int Probe::count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }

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

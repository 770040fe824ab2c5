/*
 * Builds a run for the presentation tests and gives them short ways to load, step and inspect it.
 * The component types go into the registry before the content and engine that work from it are
 * created, and the systems are installed last. Scene text passes through the content, which
 * collects errors, and only then into the engine.
 */
#include "PresentationFixture.h"

#include "engine/core/Log.h"

namespace test {

int Probe::count(const std::string& op) const {
  int n = 0;
  for (auto& c : calls) n += c.op == op;
  return n;
}

Stage::Stage() {
  engine::register_engine_components(reg);
  reg.add<Probe>("Probe");
  content = std::make_unique<engine::Content>(reg);
  content->set_root(NIGHTSHIFT_CONTENT_DIR);  // the project's clip lengths
  engine = std::make_unique<engine::Engine>(reg, content.get());
  engine::install_engine_systems(*engine);
}

void Stage::load(const std::string& yaml) {
  // Numbered from 1, so several loads in one Stage have distinct file names.
  std::string file = "scene" + std::to_string(++scenes_) + ".yaml";
  bool ok = content->add_scene_text(yaml, file);
  // A failed ASSERT leaves only this function; the calling test carries on without the scene.
  ASSERT_TRUE(ok) << (content->errors().empty() ? std::string("?") : content->errors()[0].what());
  engine->load_scene_now(content->scenes().back()->name);
}

std::string Stage::errors_of(const std::string& yaml) {
  // Drops errors of earlier calls, so the result belongs to this text alone.
  content->clear_errors();
  content->add_scene_text(yaml, "bad.yaml");
  std::string all;
  for (auto& e : content->errors()) all += std::string(e.what()) + "\n";
  return all;
}

void Stage::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine->step(dt);
}

engine::SceneObject& Stage::obj(const std::string& path) {
  // Inactive objects are found too, which lets tests fetch a hidden object and activate it.
  engine::SceneObject* o = engine->find_including_inactive(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

bool Stage::logged(const std::string& part) const { return engine->log().find(part) != std::string::npos; }

}  // namespace test

/*
 * Builds a small engine from YAML text and reads back what it logged. The constructor registers
 * the behaviours, scenes and templates then go into the shared content, and start makes an engine
 * over both and loads the named scene at once, so content has to be added first.
 */
#include "TestWorld.h"

int Recorder::Created = 0;

void Recorder::describe(engine::Describe<Recorder>& d) {
  d.NS_FIELD(id)
      .NS_FIELD(delay)
      .NS_FIELD(other)
      .NS_STATE(calls)
      .NS_OP(Call)
      .NS_OP(Later)
      .NS_OP(Load)
      .NS_RECORD(Created);
}

TestWorld::TestWorld() {
  registry.add<Recorder>("Recorder");
  registry.add<Early>("Early");
  registry.add<Sequencer>("Sequencer");
  registry.add<Needy>("Needy");
}

void TestWorld::scene(const std::string& yaml) {
  bool ok = content.add_scene_text(yaml, "test.yaml");
  // A failed ASSERT_TRUE returns from this function only; the calling test goes on.
  ASSERT_TRUE(ok) << content.errors().front().what();
}

void TestWorld::templ(const std::string& yaml) {
  bool ok = content.add_template_text(yaml, "template.yaml");
  ASSERT_TRUE(ok) << content.errors().front().what();
}

engine::Engine& TestWorld::start(const std::string& scene_name, std::uint64_t seed) {
  // The old engine is destroyed before its successor is built, so the two never overlap.
  engine_.reset();
  engine::EngineOptions o;
  o.seed = seed;
  engine_ = std::make_unique<engine::Engine>(registry, &content, o);
  engine_->load_scene_now(scene_name);
  return *engine_;
}

std::vector<std::string> TestWorld::lines(const std::string& prefix, std::size_t from) const {
  std::vector<std::string> out;
  auto& all = engine_->log().lines();
  // rfind at position 0 matches only at a line's start, and an empty prefix matches every line.
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].rfind(prefix, 0) == 0) out.push_back(all[i]);
  return out;
}

// The engine's cost per behaviour per frame against the floor: a plain loop
// of virtual calls over the same objects doing the same work. Also counts
// heap allocations in steady frames.
#include <cstdio>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "RatioReport.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace {

// What each behaviour does in a frame: move its transform a little.
class Drifter : public engine::Behaviour {
 public:
  engine::Vec3 velocity{0.1f, 0, 0.05f};
  static void describe(engine::Describe<Drifter>& d) { d.field("velocity", &Drifter::velocity); }
  void on_frame() override {
    object().set_local_position(object().local_position() + velocity * time().delta);
  }
};

// The floor: the same work through a virtual call over an array.
struct PlainTicker {
  virtual ~PlainTicker() = default;
  virtual void tick(float dt) = 0;
};
struct PlainDrifter final : PlainTicker {
  engine::SceneObject* obj;
  engine::Vec3 velocity{0.1f, 0, 0.05f};
  explicit PlainDrifter(engine::SceneObject* o) : obj(o) {}
  void tick(float dt) override { obj->set_local_position(obj->local_position() + velocity * dt); }
};

struct World {
  engine::Registry registry;
  engine::Content content{registry};
  std::unique_ptr<engine::Engine> engine;
  explicit World(int n) {
    registry.add<Drifter>("Drifter");
    std::string yaml = "scene: Bench\nobjects: []\n";
    content.add_scene_text(yaml, "bench.yaml");
    engine = std::make_unique<engine::Engine>(registry, &content);
    engine->load_scene_now("Bench");
    for (int i = 0; i < n; ++i) engine->create_object("d" + std::to_string(i)).add<Drifter>();
    engine->step(1 / 60.0f);  // first frames done
  }
};

void BM_Frame_Engine(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (auto _ : state) w.engine->step(1 / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Frame_Baseline(benchmark::State& state) {
  World w(0);
  std::vector<std::unique_ptr<PlainTicker>> tickers;
  for (int i = 0; i < state.range(0); ++i)
    tickers.push_back(std::make_unique<PlainDrifter>(&w.engine->create_object("p" + std::to_string(i))));
  for (auto _ : state)
    for (auto& t : tickers) t->tick(1 / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void report_allocations() {
  World w(10000);
  for (int i = 0; i < 10; ++i) w.engine->step(1 / 60.0f);
  long long before = bench::allocations();
  const int frames = 600;
  for (int i = 0; i < frames; ++i) w.engine->step(1 / 60.0f);
  long long used = bench::allocations() - before;
  std::printf("heap allocations in %d steady frames of 10,000 behaviours: %lld (%.3f per frame)\n", frames, used,
              double(used) / frames);
}

}  // namespace

BENCHMARK(BM_Frame_Baseline)->Name("frame/baseline")->Arg(1000)->Arg(10000);
BENCHMARK(BM_Frame_Engine)->Name("frame/engine")->Arg(1000)->Arg(10000);

int main(int argc, char** argv) {
  int rc = bench::run_with_ratios(argc, argv);
  report_allocations();
  return rc;
}

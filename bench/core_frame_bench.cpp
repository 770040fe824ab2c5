// The engine's cost per behaviour per frame, at 1,000, 10,000 and 100,000
// behaviours, against the floor: a plain loop of virtual calls doing the
// same work over the same amount of memory. Also counts heap allocations in
// steady frames.
//
// The floor is honest about memory: each of its tickers is as large as the
// engine's behaviour and points at a record as large as a scene object,
// both laid out in order in contiguous blocks of the same kind of memory as
// the engine's pools, so the plain loop reads and writes as many cache lines
// over as large a range as the engine's frame does.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "RatioReport.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Pool.h"
#include "engine/core/Registry.h"

namespace {

// What each behaviour does in a frame: move its transform a little.
class Drifter : public engine::Behaviour {
 public:
  engine::Vec3 velocity{0.1f, 0, 0.05f};
  static void describe(engine::Describe<Drifter>& d) { d.NS_FIELD(velocity); }
  void on_frame() override {
    object().set_local_position(object().local_position() + velocity * time().delta);
  }
};

// The floor's transform: what a move touches, padded to a scene object.
struct PlainTransform {
  engine::Vec3 position{};
  bool dirty = false;
  std::uint64_t version = 0;
  std::vector<PlainTransform*> children;
  void move_to(engine::Vec3 p) {
    position = p;
    ++version;
    if (dirty && children.empty()) return;
    dirty = true;
    for (auto* c : children) c->dirty = true;
  }
};
constexpr std::size_t k_transform_stride = engine::pool_slot_size(sizeof(engine::SceneObject));

struct PlainTicker {
  virtual ~PlainTicker() = default;
  virtual void tick() = 0;
  bool live = true;
};
struct PlainDrifter final : PlainTicker {
  PlainTransform* transform;
  const float* delta;
  engine::Vec3 velocity{0.1f, 0, 0.05f};
  PlainDrifter(PlainTransform* t, const float* d) : transform(t), delta(d) {}
  void tick() override { transform->move_to(transform->position + velocity * *delta); }
};
constexpr std::size_t k_ticker_stride = engine::pool_slot_size(sizeof(Drifter));
static_assert(sizeof(PlainDrifter) <= k_ticker_stride && sizeof(PlainTransform) <= k_transform_stride);

// n tickers and n transforms, each kind in one contiguous block.
struct Floor {
  std::size_t n;
  float delta = 1 / 60.0f;
  engine::PoolBlock transforms, tickers;
  std::vector<PlainTicker*> list;
  explicit Floor(std::size_t count)
      : n(count), transforms(std::max<std::size_t>(64, n * k_transform_stride)),
        tickers(std::max<std::size_t>(64, n * k_ticker_stride)) {
    for (std::size_t i = 0; i < n; ++i) {
      auto* t = new (transforms.data() + i * k_transform_stride) PlainTransform();
      list.push_back(new (tickers.data() + i * k_ticker_stride) PlainDrifter(t, &delta));
    }
  }
  ~Floor() {
    for (std::size_t i = 0; i < n; ++i) {
      list[i]->~PlainTicker();
      reinterpret_cast<PlainTransform*>(transforms.data() + i * k_transform_stride)->~PlainTransform();
    }
  }
  void frame() {
    for (std::size_t i = 0, m = list.size(); i < m; ++i) {
      PlainTicker* t = list[i];
      if (t->live) t->tick();
    }
  }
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
  Floor f(std::size_t(state.range(0)));
  for (auto _ : state) {
    f.frame();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void report_steady_frames(const bench::RatioReporter& r) {
  std::printf("\nsteady frames:\n");
  for (int n : {1000, 10000, 100000}) {
    World w(n);
    for (int i = 0; i < 10; ++i) w.engine->step(1 / 60.0f);
    long long before = bench::allocations();
    const int frames = n >= 100000 ? 120 : 600;
    for (int i = 0; i < frames; ++i) w.engine->step(1 / 60.0f);
    long long used = bench::allocations() - before;
    double ns = r.median_ns("frame/engine/" + std::to_string(n));
    std::printf("  %6d behaviours: %lld heap allocations in %d frames (%.3f a frame); median frame %s, %.1f ns a behaviour\n",
                n, used, frames, double(used) / frames, bench::RatioReporter::format(ns).c_str(), ns / n);
  }
}

}  // namespace

BENCHMARK(BM_Frame_Baseline)->Name("frame/baseline")->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Frame_Engine)->Name("frame/engine")->Arg(1000)->Arg(10000)->Arg(100000);

int main(int argc, char** argv) { return bench::run_with_ratios(argc, argv, report_steady_frames); }

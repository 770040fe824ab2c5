#pragma once
// The run's seeded random source.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // An integer in [lo, hi): the upper end is excluded. Returns lo when hi <= lo.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
  }
  // A float in [lo, hi]: both ends included.
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uint32_t r = static_cast<std::uint32_t>(gen_() & 0xFFFFFFu);
    return lo + (hi - lo) * (static_cast<float>(r) / static_cast<float>(0xFFFFFFu));
  }
  float value() { return range(0.0f, 1.0f); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine

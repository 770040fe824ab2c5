#pragma once
// A set of physics layers (0..31).
#include <cstdint>

namespace engine {

struct LayerMask {
  std::uint32_t bits = 0;
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t b) : bits(b) {}
  static constexpr LayerMask of(int layer) { return LayerMask{1u << (layer & 31)}; }
  static constexpr LayerMask all() { return LayerMask{0xFFFFFFFFu}; }
  constexpr bool has(int layer) const { return (bits >> (layer & 31)) & 1u; }
  constexpr bool empty() const { return bits == 0; }
  constexpr bool operator==(const LayerMask&) const = default;
};

// Layer 2 is left out of ray casts unless a mask names it.
constexpr int k_ignore_raycast_layer = 2;

}  // namespace engine

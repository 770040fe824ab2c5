#pragma once
// A fast 64-bit hash of bytes: FNV-1a taken a word at a time (the tail bytes
// one by one). For keys and checksums of files the engine writes itself,
// not for anything an adversary chooses.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

inline constexpr std::uint64_t k_hash_seed = 1469598103934665603ull;

inline std::uint64_t hash_bytes(std::uint64_t h, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

inline std::uint64_t hash_bytes(std::string_view bytes, std::uint64_t seed = k_hash_seed) {
  return hash_bytes(seed, bytes.data(), bytes.size());
}

}  // namespace engine

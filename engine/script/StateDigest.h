#pragma once
// A digest of the game's registered state: the scene, every class-wide
// record, and every live object's path, active flag and placement with the
// registered fields and state of its components. Two runs that digest
// alike played the same game; a replay that drifts digests differently.
#include <cstdint>
#include <string>

namespace engine {

class Engine;

std::uint64_t state_digest(const Engine& engine);
// The digest as 16 hexadecimal digits, as scripts write it.
std::string state_digest_text(const Engine& engine);

}  // namespace engine

/*
 * Converts between keys and their text names with one table indexed by the enum's value, which
 * both directions share.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {
// Entries must stay in the Key enum's order, since position is the only link; too few names would
// leave empty ones at the end.
constexpr std::array<std::string_view, k_key_count> k_names = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8",
    "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Mouse0", "Mouse1", "Mouse2",
};
}  // namespace

std::string_view key_name(Key k) {
  int i = static_cast<int>(k);
  return i >= 0 && i < k_key_count ? k_names[static_cast<std::size_t>(i)] : "None";
}

std::optional<Key> key_from_name(std::string_view name) {
  // Starts at 1, so "None" gives no key, as an unknown name does.
  for (int i = 1; i < k_key_count; ++i)
    if (k_names[static_cast<std::size_t>(i)] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine

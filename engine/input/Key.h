#pragma once
// Keys of the touch-input layer. On a phone the on-screen buttons emit them;
// on the desktop the keyboard and mouse do.
#include <optional>
#include <string_view>

namespace engine {

enum class Key : int {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2,
  Count
};

constexpr int k_key_count = static_cast<int>(Key::Count);

// "Space", "LeftShift", "T", "Mouse0", "Alpha1", ...
std::string_view key_name(Key k);
std::optional<Key> key_from_name(std::string_view name);

}  // namespace engine

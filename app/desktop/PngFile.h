#pragma once
// Writes and reads 8-bit RGBA PNG files (libpng).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app::desktop {

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
};

// Writes the image; on failure returns false and says why in `error`.
bool write_png(const std::filesystem::path& file, const Pixels& image, std::string* error);
bool read_png(const std::filesystem::path& file, Pixels& image, std::string* error);

}  // namespace app::desktop

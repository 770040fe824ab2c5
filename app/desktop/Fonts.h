#pragma once
// The UI font: DejaVu Sans (Latin, Cyrillic, Turkish and the other European
// letters) with Noto Sans CJK merged in for Japanese, baked into Dear
// ImGui's atlas once per window. Found at the Debian paths or by fc-match.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct ImFont;

namespace app::desktop {

struct UiFont {
  ImFont* font = nullptr;
  float baked_size = 0;  // pixel size the glyphs were baked at
  std::string latin_file, cjk_file;
  // The merged font's glyph ranges; the atlas points into them.
  std::shared_ptr<std::vector<unsigned short>> cjk_ranges;
};

// Adds the fonts to the current ImGui context. CJK characters used by the
// content folder's files are added beside the common Japanese set.
UiFont load_ui_font(const std::filesystem::path& content_dir);

}  // namespace app::desktop

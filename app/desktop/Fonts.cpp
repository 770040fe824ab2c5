#include "app/desktop/Fonts.h"

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include <cstdio>
#include <fstream>
#include <sstream>

namespace app::desktop {

namespace {

bool exists(const std::string& f) {
  std::error_code ec;
  return !f.empty() && std::filesystem::exists(f, ec);
}

std::string fc_match(const char* pattern) {
  std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  char buf[1024];
  std::string out;
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

std::string find_font(std::initializer_list<const char*> paths, const char* pattern) {
  for (const char* p : paths)
    if (exists(p)) return p;
  std::string f = fc_match(pattern);
  return exists(f) ? f : std::string();
}

// Every CJK character in the content's text files, so names and lines that
// fall outside the common set still show.
void add_content_glyphs(const std::filesystem::path& dir, ImFontGlyphRangesBuilder& b) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    auto ext = it->path().extension();
    if (ext != ".yaml" && ext != ".yml" && ext != ".txt" && ext != ".json") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    // Only characters at or above U+3000 matter here; the rest are baked anyway.
    const char* p = s.c_str();
    const char* end = p + s.size();
    while (p < end) {
      unsigned int c = 0;
      int n = ImTextCharFromUtf8(&c, p, end);
      if (n <= 0) break;
      if (c >= 0x3000 && c <= 0xFFEF) b.AddChar(ImWchar(c));
      p += n;
    }
  }
}

}  // namespace

UiFont load_ui_font(const std::filesystem::path& content_dir) {
  UiFont out;
  ImGuiIO& io = ImGui::GetIO();
  out.baked_size = 40;
  out.latin_file = find_font({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, "DejaVu Sans");
  out.cjk_file = find_font({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}, "Noto Sans CJK JP");

  static const ImWchar k_latin[] = {
      0x0020, 0x00FF,  // Basic Latin, Latin-1 (German, Spanish)
      0x0100, 0x017F,  // Latin Extended-A (Turkish)
      0x0180, 0x024F,  // Latin Extended-B
      0x0400, 0x052F,  // Cyrillic
      0x2000, 0x206F,  // punctuation: dashes, quotes, ellipsis
      0x20A0, 0x20CF,  // currency
      0x2190, 0x21FF,  // arrows
      0x2500, 0x25FF,  // boxes and shapes
      0x2600, 0x26FF,  // symbols
      0,
  };
  ImFontConfig cfg;
  cfg.OversampleH = 1;
  cfg.OversampleV = 1;
  if (!out.latin_file.empty()) {
    out.font = io.Fonts->AddFontFromFileTTF(out.latin_file.c_str(), out.baked_size, &cfg, k_latin);
  } else {
    std::fprintf(stderr, "nightshift: DejaVu Sans not found (apt-get install fonts-dejavu-core); using the built-in font\n");
  }
  if (!out.font) {
    ImFontConfig def;
    def.SizePixels = out.baked_size;
    out.font = io.Fonts->AddFontDefault(&def);
    return out;
  }
  if (!out.cjk_file.empty()) {
    ImVector<ImWchar> built;
    ImFontGlyphRangesBuilder b;
    b.AddRanges(io.Fonts->GetGlyphRangesJapanese());
    add_content_glyphs(content_dir, b);
    b.BuildRanges(&built);
    out.cjk_ranges = std::make_shared<std::vector<unsigned short>>(built.begin(), built.end());
    ImFontConfig merge;
    merge.MergeMode = true;
    merge.OversampleH = 1;
    merge.OversampleV = 1;
    // Noto CJK's ideographs sit small in their em beside DejaVu's letters:
    // baked a little larger and lifted onto the same baseline they match.
    merge.GlyphOffset = ImVec2(0, -out.baked_size * 0.05f);
    io.Fonts->AddFontFromFileTTF(out.cjk_file.c_str(), out.baked_size * 1.2f, &merge, out.cjk_ranges->data());
  } else {
    std::fprintf(stderr, "nightshift: Noto Sans CJK not found (apt-get install fonts-noto-cjk); Japanese will not show\n");
  }
  io.Fonts->TexDesiredWidth = 4096;
  io.Fonts->Build();
  return out;
}

}  // namespace app::desktop

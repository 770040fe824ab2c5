#include "chapter/flow/SaveLoadG.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/Labels.h"
#include "platform/savefile/SaveFileLibrary.h"

namespace {

constexpr const char* k_sensitivity = "Sensitivity";
constexpr const char* k_level = "Level";
constexpr const char* k_achievements[] = {"Achievement1", "Achievement2", "Achievement3", "Achievement4"};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  return s;
}

// A decimal integer that fills the whole text and fits 32 bits.
std::optional<int> parse_int(std::string_view text) {
  text = trimmed(text);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A decimal number with a point as separator that fills the whole text. Not
// a number or infinite is refused: it would leave the look control unusable.
std::optional<float> parse_float(std::string_view text) {
  text = trimmed(text);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

int* achievement_field(int i) {
  switch (i) {
    case 0: return &VariblesGlobal::Achievement1;
    case 1: return &VariblesGlobal::Achievement2;
    case 2: return &VariblesGlobal::Achievement3;
    default: return &VariblesGlobal::Achievement4;
  }
}

// The six saved values in save order: Sensitivity, Level, Achievement1..4.
constexpr int k_values = 6;
const char* key_of(int i) { return i == 0 ? k_sensitivity : i == 1 ? k_level : k_achievements[i - 2]; }
int* int_field(int i) { return i == 1 ? &VariblesGlobal::Level : achievement_field(i - 2); }

// Parses the stored text of value i into its field; false, with the field
// left as it is, when the text does not parse.
bool load_value(int i, const std::string& text) {
  if (i == 0) {
    auto v = parse_float(text);
    if (v) VariblesGlobal::Sensitivity = *v;
    return v.has_value();
  }
  auto v = parse_int(text);
  if (v) *int_field(i) = *v;
  return v.has_value();
}

std::string shown_value(int i) {
  return i == 0 ? chapter::decimal(VariblesGlobal::Sensitivity) : std::to_string(*int_field(i));
}

}  // namespace

void SaveLoadG::describe(engine::Describe<SaveLoadG>& d) {
  d.order(chapter::k_save_load_order)
      .NS_STATIC_OP(SaveData)
      .NS_STATIC_OP(LoadData)
      .on_reset([] {
        source_ = nullptr;
        owner_ = nullptr;
        copy_before_change_ = false;
      });
}

void SaveLoadG::use_library(LibrarySource source, const void* owner) {
  source_ = std::move(source);
  owner_ = owner;
}

void SaveLoadG::release_library(const void* owner) {
  if (owner_ != owner) return;
  source_ = nullptr;
  owner_ = nullptr;
}

platform::SaveFileLibrary* SaveLoadG::library() { return source_ ? source_() : nullptr; }

void SaveLoadG::SaveData() {
  platform::SaveFileLibrary* saves = library();
  if (!saves) return;
  auto doc = saves->open_write(k_document);
  if (!doc) return;
  if (copy_before_change_) doc->keep_copy_before_change();
  doc->write(k_sensitivity, VariblesGlobal::Sensitivity);
  doc->write(k_level, VariblesGlobal::Level);
  for (int i = 0; i < 4; ++i) doc->write(k_achievements[i], *achievement_field(i));
  // A failed write is logged by the library; the values stay for the next save.
  if (doc->commit() && doc->written()) copy_before_change_ = false;
}

void SaveLoadG::LoadData() {
  platform::SaveFileLibrary* saves = library();
  if (!saves) return;
  auto doc = saves->open_read(k_document);
  if (!doc) return;
  copy_before_change_ = false;

  // Every value that parses goes into the record. One that is missing or
  // does not parse keeps the game's value and is named in the log; the
  // document is then left as it is, and the first save that changes it
  // keeps the original aside as "save.txt.broken".
  std::string wrong;
  for (int i = 0; i < k_values; ++i) {
    const auto text = doc->read_text(key_of(i));
    if (text && load_value(i, *text)) continue;
    if (!wrong.empty()) wrong += "; ";
    wrong += std::string("\"") + key_of(i) + "\" " +
             (text ? "holds \"" + *text + "\", not " + (i == 0 ? "a decimal number" : "a whole number")
                   : doc->has(key_of(i)) ? std::string("holds no number") : std::string("is missing")) +
             ", so it stays " + shown_value(i);
    if (doc->has(key_of(i))) copy_before_change_ = true;
  }
  if (wrong.empty()) return SaveData();
  saves->log("Save file \"" + std::string(k_document) + "\": " + wrong +
             (copy_before_change_ ? "; the document is kept as it is, and aside as save.txt.broken when it next changes"
                                  : "; the document is kept as it is until the next save"));
}

void SaveLoadG::on_first_frame() {
  platform::SaveFileLibrary* saves = library();
  if (saves && saves->exists(k_document)) LoadData();
  else SaveData();
}

#include "chapter/flow/SaveLoadG.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "chapter/state/VariblesGlobal.h"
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
double game_value(int i) {
  return i == 0 ? double(VariblesGlobal::Sensitivity) : i == 1 ? VariblesGlobal::Level : *achievement_field(i - 2);
}
bool valid_text(int i, const std::optional<std::string>& text) {
  if (!text) return false;
  return i == 0 ? parse_float(*text).has_value() : parse_int(*text).has_value();
}

}  // namespace

SaveLoadG::HeldBack SaveLoadG::held_[6];

void SaveLoadG::describe(engine::Describe<SaveLoadG>& d) {
  d.order(chapter::k_save_load_order)
      .NS_STATIC_OP(SaveData)
      .NS_STATIC_OP(LoadData)
      .on_reset([] {
        source_ = nullptr;
        owner_ = nullptr;
        for (auto& h : held_) h = HeldBack{};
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
  for (int i = 0; i < k_values; ++i) {
    // A stored value the last load did not reach stays until the game changes it.
    if (held_[i].held && game_value(i) == held_[i].game_value && valid_text(i, doc->read_text(key_of(i)))) continue;
    held_[i].held = false;
    if (i == 0) doc->write(k_sensitivity, VariblesGlobal::Sensitivity);
    else if (i == 1) doc->write(k_level, VariblesGlobal::Level);
    else doc->write(k_achievements[i - 2], *achievement_field(i - 2));
  }
  // A failed write is logged by the library; the values stay for the next save.
  if (doc->commit() && doc->written()) copy_before_change_ = false;
}

void SaveLoadG::LoadData() {
  platform::SaveFileLibrary* saves = library();
  if (!saves) return;
  auto doc = saves->open_read(k_document);
  if (!doc) return;
  for (auto& h : held_) h = HeldBack{};
  copy_before_change_ = false;

  // Each value goes into the record as soon as it is read; the first key
  // that is missing or does not parse ends the load, and the document is
  // then left as it is. The valid values after it are held back from the
  // next save, which would otherwise write the game's defaults over them.
  auto stop_at = [&](int failed) {
    copy_before_change_ = true;
    for (int i = failed + 1; i < k_values; ++i)
      if (valid_text(i, doc->read_text(key_of(i)))) held_[i] = HeldBack{true, game_value(i)};
  };
  auto sensitivity = doc->read_text(k_sensitivity);
  auto s = sensitivity ? parse_float(*sensitivity) : std::nullopt;
  if (!s) return stop_at(0);
  VariblesGlobal::Sensitivity = *s;

  auto level = doc->read_text(k_level);
  auto l = level ? parse_int(*level) : std::nullopt;
  if (!l) return stop_at(1);
  VariblesGlobal::Level = *l;

  for (int i = 0; i < 4; ++i) {
    auto text = doc->read_text(k_achievements[i]);
    auto a = text ? parse_int(*text) : std::nullopt;
    if (!a) return stop_at(2 + i);
    *achievement_field(i) = *a;
  }
  SaveData();
}

void SaveLoadG::on_first_frame() {
  platform::SaveFileLibrary* saves = library();
  if (saves && saves->exists(k_document)) LoadData();
  else SaveData();
}

#pragma once
// The chapter game's table of texts: one class-wide text per key, holding the
// key's text in the current language. Screens and notices copy a key's text
// when they appear. The behaviour fills the table on its first frame, before
// any other behaviour of the scene has its first frame, so that the screens
// of the scene copy texts of the right language.
#include <array>
#include <string>
#include <string_view>

#include "chapter/state/TextTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace chapter {
// Execution order of VariblesGlobalText: ahead of every behaviour that keeps
// the default order (0) and of any that asks to run merely early.
inline constexpr int k_text_fill_order = -10000;
}  // namespace chapter

class VariblesGlobalText : public engine::Behaviour {
 public:
  // One class-wide text per key, empty until the first fill of the run.
#define CHAPTER_TEXT_FIELD(key) inline static std::string key;
  CHAPTER_TEXT_KEYS(CHAPTER_TEXT_FIELD)
#undef CHAPTER_TEXT_FIELD

  static void describe(engine::Describe<VariblesGlobalText>& d);

  void on_first_frame() override;

  // The keys' fields in key order (the order of chapter::k_text_keys).
  static const std::array<std::string*, chapter::k_text_key_count>& fields();

  // Writes every key in `language`: English first, then the language's own
  // texts over it. A name that is not one of the six languages leaves the
  // table in English.
  static void fill(std::string_view language);

  // The language the table is filled in: the chosen one (SelectLanguage of
  // VariblesGlobal) unless that is "", else the device's language.
  static std::string_view chosen_language(std::string_view selected, std::string_view device_language);
};

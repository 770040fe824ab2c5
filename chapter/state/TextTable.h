#pragma once
// The table of the chapter game's texts: the keys in their fixed order and,
// for each of the six languages, the text of every key that the language
// translates. A language without a text for a key shows the English one.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "chapter/state/TextKeys.h"

namespace chapter {

// Text1 to Text61, then NO_translate1 and NO_translate2.
#define CHAPTER_TEXT_KEY_ONE(key) +1
inline constexpr std::size_t k_text_key_count = 0 CHAPTER_TEXT_KEYS(CHAPTER_TEXT_KEY_ONE);
#undef CHAPTER_TEXT_KEY_ONE
inline constexpr std::size_t k_language_count = 6;

enum class Language { English, Russian, German, Turkish, Spanish, Japanese };

struct LanguageTexts {
  Language language;
  const char* name;  // "German": the spelling that the language choice and the device use
  // One entry per key in key order; nullptr where the language keeps English.
  const std::array<const char*, k_text_key_count>* texts;
};

// The key names, in key order ("Text1", ..., "NO_translate2").
extern const std::array<const char*, k_text_key_count> k_text_keys;
// English first, then Russian, German, Turkish, Spanish and Japanese.
extern const std::array<LanguageTexts, k_language_count> k_languages;

inline const LanguageTexts& texts_of(Language l) { return k_languages[static_cast<std::size_t>(l)]; }

// The language with exactly this name ("Japanese"); names are case-sensitive.
inline std::optional<Language> language_named(std::string_view name) {
  for (const auto& l : k_languages)
    if (name == l.name) return l.language;
  return std::nullopt;
}

// The text of key `key` (an index into k_text_keys) as shown in `language`:
// its own text, or the English one where it has none.
inline const char* shown_text(Language language, std::size_t key) {
  const char* t = (*texts_of(language).texts)[key];
  return t ? t : (*texts_of(Language::English).texts)[key];
}

// The index of a key name, or nullopt.
inline std::optional<std::size_t> text_key_index(std::string_view key) {
  for (std::size_t i = 0; i < k_text_key_count; ++i)
    if (key == k_text_keys[i]) return i;
  return std::nullopt;
}

}  // namespace chapter

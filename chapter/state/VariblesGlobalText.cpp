/*
 * Resolves a language name to a row of the text table and copies that row into the class-wide
 * strings. The copy goes by index, so the pointers from fields() and the rows must keep the same
 * key order.
 */
#include "chapter/state/VariblesGlobalText.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/device/Device.h"

const std::array<std::string*, chapter::k_text_key_count>& VariblesGlobalText::fields() {
#define CHAPTER_TEXT_FIELD_ADDRESS(key) &VariblesGlobalText::key,
  // Built once, on the first call. The macro yields one address per key, 61 numbered texts and 2
  // others, which matches the array size of 63.
  static const std::array<std::string*, chapter::k_text_key_count> all = {CHAPTER_TEXT_KEYS(CHAPTER_TEXT_FIELD_ADDRESS)};
#undef CHAPTER_TEXT_FIELD_ADDRESS

  return all;
}

void VariblesGlobalText::describe(engine::Describe<VariblesGlobalText>& d) {
  d.order(chapter::k_text_fill_order);
#define CHAPTER_TEXT_RECORD(key) d.NS_RECORD(key);
  CHAPTER_TEXT_KEYS(CHAPTER_TEXT_RECORD)
#undef CHAPTER_TEXT_RECORD
}

// The result is a view into one of the arguments, so it must not outlive the string behind it.
std::string_view VariblesGlobalText::chosen_language(std::string_view selected, std::string_view device_language) {
  return selected.empty() ? device_language : selected;
}

void VariblesGlobalText::fill(std::string_view language) {
  // An unknown name, or one in the wrong case such as "german", becomes English.
  const auto lang = chapter::language_named(language).value_or(chapter::Language::English);
  const auto& f = fields();
  // The English row needs a text for every key, because a null pointer must not be assigned to a
  // std::string.
  for (std::size_t i = 0; i < chapter::k_text_key_count; ++i) *f[i] = chapter::shown_text(lang, i);
}

void VariblesGlobalText::on_first_frame() {
  fill(chosen_language(VariblesGlobal::SelectLanguage, device().language));
}

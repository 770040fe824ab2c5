#include "chapter/state/VariblesGlobalText.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/device/Device.h"

const std::array<std::string*, chapter::k_text_key_count>& VariblesGlobalText::fields() {
  static const std::array<std::string*, chapter::k_text_key_count> all = {
      &VariblesGlobalText::Text1,
      &VariblesGlobalText::Text2,
      &VariblesGlobalText::Text3,
      &VariblesGlobalText::Text4,
      &VariblesGlobalText::Text5,
      &VariblesGlobalText::Text6,
      &VariblesGlobalText::Text7,
      &VariblesGlobalText::Text8,
      &VariblesGlobalText::Text9,
      &VariblesGlobalText::Text10,
      &VariblesGlobalText::Text11,
      &VariblesGlobalText::Text12,
      &VariblesGlobalText::Text13,
      &VariblesGlobalText::Text14,
      &VariblesGlobalText::Text15,
      &VariblesGlobalText::Text16,
      &VariblesGlobalText::Text17,
      &VariblesGlobalText::Text18,
      &VariblesGlobalText::Text19,
      &VariblesGlobalText::Text20,
      &VariblesGlobalText::Text21,
      &VariblesGlobalText::Text22,
      &VariblesGlobalText::Text23,
      &VariblesGlobalText::Text24,
      &VariblesGlobalText::Text25,
      &VariblesGlobalText::Text26,
      &VariblesGlobalText::Text27,
      &VariblesGlobalText::Text28,
      &VariblesGlobalText::Text29,
      &VariblesGlobalText::Text30,
      &VariblesGlobalText::Text31,
      &VariblesGlobalText::Text32,
      &VariblesGlobalText::Text33,
      &VariblesGlobalText::Text34,
      &VariblesGlobalText::Text35,
      &VariblesGlobalText::Text36,
      &VariblesGlobalText::Text37,
      &VariblesGlobalText::Text38,
      &VariblesGlobalText::Text39,
      &VariblesGlobalText::Text40,
      &VariblesGlobalText::Text41,
      &VariblesGlobalText::Text42,
      &VariblesGlobalText::Text43,
      &VariblesGlobalText::Text44,
      &VariblesGlobalText::Text45,
      &VariblesGlobalText::Text46,
      &VariblesGlobalText::Text47,
      &VariblesGlobalText::Text48,
      &VariblesGlobalText::Text49,
      &VariblesGlobalText::Text50,
      &VariblesGlobalText::Text51,
      &VariblesGlobalText::Text52,
      &VariblesGlobalText::Text53,
      &VariblesGlobalText::Text54,
      &VariblesGlobalText::Text55,
      &VariblesGlobalText::Text56,
      &VariblesGlobalText::Text57,
      &VariblesGlobalText::Text58,
      &VariblesGlobalText::Text59,
      &VariblesGlobalText::Text60,
      &VariblesGlobalText::Text61,
      &VariblesGlobalText::NO_translate1,
      &VariblesGlobalText::NO_translate2,
  };
  return all;
}

void VariblesGlobalText::describe(engine::Describe<VariblesGlobalText>& d) {
  d.order(chapter::k_text_fill_order);
  const auto& f = fields();
  for (std::size_t i = 0; i < chapter::k_text_key_count; ++i) d.record(chapter::k_text_keys[i], f[i], "");
}

std::string_view VariblesGlobalText::chosen_language(std::string_view selected, std::string_view device_language) {
  return selected.empty() ? device_language : selected;
}

void VariblesGlobalText::fill(std::string_view language) {
  const auto lang = chapter::language_named(language).value_or(chapter::Language::English);
  const auto& f = fields();
  for (std::size_t i = 0; i < chapter::k_text_key_count; ++i) *f[i] = chapter::shown_text(lang, i);
}

void VariblesGlobalText::on_first_frame() {
  fill(chosen_language(VariblesGlobal::SelectLanguage, device().language));
}

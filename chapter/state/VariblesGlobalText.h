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
  // Empty until the first fill of the run.
  inline static std::string Text1;
  inline static std::string Text2;
  inline static std::string Text3;
  inline static std::string Text4;
  inline static std::string Text5;
  inline static std::string Text6;
  inline static std::string Text7;
  inline static std::string Text8;
  inline static std::string Text9;
  inline static std::string Text10;
  inline static std::string Text11;
  inline static std::string Text12;
  inline static std::string Text13;
  inline static std::string Text14;
  inline static std::string Text15;
  inline static std::string Text16;
  inline static std::string Text17;
  inline static std::string Text18;
  inline static std::string Text19;
  inline static std::string Text20;
  inline static std::string Text21;
  inline static std::string Text22;
  inline static std::string Text23;
  inline static std::string Text24;
  inline static std::string Text25;
  inline static std::string Text26;
  inline static std::string Text27;
  inline static std::string Text28;
  inline static std::string Text29;
  inline static std::string Text30;
  inline static std::string Text31;
  inline static std::string Text32;
  inline static std::string Text33;
  inline static std::string Text34;
  inline static std::string Text35;
  inline static std::string Text36;
  inline static std::string Text37;
  inline static std::string Text38;
  inline static std::string Text39;
  inline static std::string Text40;
  inline static std::string Text41;
  inline static std::string Text42;
  inline static std::string Text43;
  inline static std::string Text44;
  inline static std::string Text45;
  inline static std::string Text46;
  inline static std::string Text47;
  inline static std::string Text48;
  inline static std::string Text49;
  inline static std::string Text50;
  inline static std::string Text51;
  inline static std::string Text52;
  inline static std::string Text53;
  inline static std::string Text54;
  inline static std::string Text55;
  inline static std::string Text56;
  inline static std::string Text57;
  inline static std::string Text58;
  inline static std::string Text59;
  inline static std::string Text60;
  inline static std::string Text61;
  inline static std::string NO_translate1;
  inline static std::string NO_translate2;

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

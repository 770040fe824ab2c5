#include "engine/device/DeviceLocale.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// ISO 639-1 codes and the language names the games compare against.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> k_languages = {{
    {"en", "English"},   {"ru", "Russian"},    {"de", "German"},    {"tr", "Turkish"},
    {"es", "Spanish"},   {"ja", "Japanese"},   {"fr", "French"},    {"it", "Italian"},
    {"pt", "Portuguese"}, {"zh", "Chinese"},   {"ko", "Korean"},    {"pl", "Polish"},
    {"uk", "Ukrainian"}, {"nl", "Dutch"},      {"sv", "Swedish"},   {"fi", "Finnish"},
    {"cs", "Czech"},     {"el", "Greek"},      {"hu", "Hungarian"}, {"ro", "Romanian"},
    {"ar", "Arabic"},    {"he", "Hebrew"},     {"da", "Danish"},    {"no", "Norwegian"},
}};
}  // namespace

std::optional<std::string> language_of_locale(std::string_view locale) {
  // "de_DE.UTF-8@euro": the language is what comes before _ . or @.
  std::size_t end = locale.find_first_of("_.@");
  std::string_view code = locale.substr(0, end);
  if (code.empty() || code == "C" || code == "POSIX") return std::nullopt;
  std::string lower;
  for (char c : code) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "nb" || lower == "nn") lower = "no";
  for (const auto& [iso, name] : k_languages)
    if (lower == iso) return std::string(name);
  return std::nullopt;
}

std::string language_from_environment(const std::function<const char*(const char*)>& env) {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = env ? env(var) : nullptr;
    if (!v || !*v) continue;
    // The first variable that is set decides, as for any program's messages.
    return language_of_locale(v).value_or("English");
  }
  return "English";
}

}  // namespace engine

#include "services/settings/DecimalSeparator.h"

#include <array>

namespace services {

namespace {
// The device languages whose numbers take a decimal comma; every other
// language, and one the table does not know, takes a point.
constexpr std::array<std::string_view, 18> k_comma_languages = {
    "Russian", "German",    "Turkish",   "Spanish", "French",   "Italian", "Portuguese", "Polish", "Ukrainian",
    "Dutch",   "Swedish",   "Finnish",   "Czech",   "Greek",    "Hungarian", "Romanian", "Danish", "Norwegian",
};
}  // namespace

std::string_view decimal_separator(std::string_view language) {
  for (std::string_view l : k_comma_languages)
    if (l == language) return ",";
  return ".";
}

}  // namespace services

#pragma once
// The device language from a POSIX locale, as a desktop reports it:
// LC_ALL, then LC_MESSAGES, then LANG ("de_DE.UTF-8" is "German").
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The language name of a locale string ("ru_RU.UTF-8" -> "Russian"), or
// nothing for an empty, "C" or "POSIX" locale or an unknown language code.
std::optional<std::string> language_of_locale(std::string_view locale);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty gives
// the language; English when none names a known one. `env` looks a variable
// up (null: not set).
std::string language_from_environment(const std::function<const char*(const char*)>& env);

}  // namespace engine

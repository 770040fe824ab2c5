#pragma once
// The decimal separator a device shows numbers with, from its language name
// (engine::Device::language, as the desktop takes it from the locale):
// a comma for German, Russian, Turkish, Spanish and the other languages that
// write "37,5", a point for English, Japanese, Chinese and the rest.
#include <string_view>

namespace services {

std::string_view decimal_separator(std::string_view language);

}  // namespace services

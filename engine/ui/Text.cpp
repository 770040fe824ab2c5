/*
 * Splits a label's text at '\n' by scanning it from the start on each call.
 */
#include "engine/ui/Text.h"

namespace engine {

std::size_t Text::line_count() const {
  if (text.empty()) return 0;
  std::size_t n = 1;
  for (char c : text)
    if (c == '\n') ++n;
  return n;
}

// The view points into text and lasts only until that changes. An index past the end gives an
// empty view.
std::string_view Text::line(std::size_t i) const {
  std::string_view rest = text;
  for (std::size_t k = 0; k < i; ++k) {
    auto nl = rest.find('\n');
    if (nl == std::string_view::npos) return {};
    rest.remove_prefix(nl + 1);
  }
  auto nl = rest.find('\n');
  std::string_view l = rest.substr(0, nl);
  if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  return l;
}

}  // namespace engine

/*
 * Builds each line once with its level's prefix, then gives that same text to the echo stream, the
 * listener and the kept lines.
 */
#include "engine/core/Log.h"

namespace engine {

void Log::write(std::string_view line, Level level) {
  std::string text;
  if (level == Level::Warning) text = "warning: ";
  if (level == Level::Error) {
    text = "error: ";
    ++errors_;
  }
  text += line;
  if (echo_) {
    std::fwrite(text.data(), 1, text.size(), echo_);
    std::fputc('\n', echo_);
    std::fflush(echo_);
  }
  if (listener_) listener_(text, level);
  // Moved last, because the echo and the listener read `text` before this.
  lines_.push_back(std::move(text));
}

std::size_t Log::find(std::string_view text, std::size_t from) const {
  for (std::size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].find(text) != std::string::npos) return i;
  return npos;
}

}  // namespace engine

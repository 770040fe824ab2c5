#pragma once
// The run's log. Every line is kept, so that tests and session scripts can
// read what the game wrote, and may be echoed to a stream.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  void write(std::string_view line, Level level = Level::Info);
  void info(std::string_view line) { write(line, Level::Info); }
  void warning(std::string_view line) { write(line, Level::Warning); }
  void error(std::string_view line) { write(line, Level::Error); }

  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  // Index of the first line containing `text` at or after `from`, or npos.
  std::size_t find(std::string_view text, std::size_t from = 0) const;
  bool contains(std::string_view text) const { return find(text) != npos; }
  void clear() { lines_.clear(); }
  // Echo each line to `out` as it is written (nullptr for none).
  void echo_to(std::FILE* out) { echo_ = out; }
  // Hands each line, as it is written, to `l` (a log file, a filtered
  // terminal); null for none.
  using Listener = std::function<void(std::string_view line, Level level)>;
  void set_listener(Listener l) { listener_ = std::move(l); }
  std::size_t error_count() const { return errors_; }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  std::vector<std::string> lines_;
  std::FILE* echo_ = nullptr;
  Listener listener_;
  std::size_t errors_ = 0;
};

}  // namespace engine

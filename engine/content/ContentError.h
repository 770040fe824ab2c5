#pragma once
// An error in a scene, template, script or settings file: where, and what
// was expected there.
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, int line, std::string message)
      : std::runtime_error(format(file, line, message)), file_(std::move(file)), line_(line),
        message_(std::move(message)) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

  static std::string format(const std::string& file, int line, const std::string& message) {
    return file + ":" + std::to_string(line) + ": " + message;
  }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

}  // namespace engine

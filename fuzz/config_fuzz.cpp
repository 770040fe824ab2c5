// Feeds arbitrary text to the settings file reader: any file gives settings
// or a ConfigError naming where and what was expected, never a crash or
// another exception; each key then reads as text, a list, a number, a flag
// and a duration, each either a value or a ConfigError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "platform/config/Config.h"

namespace {
template <class F>
void either(F&& read) {
  try {
    read();
  } catch (const platform::ConfigError& e) {
    if (std::string(e.what()).empty()) fuzz::fail("a ConfigError without a message");
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto no_env = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  platform::Config config;
  try {
    config = platform::Config::load_text(text, "fuzz.yaml", no_env);
  } catch (const platform::ConfigError& e) {
    if (std::string(e.what()).rfind("fuzz.yaml:", 0) != 0) fuzz::fail("a ConfigError that does not name the file");
    return 0;
  }
  for (const auto& key : config.keys()) {
    if (!config.get(key)) fuzz::fail("a listed key has no value");
    (void)config.get_list(key);
    either([&] { (void)config.get_number(key, 0); });
    either([&] { (void)config.get_bool(key, false); });
    either([&] { (void)config.get_seconds(key, 1); });
    either([&] { (void)config.require(key); });
    (void)config.check_override(key, *config.get(key));
  }
  return 0;
}

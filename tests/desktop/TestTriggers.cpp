#include "tests/desktop/TestTriggers.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "services/platform/PlatformHub.h"

namespace tests {

namespace {

// A write through a null address: a real hardware fault (SIGSEGV). The
// undefined-behaviour sanitizer is off here, or it would stop the write
// before it faults.
__attribute__((noinline, no_sanitize("undefined"))) void fault() {
  // An address the compiler cannot see is null, so the write really faults.
  volatile std::uintptr_t address = 0;
  *reinterpret_cast<volatile int*>(address) = 1;
}

class TestTriggers final : public engine::System {
 public:
  void update_phase(engine::Engine& e, float) override {
    const engine::Input& in = e.input();
    if (in.key_pressed(engine::Key::F7)) {
      std::string key = "?";
      if (auto* hub = e.system<services::PlatformHub>()) key = hub->config().get_or("ads.sdk_key", "?");
      e.log().error("test trigger: an error in the frame (key " + key + ")");
    }
    if (in.key_pressed(engine::Key::F8)) throw std::runtime_error("test trigger: an exception out of the frame");
    if (in.key_pressed(engine::Key::F6)) {
      try {
        throw std::runtime_error("test trigger: an exception into std::terminate");
      } catch (...) {
        std::terminate();
      }
    }
    if (in.key_pressed(engine::Key::F9)) fault();
  }
};

}  // namespace

void install_test_triggers(engine::Engine& engine) { engine.add_system(std::make_unique<TestTriggers>()); }

}  // namespace tests

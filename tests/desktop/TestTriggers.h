#pragma once
// Faults on purpose, for the crash and error report tests, compiled only
// into test executables (nightshift-window-crashtest and the report tests):
// in every frame that presses it, F9 writes through a null pointer
// (SIGSEGV), F8 throws an exception out of the frame, F7 logs an error that
// carries the ad SDK key (which reports must blank out), F6 ends in
// std::terminate with an exception in flight.
namespace engine {
class Engine;
}

namespace tests {

void install_test_triggers(engine::Engine& engine);

}  // namespace tests

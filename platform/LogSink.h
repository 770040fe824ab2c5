#pragma once

#include <functional>
#include <iostream>
#include <string_view>

namespace platform {

// Where a service writes its log lines. The engine hands in its own logger;
// the default writes each line to standard output.
using LogSink = std::function<void(std::string_view line)>;

inline LogSink stdout_log() {
    return [](std::string_view line) { std::cout << line << '\n' << std::flush; };
}

}  // namespace platform

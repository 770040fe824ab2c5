#pragma once
// The platform services that the chapter game's screens reach: the game's
// own store page and the connectivity probe. A run without platform
// services logs that it cannot and does nothing.
#include <memory>

namespace engine {
class Engine;
}
namespace platform {
class WebRequest;
}

namespace chapter {

void open_own_store_page(engine::Engine& engine);

// Sends the connectivity probe (one GET to the address of the settings). The
// request is answered on the main thread; poll done(). Null when the run has
// no platform services to send it.
std::shared_ptr<platform::WebRequest> send_connectivity_probe(engine::Engine& engine);

}  // namespace chapter

#pragma once
// What the game asks of the device: language, network, screen, application
// identity, and the requests to quit or open a link. Headless runs record
// the requests; the desktop front end carries them out where asked to.
#include <string>
#include <vector>

namespace engine {

struct Device {
  std::string language = "English";       // the device's language name
  bool online = true;                     // network reachable
  int screen_width = 1920;
  int screen_height = 1080;
  std::string version = "1.0";
  std::string package_id = "com.nightshift.game";
  std::string platform = "Android";
  // Frame pacing asked for by the game: wait for the display's refresh, and
  // the frames per second to aim at (-1: the platform's default).
  bool vsync = true;
  int target_frame_rate = -1;

  bool quit_requested = false;
  std::vector<std::string> links_opened;

  void quit() { quit_requested = true; }
  void open_link(const std::string& url) { links_opened.push_back(url); }
};

}  // namespace engine

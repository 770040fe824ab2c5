#pragma once
// What a played run needs for its recording and its reports: the start of
// the run as a session script states it (scene, seed, frame time, the
// stored data as it stands, the settings given on the command line), the
// data folder, and the settings whose values are secrets.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/script/InputRecorder.h"

namespace engine {
class Engine;
}

namespace app {

class Project;

struct PlaySetup {
  engine::RecordingStart start;
  std::filesystem::path data_folder;  // empty without the platform services
  std::vector<std::string> secrets;
};

// Taken after the run's services are installed and before its first scene
// loads. The stored data are the settings store, the notifications and the
// save documents of the data folder (regular files, each as the store
// reads it); a file that is not UTF-8 text is left out and said so.
PlaySetup play_setup(const Project& project, engine::Engine& engine, const std::string& scene, std::uint64_t seed,
                     float step);

// The values of the run's secret settings, to blank out of reports.
std::vector<std::string> secret_values(engine::Engine& engine);

// The data folder that a run's crash and error reports go to: the run's own,
// or for a run on a temporary data folder (a session script watched in the
// window) the configured one, where they outlive the run. Empty when there
// is none (no platform services, or no usable folder).
std::filesystem::path reports_data_folder(engine::Engine& engine);

// Records the answers of the real network: each result the run's web client
// hands over becomes a `web:` step before the frame it arrived in, and the
// requests still waiting are the recording's trailing steps. Call once the
// recorder has started; the recorder must outlive the engine's services.
void record_web_answers(engine::Engine& engine, engine::InputRecorder& recorder);

}  // namespace app

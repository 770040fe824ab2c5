/*
 * Gathers what a recording needs to be played again and what reports need to be written.
 * play_setup() captures the starting state, with secret settings left out; record_web_answers()
 * then adds network answers to the recorder as the run goes on. With no platform hub, the stored
 * files, secrets and data folder stay empty and no web answers are recorded.
 */
#include "app/PlaySession.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "app/CrashReporter.h"
#include "app/Project.h"
#include "engine/core/Engine.h"

#if defined(HAVE_NIGHTSHIFT_SERVICES) && __has_include("services/platform/PlatformHub.h")
#include "platform/fs/AtomicFile.h"
#include "platform/fs/DataFolder.h"
#include "platform/notify/NotificationService.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/savefile/SaveFileLibrary.h"
#include "services/platform/PlatformHub.h"
#include "services/script/ServiceScriptCommands.h"
#define NS_HUB 1
#endif

namespace app {

PlaySetup play_setup(const Project& project, engine::Engine& engine, const std::string& scene, std::uint64_t seed,
                     float step) {
  PlaySetup s;
  s.start.scene = scene;
  s.start.seed = seed;
  s.start.step = step;
  s.start.comments.push_back("A recorded run of nightshift (version " + engine.device().version +
                             "): nightshift run THIS_FILE plays it again headless.");
  // Settings from the command line, but never a secret, and not the data
  // folder: a replay keeps to a temporary one.
  for (const auto& [key, value] : project.overrides()) {
    // Tested before anything is copied, so only the key of a secret reaches the recording, never
    // its value.
    if (is_secret_setting(key)) {
      s.start.comments.push_back("the setting " + key + " was given and is left out (a secret)");
      continue;
    }
    if (key == "data.folder") continue;
    s.start.config.emplace_back(key, value);
  }
#ifdef NS_HUB
  if (auto* hub = engine.system<services::PlatformHub>()) {
    s.data_folder = hub->data_folder();
    s.secrets = secret_values(engine);
    // The run never makes an ad front of its own when it starts past the
    // splash, so neither does its replay.
    s.start.settings.push_back("ad_front: false");
    // The replay sends no request: the recording's web: steps answer them.
    s.start.settings.push_back("web: replay");
    // A file that cannot be read, such as one not yet made, is skipped without a note; one that is
    // not UTF-8 leaves a comment in the recording.
    auto add = [&](const std::string& name, const std::filesystem::path& file) {
      platform::ReadResult r = platform::read_file(file);
      if (!r.ok()) return;
      if (!engine::valid_utf8(r.text)) {
        s.start.comments.push_back("the stored file " + name + " is not UTF-8 text and is left out");
        return;
      }
      s.start.files.emplace_back(name, r.text);
    };
    add(platform::PrefsStore::file_name, s.data_folder / platform::PrefsStore::file_name);
    add(platform::NotificationService::file_name, s.data_folder / platform::NotificationService::file_name);
    std::error_code ec;
    const std::filesystem::path saves = s.data_folder / "saves";
    // is_directory() follows links, so the link test is separate: a saves folder that is a link is
    // not read. The entries below are tested the same way.
    if (std::filesystem::is_directory(saves, ec) && !std::filesystem::is_symlink(saves, ec)) {
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(saves, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && !entry.is_symlink(ec) && platform::SaveFileLibrary::valid_name(name))
          names.push_back(name);
      }
      // Directory order is unspecified; sorting makes the same saves give the same recording.
      std::sort(names.begin(), names.end());
      for (const auto& name : names) add(name, saves / name);
    }
  }
#endif
  return s;
}

std::vector<std::string> secret_values([[maybe_unused]] engine::Engine& engine) {
  std::vector<std::string> secrets;
#ifdef NS_HUB
  // Values under four characters are not returned, since blanking such short text would also
  // strike ordinary words: "abc" is passed over, "abcd" is kept.
  if (auto* hub = engine.system<services::PlatformHub>())
    for (const std::string& key : hub->config().keys())
      if (is_secret_setting(key))
        if (auto v = hub->config().get(key); v && v->size() >= 4) secrets.push_back(*v);
#endif
  return secrets;
}

std::filesystem::path reports_data_folder([[maybe_unused]] engine::Engine& engine) {
#ifdef NS_HUB
  auto* hub = engine.system<services::PlatformHub>();
  if (!hub) return {};
  // A temporary folder is passed over for the one data.folder configures. If that cannot be made
  // ready, or resolving it throws a runtime_error, the result is an empty path.
  if (!hub->data_folder_is_temporary()) return hub->data_folder();
  try {
    platform::DataFolder data = platform::DataFolder::resolve(hub->config().get_or("data.folder", ""));
    if (data.ensure()) return data.root();
  } catch (const std::runtime_error&) {
  }
#endif
  return {};
}

void record_web_answers([[maybe_unused]] engine::Engine& engine, [[maybe_unused]] engine::InputRecorder& recorder) {
#ifdef NS_HUB
  auto* hub = engine.system<services::PlatformHub>();
  if (!hub) return;
  platform::WebClient& web = hub->web();
  // The hub hands answers over at the start of a frame, before the recorder
  // takes that frame's input: the step goes before the frame it arrived in.
  auto waiting = std::make_shared<std::vector<int>>();
  // Rebuilds the whole list of trailing steps from the requests still open, so it must run after
  // every change to the list.
  auto keep_waiting = [&recorder, waiting] {
    std::vector<std::string> steps;
    for (int n : *waiting) steps.push_back(services::web_waiting_step(n));
    recorder.set_trailing_steps(steps);
  };
  web.set_on_sent([waiting, keep_waiting](const platform::WebRequest& r) {
    waiting->push_back(r.index());
    keep_waiting();
  });
  // The answered request leaves the list before its answer is noted, so it is not also recorded as
  // waiting. With 1 and 2 sent and 1 answered, the trailing steps hold only 2, and the answer to 1
  // becomes a step between frames.
  web.set_on_answered([&recorder, waiting, keep_waiting](const platform::WebRequest& r) {
    waiting->erase(std::remove(waiting->begin(), waiting->end(), r.index()), waiting->end());
    keep_waiting();
    recorder.note_between_frames(services::web_answer_step(r));
  });
#endif
}

}  // namespace app

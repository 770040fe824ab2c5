// The services' wiring into session scripts over the whole project: the
// store, ads and notifications settings and expectations, the data folder
// of a run, the device's network, and seeded runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "ServicesTestRun.h"

using services_test::ScriptRun;

namespace {

// Keeps, in log order, the lines that begin with one of the four ad format names. Lines that
// merely mention a format further on are dropped, so two runs are compared by their ad events
// alone.
std::vector<std::string> ad_front_lines(const engine::Log& log) {
  std::vector<std::string> out;
  for (const auto& l : log.lines())
    if (l.find("Interstitial") == 0 || l.find("Rewarded") == 0 || l.find("Banner") == 0 || l.find("MRec") == 0)
      out.push_back(l);
  return out;
}

}  // namespace

// The run stays alive after run() returns, so its hub and folder can be inspected until finish()
// destroys the engine. Only then must the folder be gone.
TEST(ServicesScripts, AFreshStoreHoldsNoSettingsAndGoesWithTheRun) {
  ScriptRun s;
  auto r = s.run(R"(
start: ServicesEmpty
store: fresh
steps:
  - expect: {setting: {key: MouseSensitivity, exists: false}}
  - expect: {saved: {document: save.txt, exists: false}}
  - expect: {notifications: {scheduled: 0, delivered: 0}}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;
  EXPECT_TRUE(s.hub().data_folder_is_temporary());
  // The path is copied, since the hub that owns the folder no longer exists when it is checked
  // after finish().
  const std::filesystem::path folder = s.hub().data_folder();
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  s.finish();
  EXPECT_FALSE(std::filesystem::exists(folder));

  // A setting that is not stored fails the comparison with its own message instead of being
  // compared as some default value. Exit code 1 marks a failed expectation; a faulty script gives
  // 2.
  auto wrong = s.run(R"(
start: ServicesEmpty
store: fresh
steps:
  - expect: {setting: {key: MouseSensitivity, equals: 50}}
)");
  EXPECT_EQ(wrong.exit_code, 1);
  EXPECT_NE(wrong.message.find("MouseSensitivity is not stored"), std::string::npos) << wrong.message;
}

// Covers the three stored types of a preference (float, int and string) and both ways of comparing
// a saved value: Level is the number 2 in the document yet equals the text "2", while Sensitivity
// is compared as a number. A missing key and a missing document both count as not existing.
TEST(ServicesScripts, GivenFilesAreReadByTheServicesAndTheExpectations) {
  ScriptRun s;
  auto r = s.run(R"(
start: ServicesEmpty
store:
  files:
    prefs.json: '{"MouseSensitivity": {"float": 50}, "QualityLevel": {"int": 2}, "ShowFps": {"string": "True"}}'
    save.txt: '{"Level": 2, "Sensitivity": 0.4, "Achievement1": "1"}'
steps:
  - expect: {setting: {key: MouseSensitivity, equals: 50}}
  - expect: {setting: {key: QualityLevel, equals: 2}}
  - expect: {setting: {key: ShowFps, equals: "True"}}
  - expect: {not: {setting: {key: ShowFps, equals: "False"}}}
  - expect: {saved: {document: save.txt, key: Level, equals: "2"}}
  - expect: {saved: {document: save.txt, key: Sensitivity, equals: 0.4}}
  - expect: {saved: {document: save.txt, key: Achievement4, exists: false}}
  - expect: {saved: {document: other.txt, exists: false}}
)");
  ASSERT_EQ(r.exit_code, 0) << r.message;
  // The game's own services read the same files.
  EXPECT_EQ(s.hub().prefs().get_float("MouseSensitivity"), 50.0f);
  // Level was given as a JSON number, and read_text returns it as text.
  auto doc = s.hub().saves().open_read("save.txt");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->read_text("Level"), "2");

  // What the game stores later is what the expectations see.
  s.hub().prefs().set_float("MouseSensitivity", 75);
  ASSERT_TRUE(s.hub().prefs().save());
  auto after = s.run(R"(
start: ServicesEmpty
store: {files: {prefs.json: '{"MouseSensitivity": {"float": 75}}'}}
steps:
  - expect: {setting: {key: MouseSensitivity, equals: 50}}
)");
  // A stored value that differs is an expectation failure, code 1, and the message names the value
  // found, 75, rather than only the one wanted.
  EXPECT_EQ(after.exit_code, 1);
  EXPECT_NE(after.message.find("MouseSensitivity is 75"), std::string::npos) << after.message;
}

// Each script must end with code 2, the code for an error of the script itself, and not with 1,
// which stands for an expectation that did not hold.
TEST(ServicesScripts, WrongSettingsAndExpectationsAreScriptErrors) {
  struct Case {
    const char* script;
    const char* says;
  };
  // The rows mix faults in the settings with faults in the steps. Store files are given by bare
  // name, so "saves/save.txt" is refused although "save.txt" ends up in that very folder. Closing
  // an ad when none is on screen also counts as a script error.
  const Case cases[] = {
      {"ads: {fill: sometimes}", "expected always, never or a probability"},
      {"ads: {colour: red}", "unknown ad setting \"colour\""},
      {"store: forever", "store: expected fresh, keep or {files: {name: text}}"},
      {"store: {files: {\"../prefs.json\": \"{}\"}}", "is not a data file"},
      {"store: {files: {\"saves/save.txt\": \"{}\"}}", "is not a data file"},
      {"notifications: {grant: maybe}", "expected true or false"},
      {"steps: [{expect: {ads: {interstitials_seen: 1}}}]", "unknown ads expectation \"interstitials_seen\""},
      {"steps: [{expect: {ads: {interstitials_shown: lots}}}]", "expected a whole number"},
      {"steps: [{expect: {saved: {document: ../save.txt, exists: false}}}]", "is not a document name"},
      {"steps: [{ad: close}]", "no full-screen ad is on screen"},
  };
  for (const Case& c : cases) {
    ScriptRun s;
    auto r = s.run(std::string("start: ServicesEmpty\n") + c.script + "\n");
    EXPECT_EQ(r.exit_code, 2) << c.script;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << c.script << "\n" << r.message;
    // "test.yaml" is the name ScriptRun::run hands to the runner; finding it with a colon shows
    // that the message carries a position in the script.
    EXPECT_NE(r.message.find("test.yaml:"), std::string::npos) << r.message;
  }
}

// Loading takes 0.5 s and an ad lasts 2 s. One interstitial is requested at the start, and a
// second once the first has been dismissed, hence the step from 1 to 2. The rewarded ad is closed
// after 0.1 s of its 2 s, so it counts as shown, pays no reward, and is followed by another
// request.
TEST(ServicesScripts, AdsExpectationsCountWhatTheSimulatorDid) {
  ScriptRun s;
  auto r = s.run(R"(
start: AdFrontFixture
ads: {fill: always, latency: 0.5, ad_duration: 2}
steps:
  - expect: {ads: {initialized: true, interstitials_loaded: 1, rewarded_loaded: 1}, within: 1.5}
  - expect: {ads: {interstitials_requested: 1, interstitials_shown: 0, banner_shown: false, mrec_shown: false}}
  - call: {behaviour: AdController, op: ShowInterstitial}
  - expect: {ads: {interstitials_shown: 1, showing: true}}
  - call: {behaviour: AdController, op: showbanner}
  - expect: {ads: {banner_shown: true, mrec_shown: false}}
  - expect: {ads: {interstitials_requested: 2, showing: false}, log: "Interstitial dismissed", within: 3}
  - call: {behaviour: AdController, op: showrewared}
  - wait: 0.1
  - ad: close
  - expect: {ads: {rewarded_shown: 1, rewards_paid: 0, rewarded_requested: {at_least: 2}}, within: 1}
  - expect: {field: {behaviour: AdController, name: rewardwatched, equals: false}}
)");
  ASSERT_EQ(r.exit_code, 0) << r.message;
  // These checks must come before the next s.run, which replaces the runner and with it the hub
  // the figures are read from.
  const platform::AdStats& st = s.hub().ads().stats();
  EXPECT_EQ(st.interstitials_shown, 1);
  EXPECT_EQ(st.rewarded_shown, 1);
  EXPECT_TRUE(s.hub().ads().banner_shown());

  // With fill set to never nothing is loaded after 2 s, so the call to ShowInterstitial leaves the
  // count at 0 and the expectation fails, naming both numbers.
  auto wrong = s.run(R"(
start: AdFrontFixture
ads: {fill: never}
steps:
  - wait: 2
  - call: {behaviour: AdController, op: ShowInterstitial}
  - expect: {ads: {interstitials_shown: 1}}
)");
  EXPECT_EQ(wrong.exit_code, 1);
  EXPECT_NE(wrong.message.find("interstitials_shown is 0, expected 1"), std::string::npos) << wrong.message;
}

TEST(ServicesScripts, AnOfflineDeviceHasNoAdNetworkAndNoWeb) {
  ScriptRun s;
  auto r = s.run(R"(
start: AdFrontFixture
device: {online: false}
steps:
  - expect: {log: "Interstitial failed to load with error code: NoNetwork", within: 2}
  - expect: {ads: {interstitials_loaded: 0}}
)");
  ASSERT_EQ(r.exit_code, 0) << r.message;
  // The probe is started from the test itself, after the script has ended, and the runner has to
  // be advanced before its result is there. It finishes with a network error while the count of
  // sent requests stays 0: offline, nothing goes out.
  auto probe = s.hub().probe();
  s.runner->advance(1);
  ASSERT_TRUE(probe->done());
  EXPECT_TRUE(probe->result().network_error());
  EXPECT_EQ(s.hub().web().requests_sent(), 0);
}

TEST(ServicesScripts, AStartWithoutAnAdFrontGetsOneUnlessTheScriptSaysNo) {
  ScriptRun s;
  auto r = s.run(R"(
start: ServicesEmpty
steps:
  - expect: {exists: AdController, log: "Ad SDK initialised", within: 1}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;

  // With ad_front: false no AdController appears, and the SDK is not even asked to initialise.
  auto none = s.run(R"(
start: ServicesEmpty
ad_front: false
steps:
  - wait: 1
  - expect: {not: {exists: AdController}}
  - expect: {ads: {initialise_calls: 0}}
)");
  EXPECT_EQ(none.exit_code, 0) << none.message;
  // The first scene's own ad front is the only one.
  auto own = s.run(R"(
start: AdFrontFixture
steps:
  - wait: 1
)");
  ASSERT_EQ(own.exit_code, 0) << own.message;
  // The count, not mere existence, is what matters: a front added on top of the scene's own would
  // make it 2.
  EXPECT_EQ(s.engine().find_components<AdController>().size(), 1u);
}

// Fire time 0 is already past, so the first notification is delivered at once; 1e12 is far off, so
// the second stays scheduled. An expectation that names a channel counts on that channel alone:
// one scheduled on default_channel, none on channel_id. The second one is kept although its
// channel is not in the stored list.
TEST(ServicesScripts, NotificationsFromTheStoreComeDueOnTheRunsClock) {
  ScriptRun s;
  auto r = s.run(R"(
start: ServicesEmpty
ad_front: false
store:
  files:
    notifications.json: |
      {"permissions": {"android.permission.POST_NOTIFICATIONS": true},
       "channels": [{"id": "channel_id", "name": "Default Channel", "description": "Generic notifications", "group": "", "importance": 3}],
       "scheduled": [{"id": 1, "title": "hello", "text": "hello mirt", "small_icon": "", "large_icon": "", "channel": "channel_id", "fire_time": 0},
                     {"id": 2, "title": "later", "text": "much later", "small_icon": "default", "large_icon": "default", "channel": "default_channel", "fire_time": 1e12}]}
steps:
  - expect: {notifications: {delivered: 1, channel: channel_id, title: hello}, log: "Notification shown on channel_id: hello - hello mirt", within: 0.1}
  - expect: {notifications: {scheduled: 1, channel: default_channel, registered: channel_id, permission_granted: true}}
  - expect: {notifications: {scheduled: 0, channel: channel_id}}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;

  // Naming a channel without a count still demands a scheduled notification on it, so an empty
  // schedule fails.
  auto wrong = s.run(R"(
start: ServicesEmpty
ad_front: false
steps:
  - expect: {notifications: {channel: channel_id}}
)");
  EXPECT_EQ(wrong.exit_code, 1);
  EXPECT_NE(wrong.message.find("no notification scheduled on channel_id"), std::string::npos) << wrong.message;
}

TEST(ServicesScripts, ASeededRunGivesTheSameAdEventsTwice) {
  // The capital SEED is a placeholder that with_seed replaces; the key "seed" before it is not
  // matched, because find respects case. Fill and display failures are both probabilities strictly
  // between 0 and 1, so chance decides the events.
  const std::string script = R"(
start: AdFrontFixture
seed: SEED
ads: {fill: 0.5, display_failures: 0.3, latency: 0.25, ad_duration: 1}
steps:
  - wait: 3
  - call: {behaviour: AdController, op: showinters}
  - wait: 3
  - call: {behaviour: AdController, op: showrewared}
  - wait: 40
)";
  // Each call has a project, runner and engine of its own, so nothing carries over between the
  // seeds. The lines are returned as copies, since the engine's log goes with s.
  auto with_seed = [&](const std::string& seed) {
    ScriptRun s;
    std::string text = script;
    text.replace(text.find("SEED"), 4, seed);
    auto r = s.run(text);
    EXPECT_EQ(r.exit_code, 0) << r.message;
    return ad_front_lines(s.engine().log());
  };
  auto first = with_seed("7");
  auto again = with_seed("7");
  auto other = with_seed("8");
  // Two empty lists would be equal as well; demanding more than ten lines gives the comparison
  // something to compare. The third run, with another seed, shows that the events do depend on it.
  EXPECT_GT(first.size(), 10u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

// A replay's web requests (web: replay) wait for the script's answers: the
// chapter HUD's probe, made in frame 1, is answered in the frame after the
// web: step. Answers with no request waiting for them, and requests left
// without an answer, fail the run naming the frame.
TEST(ServicesScripts, AReplayAnswersWebRequestsFromTheScriptAlone) {
  {
    // The icon stands for the unanswered probe. It is still there directly after the web: step,
    // because the answer takes effect only when the next frame runs.
    ScriptRun s;
    auto r = s.run(R"(
start: game
web: replay
steps:
  - frames: 6
  - expect: {exists: "@IcoPresent"}
  - web: {request: 1, error: "Empty reply from server"}
  - expect: {exists: "@IcoPresent"}
  - frames: 1
  - expect: {not: {exists: "@IcoPresent"}}
)");
    EXPECT_EQ(r.exit_code, 0) << r.message;
    // The two counters differ on purpose: requests_made counts what the game asked for,
    // requests_sent what left for the network.
    EXPECT_EQ(s.hub().web().requests_sent(), 0) << "nothing went out";
    EXPECT_EQ(s.hub().web().requests_made(), 1);
  }
  struct Case {
    const char* steps;
    int exit_code;
    const char* message;
  };
  // Code 1 means that run and recording disagree, code 2 that the step is malformed. An answer
  // belongs to the frame about to run: after 2 + 1 frames the second answer is reported at frame
  // 4, and with no frames run yet it is frame 1. The ":5:" is the first step's line, as four lines
  // of settings precede the steps.
  const Case cases[] = {
      {"  - frames: 4\n", 1,
       "the replay ends at frame 4 with web request 1 (made in frame 1, GET https://www.example.com/) unanswered"},
      {"  - frames: 4\n  - web: {request: 1, waiting: true}\n", 0, ""},
      {"  - web: {request: 1, status: 200}\n  - frames: 4\n", 1,
       ":5: the replay drifts at frame 1: the recording answers web request 1 in this frame, but no request 1 was made "
       "(0 requests so far)"},
      {"  - frames: 2\n  - web: {request: 1, status: 200}\n  - frames: 1\n  - web: {request: 1, status: 200}\n", 1,
       "the replay drifts at frame 4: the recording answers web request 1 in this frame, but request 1 has its answer "
       "already"},
      {"  - frames: 2\n  - web: {request: 2, waiting: true}\n", 1, "no request 2 was made (1 request so far)"},
      {"  - frames: 2\n  - web: {request: 1}\n", 2, "expected one of status, error or waiting"},
      {"  - frames: 2\n  - web: {request: 1, status: 200, error: x}\n", 2, "expected one of status, error or waiting"},
      {"  - frames: 2\n  - web: {request: 0, status: 200}\n", 2, "web.request: expected a number from 1"},
      {"  - frames: 2\n  - web: {request: 1, status: 20.5}\n", 2, "web.status: expected a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    ScriptRun s;
    auto r = s.run(std::string("start: game\nweb: replay\nallow_errors: false\nsteps:\n") + c.steps);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.message;
    // For the row that succeeds the expected message is empty, and find("") matches anything, so
    // only its exit code is tested.
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
  }
  // Without web: replay the run sends real requests, and a web: step is an
  // error of the script; the setting takes only replay.
  ScriptRun s;
  // The device is offline so that this run without a replay does not reach the real network.
  auto live = s.run("start: game\ndevice: {online: false}\nsteps:\n  - frames: 2\n  - web: {request: 1, status: 200}\n");
  EXPECT_EQ(live.exit_code, 2);
  EXPECT_NE(live.message.find("needs the setting web: replay"), std::string::npos) << live.message;
  auto wrong = s.run("start: game\nweb: live\nsteps: []\n");
  EXPECT_EQ(wrong.exit_code, 2);
  EXPECT_NE(wrong.message.find("web: expected replay"), std::string::npos) << wrong.message;
}

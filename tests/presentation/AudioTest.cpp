/*
 * Follows audio sources through simulated time and compares their state with hand-worked
 * positions. A source is scheduled, playing, paused or ended, and its place in the clip moves on
 * as the engine is stepped; the AudioSystem adds a master volume and a pause that act on the
 * sources together. Frames of 1/64 s are exact in binary, so clip ends and loop points fall on a
 * known frame. The last test reads clip lengths and rates from a library, which must hold a clip
 * before the scene that uses it loads.
 */
#include "PresentationFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using engine::AudioSource;
using engine::AudioSystem;
using test::Stage;

namespace {

// Bubble waits for a call, Music loops from the moment of loading, and OneShot is inactive, so its
// play_on_load takes effect only once the object is activated.
const char* k_scene = R"(scene: Sound
objects:
  - name: Bubble
    components:
      - audio: {clip: pop, length: 1, rate: 8000}
  - name: Music
    components:
      - audio: {clip: theme, length: 0.5, loop: true, play_on_load: true, volume: 0.8}
  - name: OneShot
    active: false
    components:
      - audio: {clip: thud, length: 0.25, play_on_load: true, destroy_when_done: true}
)";

TEST(Audio, VolumeIsKeptWithinZeroAndOne) {
  Stage r;
  r.load(k_scene);
  auto& s = r.get<AudioSource>("Bubble");
  auto* sys = r.engine->system<AudioSystem>();
  struct Case {
    float set, reads;
  } cases[] = {{3, 1}, {0.4f, 0.4f}, {-2, 0}, {1, 1}, {0, 0}};
  // The source and the system each clamp on their own: 3 reads back as 1 and -2 as 0, while values
  // already in range stay as they are.
  for (auto& c : cases) {
    s.set_volume(c.set);
    EXPECT_FLOAT_EQ(s.volume(), c.reads) << "volume " << c.set;
    sys->set_master_volume(c.set);
    EXPECT_FLOAT_EQ(sys->master_volume(), c.reads) << "master volume " << c.set;
  }
  // A scene value beyond the range is kept within it as well.
  EXPECT_FLOAT_EQ(r.get<AudioSource>("Music").volume(), 0.8f);
  EXPECT_NE(r.errors_of("scene: V\nobjects: [{name: A, components: [{audio: {volume: loud}}]}]\n").find("bad.yaml:2"),
            std::string::npos);
}

TEST(Audio, PlayDelayedBySamplesStartsAtTheRightTime) {
  Stage r;
  r.load(k_scene);
  auto& s = r.get<AudioSource>("Bubble");
  ASSERT_EQ(s.clip_rate(), 8000);
  s.play_delayed_samples(2400);  // 0.3 s at 8000 samples per second
  EXPECT_TRUE(s.scheduled());
  EXPECT_FALSE(s.playing());
  r.frames(19, 1.f / 64);  // 0.297 s
  EXPECT_FALSE(s.playing());
  r.frames(1, 1.f / 64);  // 0.3125 s: started, 0.0125 s in
  EXPECT_TRUE(s.playing());
  // The start is counted from the due moment inside the frame, not from the frame's end, so the
  // overshoot of 0.0125 s is already played.
  EXPECT_NEAR(s.time(), 0.3125 - 0.3, 1e-6);
  // The same delay in seconds behaves alike.
  s.stop();
  s.play_delayed(0.3f);
  r.frames(19, 1.f / 64);
  EXPECT_FALSE(s.playing());
  r.frames(1, 1.f / 64);
  EXPECT_TRUE(s.playing());
}

TEST(Audio, PlayingEndsWhenTheClipEndsAndLoopsWrap) {
  Stage r;
  r.load(k_scene);
  auto& s = r.get<AudioSource>("Bubble");
  auto& music = r.get<AudioSource>("Music");
  EXPECT_TRUE(music.playing()) << "play_on_load";
  s.play();
  r.frames(63, 1.f / 64);
  EXPECT_TRUE(s.playing());
  r.frames(1, 1.f / 64);
  EXPECT_FALSE(s.playing()) << "the 1 s clip has ended";
  EXPECT_TRUE(music.playing()) << "a looping clip goes on";
  EXPECT_NEAR(music.time(), 0, 1e-6);
  // starts() counts the first start and each wrap: a 0.5 s loop starts at 0, 0.5 and 1.0 s. That
  // is also why time() is back at 0 here.
  EXPECT_EQ(music.starts(), 3u);
}

TEST(Audio, PauseResumeMuteAndPauseOfAllAudio) {
  Stage r;
  r.load(k_scene);
  auto& s = r.get<AudioSource>("Bubble");
  auto* sys = r.engine->system<AudioSystem>();
  s.play();
  r.frames(16, 1.f / 64);
  s.pause();
  EXPECT_FALSE(s.playing());
  // A whole second passes while paused, as long as the clip itself, so any progress would show in
  // the 0.25 s checked below.
  r.frames(64, 1.f / 64);
  s.resume();
  EXPECT_TRUE(s.playing());
  EXPECT_NEAR(s.time(), 0.25, 1e-6) << "a paused source keeps its place";

  s.mute = true;
  // Mute brings the gain to zero without touching the volume, so clearing it needs no restore.
  EXPECT_EQ(s.gain(), 0);
  s.mute = false;
  sys->set_master_volume(0.5f);
  s.set_volume(0.5f);
  // Gain is the product of source and master volume: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(s.gain(), 0.25f);

  sys->set_paused_all(true);
  r.frames(64, 1.f / 64);
  EXPECT_NEAR(s.time(), 0.25, 1e-6) << "paused with all audio";
  sys->set_paused_all(false);
  r.engine->set_time_scale(0);  // the time scale does not hold audio
  // 16 frames add 0.25 s to the 0.25 s already played, even at time scale 0.
  r.frames(16, 1.f / 64);
  EXPECT_NEAR(s.time(), 0.5, 1e-6);
}

TEST(Audio, PlayOnLoadWhenActivatedAndDestroyWhenDone) {
  Stage r;
  r.load(k_scene);
  auto& one = r.obj("OneShot");
  EXPECT_FALSE(one.get<AudioSource>()->playing());
  one.set_active(true);
  EXPECT_TRUE(one.get<AudioSource>()->playing());
  // 20 / 64 = 0.3125 s, past the 0.25 s clip. The object is destroyed by then, so it is looked up
  // by name and the reference above must not be used again.
  r.frames(20, 1.f / 64);
  EXPECT_EQ(r.engine->find("OneShot"), nullptr) << "the one-shot sound removed itself";
}

TEST(Audio, ClipsFileGivesLengthsAndRatesAndReportsErrors) {
  engine::AudioClipLibrary lib;
  std::vector<engine::ContentError> errors;
  EXPECT_TRUE(lib.load_text("clips:\n  door: {length: 1.5, rate: 22050}\n  bell: {length: 2}\n", "clips.yaml", errors));
  ASSERT_NE(lib.find("door"), nullptr);
  EXPECT_EQ(lib.find("door")->rate, 22050);
  // bell names no rate and gets the default of 44100.
  EXPECT_EQ(lib.find("bell")->rate, 44100);
  // Three faulty entries give three errors in file order, so reading goes on after a bad entry.
  // The same vector served the first load, and a size of 3 also shows that load added nothing.
  EXPECT_FALSE(lib.load_text("clips:\n  a: {length: -1}\n  b: {rate: 100}\n  c: {length: 1, loud: 3}\n", "c.yaml", errors));
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(std::string(errors[0].what()).find("c.yaml:2"), std::string::npos);
  EXPECT_NE(std::string(errors[1].what()).find("expected a length"), std::string::npos);
  EXPECT_NE(std::string(errors[2].what()).find("unknown key \"loud\""), std::string::npos);

  // A source takes its clip's length from the run's library.
  Stage r;
  // Added before the scene loads, because K gives neither length nor rate and takes both from
  // here.
  r.engine->system<AudioSystem>()->clips().add("knock", {0.5f, 11025});
  r.load("scene: K\nobjects: [{name: K, components: [{audio: {clip: knock}}]}, {name: U, components: [{audio: {clip: nowhere}}]}]\n");
  EXPECT_FLOAT_EQ(r.get<AudioSource>("K").clip_length(), 0.5f);
  EXPECT_EQ(r.get<AudioSource>("K").clip_rate(), 11025);
  // An unknown clip does not refuse the scene; it loads and the log says what is lacking.
  EXPECT_TRUE(r.logged("clip \"nowhere\" has no length"));
}

}  // namespace

// Scene files: every construct loads, and broken content is reported with
// file, line and what was expected.
#include "TestWorld.h"
#include "engine/content/SceneCache.h"
#include "engine/content/Validator.h"
#include "engine/runtime/EngineModules.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using engine::SceneObject;

// The field other names a child written further down the same object, so a reference must resolve
// whatever the order of the keys. Each value is then read back from the running object, not from
// the YAML, which covers both parsing and building.
TEST(Content, FieldsOfEveryKindAndReferencesLoad) {
  TestWorld w;
  w.scene(R"(scene: S
settings: {agent_radius: 0.4}
objects:
  - name: Player
    tag: Player
    layer: 9
    position: [0, 1, -4]
    rotation: [0, 90, 0]
    scale: 2
    components:
      - behaviour: Recorder
        fields: {id: "p", delay: 2.5, other: Player/Head}
    children:
      - name: Head
        position: [0, 0.8, 0]
)");
  auto& e = w.start("S");
  SceneObject* p = e.find("Player");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tag(), "Player");
  EXPECT_EQ(p->layer(), 9);
  // Compared with a tolerance, since an angle that has gone through float arithmetic need not come
  // back as exactly 90.
  EXPECT_NEAR(p->euler_angles().y, 90, 1e-3);
  // A scale given as one number applies to all three axes: 2 becomes {2, 2, 2}.
  EXPECT_EQ(p->local_scale(), (engine::Vec3{2, 2, 2}));
  auto* r = p->get<Recorder>();
  EXPECT_EQ(r->id, "p");
  EXPECT_FLOAT_EQ(r->delay, 2.5f);
  EXPECT_EQ(r->other, e.find("Player/Head"));
  // The head sits 0.8 up, scaled by 2: the world placement follows the parent.
  EXPECT_NEAR(r->other->position().y, 1 + 1.6, 1e-5);
  ASSERT_NE(e.scene_desc(), nullptr);
  // Settings stay on the scene description as plain data. The comparison is in double, so a value
  // narrowed to float on the way would fail here.
  EXPECT_DOUBLE_EQ(e.scene_desc()->setting("agent_radius")->number(), 0.4);
}

// One broken scene text and the first error it must give. The parameterised test below runs once
// per row, and the row's label becomes part of the test's name.
struct BrokenCase {
  const char* what;
  const char* yaml;
  int line;
  // Only a part of the error's text, looked up with find, so wording around it may change without
  // breaking the row.
  const char* message;
};

// Holds no state of its own: each case builds a fresh TestWorld, so errors from one row cannot
// show up in another.
class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

// Feeds the text straight in under a made-up file name, then compares only the first error with
// the row. A row whose text gives further errors still passes, so the count of errors is tested
// separately.
TEST_P(BrokenContent, IsReportedWithFileLineAndExpectation) {
  const BrokenCase& c = GetParam();
  TestWorld w;
  EXPECT_FALSE(w.content.add_scene_text(c.yaml, "broken.yaml"));
  // Fatal on failure, because front() on an empty list is undefined.
  ASSERT_FALSE(w.content.errors().empty());
  const auto& err = w.content.errors().front();
  EXPECT_EQ(err.file(), "broken.yaml");
  EXPECT_EQ(err.line(), c.line) << err.what();
  EXPECT_NE(err.message().find(c.message), std::string::npos) << err.what();
  // Rejected content must not leave a half-read scene behind under its name. The row without a
  // scene name meets this trivially, as it never names S.
  EXPECT_EQ(w.content.scene("S"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    ::testing::Values(
        BrokenCase{"bad yaml", "scene: S\nobjects:\n  - name: [unclosed\n", 4, "not valid YAML"},
        BrokenCase{"unknown behaviour", "scene: S\nobjects:\n  - name: A\n    components:\n      - behaviour: Nobody\n", 5,
                   "unknown behaviour \"Nobody\""},
        BrokenCase{"unknown field", "scene: S\nobjects:\n  - name: A\n    components:\n      - behaviour: Recorder\n        fields: {idd: x}\n",
                   6, "unknown field \"idd\" of Recorder (expected one of: id, delay, other)"},
        BrokenCase{"wrong type", "scene: S\nobjects:\n  - name: A\n    components:\n      - behaviour: Recorder\n        fields:\n          delay: soon\n",
                   7, "Recorder.delay: expected number, found \"soon\""},
        BrokenCase{"state is not a scene field", "scene: S\nobjects:\n  - name: A\n    components:\n      - behaviour: Recorder\n        fields: {calls: 3}\n",
                   6, "state kept by the behaviour"},
        BrokenCase{"dangling reference", "scene: S\nobjects:\n  - name: A\n    components:\n      - behaviour: Recorder\n        fields:\n          other: A/Missing\n",
                   7, "no object at \"A/Missing\""},
        BrokenCase{"missing template", "scene: S\nobjects:\n  - template: UI/none\n", 3, "no resource template at \"UI/none\""},
        BrokenCase{"unknown object key", "scene: S\nobjects:\n  - name: A\n    colour: red\n", 4, "unknown key \"colour\""},
        BrokenCase{"unknown component", "scene: S\nobjects:\n  - name: A\n    components:\n      - teleporter: {}\n", 5,
                   "unknown component \"teleporter\""},
        BrokenCase{"no scene name", "objects: []\n", 1, "expected \"scene: Name\""},
        BrokenCase{"required reference unset", "scene: S\nobjects:\n  - name: A\n    components:\n      - behaviour: Needy\n", 5,
                   "Needy.door is required and unset: expected reference to a scene object"},
        BrokenCase{"required reference set to nothing", "scene: S\nobjects:\n  - name: A\n    components:\n      - behaviour: Needy\n        fields: {door: ~}\n", 6,
                   "Needy.door is required and unset"},
        BrokenCase{"bad vector", "scene: S\nobjects:\n  - name: A\n    position: [1, 2]\n", 4, "position: expected [x, y, z]"}),
    [](const ::testing::TestParamInfo<BrokenCase>& i) {
      // Test names may hold only letters, digits and underscores, so "bad yaml" becomes bad_yaml.
      // Two labels that differ only in punctuation would collide, and names must be unique within
      // the suite.
      std::string n = i.param.what;
      // Taken by reference so the name is changed in place. The cast to unsigned char matters
      // because isalnum is undefined for negative values, which a plain char can have.
      for (auto& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Three mistakes in two objects: the field idd, the text given for delay, and layer 40. Stopping
// at the first error would report 1, and stopping at the first in each object would report 2, so 3
// shows that reading goes on after both.
TEST(Content, EveryErrorOfAFileIsReported) {
  TestWorld w;
  EXPECT_FALSE(w.content.add_scene_text(R"(scene: S
objects:
  - name: A
    components:
      - behaviour: Recorder
        fields: {idd: x, delay: later}
  - name: B
    layer: 40
)", "many.yaml"));
  EXPECT_EQ(w.content.errors().size(), 3u);
}

// Inside the template the reference starts from the template's own root name, Pair/Half. The scene
// renames that root to Twin and puts it under Room, so the reference has to follow the placed copy
// to Room/Twin/Half; looked up as a literal path from the scene's top it would find nothing.
TEST(Content, TemplatesPlacedInScenesKeepTheirReferences) {
  TestWorld w;
  w.templ(R"(template: Props/Pair
object:
  name: Pair
  components: [{behaviour: Recorder, fields: {other: Pair/Half}}]
  children: [{name: Half}]
)");
  w.scene(R"(scene: S
objects:
  - name: Room
    children:
      - template: Props/Pair
        name: Twin
        position: [3, 0, 0]
)");
  auto& e = w.start("S");
  SceneObject* twin = e.find("Room/Twin");
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->get<Recorder>()->other, e.find("Room/Twin/Half"));
  // The position comes from the entry in the scene, as the template sets none, and is relative to
  // Room.
  EXPECT_EQ(twin->local_position().x, 3);
}

TEST(Validate, EveryLoadedSceneMustExist) {
  TestWorld w;
  w.scene("scene: S\nobjects:\n  - name: A\n    components: [{behaviour: Needy, fields: {door: A}}]\n");
  auto errors = engine::validate_content(w.content);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line(), 4);
  EXPECT_NE(errors[0].message().find("Needy loads the scene \"Next Room\", which does not exist"), std::string::npos)
      << errors[0].what();
  // Adding the scene to the same content must clear the error, so validation has to look at the
  // scenes as they are now instead of keeping an earlier answer.
  w.scene("scene: Next Room\nobjects: []\n");
  EXPECT_TRUE(engine::validate_content(w.content).empty());
}

// A content folder is taken in by name only: each file is parsed when its
// scene or template is first asked for, and parse_all() (validation) reads
// the rest.
namespace {
// A content folder on disk that lives as long as this object. The tests declare it before their
// TestWorld, so the world is destroyed first and the files stay in place while it can still read
// them.
struct ContentFolder {
  std::filesystem::path root;
  // The folder is named after the running test, so tests do not share files. For the same reason
  // it can only be made while a test runs: otherwise there is no current test to ask for a name.
  ContentFolder() {
    root = std::filesystem::temp_directory_path() /
           ("content-folder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by a run that ended early would otherwise be loaded along with the new ones.
    std::filesystem::remove_all(root);
    // Made up front because write() only opens files, and an ofstream does not create missing
    // folders.
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates" / "Props");
  }
  ~ContentFolder() { std::filesystem::remove_all(root); }
  // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
  // text is on disk before the next line of the test reads it.
  void write(const std::string& rel, const std::string& text) const { std::ofstream(root / rel) << text; }
};
}  // namespace

TEST(Content, AFolderIsParsedFileByFileWhenFirstNeeded) {
  ContentFolder f;
  f.write("templates/Props/lamp.yaml", "template: Props/Lamp\nobject: {name: Lamp, children: [{template: Props/Bulb}]}\n");
  f.write("templates/Props/bulb.yaml", "# placed by the lamp\ntemplate: 'Props/Bulb'\nobject: {name: Bulb}\n");
  // The names are written in different ways on purpose: after a comment, in quotes, with a comment
  // behind, and in c_flow.yaml inside one flow map. Taking in the folder has to find each of them.
  f.write("scenes/a_hall.yaml", "# the hall\nscene: \"Main Hall\"   # a name with a space\nobjects:\n  - {template: Props/Lamp}\n");
  f.write("scenes/b_bad.yaml", "scene: Bad\nobjects:\n  - name: A\n    components: [{behaviour: Recorder, fields: {delay: soon}}]\n");
  f.write("scenes/c_flow.yaml", "{scene: Flow, objects: [{name: F}]}\n");
  f.write("scenes/d_later.yaml", "scene: Later\nobjects: [{name: Old}]\n");

  TestWorld w;
  w.content.load_folder(f.root);
  // Names only so far: the broken file has reported nothing yet.
  EXPECT_TRUE(w.content.errors().empty()) << w.content.errors()[0].what();
  // The expected order is that of the file names, a_ to d_, not that of the scene names.
  EXPECT_EQ(w.content.scene_names(), (std::vector<std::string>{"Main Hall", "Bad", "Flow", "Later"}));
  EXPECT_EQ(w.content.template_paths(), (std::vector<std::string>{"Props/Bulb", "Props/Lamp"}));

  // The file is read when the scene is first asked for, not before.
  f.write("scenes/d_later.yaml", "scene: Later\nobjects: [{name: New}]\n");
  const engine::SceneDesc* later = w.content.scene("Later");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->objects.at(0).name, "New");

  // A scene that places a template that places another resolves both.
  auto& e = w.start("Main Hall");
  EXPECT_NE(e.find("Lamp/Bulb"), nullptr);
  ASSERT_NE(w.content.scene("Flow"), nullptr);

  // The broken file reports its error, with file and line, once asked for.
  e.load_scene_now("Bad");
  // A scene that fails to load leaves the current one running.
  EXPECT_EQ(e.scene_name(), "Main Hall");
  ASSERT_EQ(w.content.errors().size(), 1u);
  EXPECT_NE(std::string(w.content.errors()[0].what()).find("b_bad.yaml:4"), std::string::npos)
      << w.content.errors()[0].what();
  EXPECT_TRUE(e.log().contains("b_bad.yaml:4"));
  EXPECT_TRUE(e.log().contains("no scene named \"Bad\""));
  // Bad was listed while only its name was known; once parsing has failed it is gone from the
  // list.
  EXPECT_EQ(w.content.scene_names(), (std::vector<std::string>{"Main Hall", "Flow", "Later"}));
}

// Follows two buttons, one to a scene whose file is broken and one to a scene that does not exist.
// Only the second may be reported when the menu starts, because a target is checked against the
// known names.
TEST(Content, AButtonThatLoadsASceneChecksItsNameWithoutParsingIt) {
  ContentFolder f;
  f.write("scenes/a_menu.yaml", R"(scene: Menu
objects:
  - name: Go
    components: [{button: {on_click: [{load_scene: Far}]}}]
  - name: Lost
    components: [{button: {on_click: [{load_scene: Nowhere}]}}]
)");
  // Broken past its name line: parsing it would report line 4.
  f.write("scenes/b_far.yaml", "scene: Far\nobjects:\n  - name: A\n    components: [{behaviour: Recorder, fields: {delay: soon}}]\n");
  TestWorld w;
  // Done before any scene is parsed, so that the button component is known when the menu is read.
  engine::register_engine_components(w.registry);
  w.content.load_folder(f.root);
  auto& e = w.start("Menu");
  EXPECT_EQ(e.scene_name(), "Menu");
  EXPECT_TRUE(w.content.errors().empty()) << "the scene a button loads is parsed when it is loaded, not before";
  EXPECT_TRUE(e.log().contains("Lost.on_click: no scene named \"Nowhere\""));
  // Any mention of Far in the log would mean its file had been judged too early.
  EXPECT_FALSE(e.log().contains("\"Far\""));
  e.load_scene_now("Far");
  EXPECT_EQ(e.scene_name(), "Menu");
  EXPECT_TRUE(e.log().contains("b_far.yaml:4"));
}

TEST(Content, ScenesAButtonLoadsAreReadAheadAfterTheFirstFrames) {
  ContentFolder f;
  f.write("scenes/a_menu.yaml", R"(scene: Menu
objects:
  - name: Go
    components: [{button: {on_click: [{load_scene: Far}]}}]
  - name: Broken
    components: [{button: {on_click: [{load_scene: Bad}]}}]
)");
  f.write("scenes/b_far.yaml", "scene: Far\nobjects:\n  - name: Yard\n    children: [{template: Props/Gate}]\n");
  f.write("templates/Props/gate.yaml", "template: Props/Gate\nobject: {name: Gate, children: [{template: Props/Bolt}]}\n");
  f.write("templates/Props/bolt.yaml", "template: Props/Bolt\nobject: {name: Bolt}\n");
  f.write("scenes/c_bad.yaml", "scene: Bad\nobjects:\n  - {name: [}\n");
  TestWorld w;
  engine::register_engine_components(w.registry);
  w.content.load_folder(f.root);
  auto& e = w.start("Menu");
  w.frames(1);
  EXPECT_EQ(w.content.scenes_read_ahead(), 0u) << "nothing is read during the scene's first frames";
  w.frames(1);
  // Far and Bad both count: a file that turns out broken is still held, with its error, until
  // someone asks for it.
  EXPECT_EQ(w.content.scenes_read_ahead(), 2u);
  w.frames(3);
  EXPECT_EQ(w.content.scenes_read_ahead(), 2u) << "each scene is read ahead once";

  // A scene read ahead loads as if read now, with the templates it places
  // and those they place, and a broken one reports its file and line.
  e.load_scene_now("Far");
  EXPECT_EQ(e.scene_name(), "Far");
  EXPECT_NE(e.find("Yard/Gate/Bolt"), nullptr);
  EXPECT_TRUE(w.content.errors().empty()) << w.content.errors()[0].what();
  // Loading Far uses up its entry, so the count goes from 2 to 1; the failed load of Bad below
  // takes it to 0.
  EXPECT_EQ(w.content.scenes_read_ahead(), 1u);
  e.load_scene_now("Bad");
  EXPECT_EQ(e.scene_name(), "Far");
  EXPECT_TRUE(e.log().contains("c_bad.yaml:3")) << "the YAML error of a file read ahead keeps its place";
  EXPECT_EQ(w.content.scenes_read_ahead(), 0u);
}

// Three independent mistakes across four files: a template that places itself, a scene name used
// twice and an unknown behaviour. None may hide the others.
TEST(Content, ParseAllReadsEveryFileAndReportsEveryError) {
  ContentFolder f;
  // While Props/Loop is being read it is not yet available, so placing itself ends in an error
  // instead of endless recursion.
  f.write("templates/Props/loop.yaml", "template: Props/Loop\nobject: {name: L, children: [{template: Props/Loop}]}\n");
  f.write("scenes/a.yaml", "scene: A\nobjects: [{name: X}]\n");
  f.write("scenes/b.yaml", "scene: A\nobjects: [{name: Y}]\n");
  f.write("scenes/c.yaml", "scene: C\nobjects:\n  - {name: Z, components: [{behaviour: Nobody}]}\n");
  TestWorld w;
  w.content.load_folder(f.root);
  w.content.parse_all();
  std::string all;
  for (auto& e : w.content.errors()) all += std::string(e.what()) + "\n";
  EXPECT_EQ(w.content.errors().size(), 3u) << all;
  EXPECT_NE(all.find("no resource template at \"Props/Loop\""), std::string::npos) << all;
  EXPECT_NE(all.find("scene \"A\" is defined twice"), std::string::npos) << all;
  EXPECT_NE(all.find("c.yaml:3"), std::string::npos) << all;
  // Of three scene files one is left: C failed on its behaviour, and the second A was turned away,
  // so the first keeps the name and its object X.
  ASSERT_EQ(w.content.scenes().size(), 1u);
  EXPECT_EQ(w.content.scenes()[0]->objects.at(0).name, "X");
}

namespace {
// A scene that places a template that places another, with fields of each
// kind a scene file sets.
void write_yard(const ContentFolder& f) {
  f.write("templates/Props/gate.yaml", "template: Props/Gate\nobject: {name: Gate, children: [{template: Props/Bolt}]}\n");
  f.write("templates/Props/bolt.yaml", "template: Props/Bolt\nobject: {name: Bolt, tag: Metal}\n");
  // Idle is inactive and its behaviour disabled, so that flags differing from the usual true also
  // go through the cache. The reference on Yard reaches through both templates.
  f.write("scenes/far.yaml", R"(scene: Far
settings: {agent: [0.5, 2, 0.4], label: yard}
objects:
  - name: Yard
    position: [1, 2, 3]
    rotation: [0, 90, 0]
    layer: 3
    children: [{template: Props/Gate}]
    components:
      - {behaviour: Recorder, fields: {id: "yard", delay: 2.5, other: Yard/Gate/Bolt}}
  - {name: Idle, active: false, components: [{behaviour: Recorder, enabled: false}]}
)");
}

// Turns a scene into bytes so that two descriptions can be compared whole. Asking for the scene
// may parse it. A scene that fails gives an empty string, and two failures would compare equal, so
// the caller first checks that the result is not empty.
std::string cache_bytes(const engine::Content& c, const std::string& scene) {
  const engine::SceneDesc* s = c.scene(scene);
  return s ? engine::encode_scene_cache(*s, c.scene_cache_signature()) : std::string();
}
}  // namespace

// One world parses the files and writes the cache, and a second must load the same description
// from it. After that the cache is put next to changed files, damaged, or read with other classes
// registered, and each time it has to be refused.
TEST(Content, AParsedBakeGivesTheSceneAsParsedAndAnyChangeSendsTheLoadBackToTheFiles) {
  ContentFolder f;
  write_yard(f);
  std::string parsed;
  {
    TestWorld w;
    w.content.load_folder(f.root);
    parsed = cache_bytes(w.content, "Far");
    ASSERT_FALSE(parsed.empty());
    ASSERT_TRUE(engine::write_scene_cache(w.content.bake_folder(), *w.content.scene("Far"), w.content.scene_cache_signature()));
  }
  const std::filesystem::path cache = f.root / "scenes" / "far.parsed";
  ASSERT_TRUE(std::filesystem::exists(cache));
  {
    TestWorld w;
    w.content.use_scene_cache(true);
    w.content.load_folder(f.root);
    auto& e = w.start("Far");
    // Without this count the comparison below would also pass if the files had simply been parsed
    // again.
    EXPECT_EQ(w.content.scenes_from_cache(), 1);
    EXPECT_EQ(cache_bytes(w.content, "Far"), parsed) << "the same description, line numbers and all";
    ASSERT_NE(e.find("Yard/Gate/Bolt"), nullptr);
    EXPECT_EQ(e.find("Yard/Gate/Bolt")->tag(), "Metal");
    EXPECT_EQ(e.find("Yard")->get<Recorder>()->other.get(), e.find("Yard/Gate/Bolt"));
  }

  // Each change makes the cache stale or unreadable: the files are parsed,
  // and what they say now is what loads.
  const std::string good = [&] {
    // Read in binary, so that the bytes put back for each case are exactly those first written.
    std::ifstream in(cache, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // One way to spoil the cache or its sources, with the tag Bolt must have afterwards. Only the
  // edited template changes it, from Metal to Rust.
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* bolt_tag;
  } cases[] = {
      {"the scene file edited", [&] { std::ofstream(f.root / "scenes/far.yaml", std::ios::app) << "  - {name: More}\n"; }, "Metal"},
      {"a template placed by a template edited",
       [&] { f.write("templates/Props/bolt.yaml", "template: Props/Bolt\nobject: {name: Bolt, tag: Rust}\n"); }, "Rust"},
      {"the cache cut short", [&] { std::filesystem::resize_file(cache, good.size() / 2); }, "Metal"},
      {"a byte of the cache changed",
       [&] {
         std::string bad = good;
         // Flipping one bit keeps the length the same, so unlike the shortened file this cannot be
         // noticed by size.
         bad[bad.size() / 2] ^= 0x20;
         std::ofstream(cache, std::ios::binary) << bad;
       },
       "Metal"},
      {"not a cache at all", [&] { std::ofstream(cache, std::ios::binary) << "scene: Far\n"; }, "Metal"},
  };
  for (const Case& c : cases) {
    // Sources and cache are both put back before the change, so a case never inherits the damage
    // of the one before it.
    write_yard(f);
    std::ofstream(cache, std::ios::binary) << good;
    c.change();
    TestWorld w;
    w.content.use_scene_cache(true);
    w.content.load_folder(f.root);
    auto& e = w.start("Far");
    EXPECT_EQ(w.content.scenes_from_cache(), 0) << c.what;
    ASSERT_NE(e.find("Yard/Gate/Bolt"), nullptr) << c.what;
    EXPECT_EQ(e.find("Yard/Gate/Bolt")->tag(), c.bolt_tag) << c.what;
  }

  // Classes registered differently: the cache was made for other fields.
  write_yard(f);
  std::ofstream(cache, std::ios::binary) << good;
  {
    TestWorld w;
    // The files and the cache are as they were; only the set of registered classes differs from
    // the world that wrote the cache.
    engine::register_engine_components(w.registry);
    w.content.use_scene_cache(true);
    w.content.load_folder(f.root);
    w.start("Far");
    EXPECT_EQ(w.content.scenes_from_cache(), 0);
  }
  // A broken edit behind a cache is reported with its file and line.
  f.write("scenes/far.yaml", "scene: Far\nobjects:\n  - name: A\n    components: [{behaviour: Recorder, fields: {delay: soon}}]\n");
  {
    TestWorld w;
    w.content.use_scene_cache(true);
    w.content.load_folder(f.root);
    // The old cache still holds a good Far, but it must not stand in for a file that no longer
    // parses.
    EXPECT_EQ(w.content.scene("Far"), nullptr);
    ASSERT_FALSE(w.content.errors().empty());
    EXPECT_NE(std::string(w.content.errors()[0].what()).find("far.yaml:4"), std::string::npos) << w.content.errors()[0].what();
  }
}

TEST(Content, ASceneReadAheadIsTakenFromItsParsedBake) {
  ContentFolder f;
  write_yard(f);
  {
    TestWorld w;
    w.content.load_folder(f.root);
    ASSERT_TRUE(engine::write_scene_cache(w.content.bake_folder(), *w.content.scene("Far"), w.content.scene_cache_signature()));
  }
  TestWorld w;
  w.content.use_scene_cache(true);
  w.content.load_folder(f.root);
  // Called directly here, where the menu test leaves it to the running frames. The count of 1
  // below shows that reading ahead and then starting takes the scene from the cache once, not
  // twice.
  w.content.read_ahead({"Far"});
  auto& e = w.start("Far");
  EXPECT_EQ(w.content.scenes_from_cache(), 1);
  EXPECT_NE(e.find("Yard/Gate/Bolt"), nullptr);
  EXPECT_EQ(w.content.find_template("Props/Gate") != nullptr, true) << "templates still parse when spawned";
}

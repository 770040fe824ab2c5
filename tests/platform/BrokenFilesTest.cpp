// Damaged files on disk: every reader answers "missing" or "unreadable", never
// crashes, never changes the file, and the first write afterwards keeps a copy.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/LogSink.h"
#include "platform/fs/AtomicFile.h"
#include "platform/notify/NotificationService.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/savefile/SaveFileLibrary.h"

using namespace platform;

namespace {

// One way to spoil a file. The two flags tell the test what a later write must achieve, since a
// folder cannot be replaced and neither a folder nor a pipe has bytes to keep.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    bool replaceable = true;  // a write may put a document in its place (not over a folder)
    bool keeps_copy = true;   // the damaged bytes are kept as "<file>.broken"
};

void write_raw(const std::filesystem::path& p, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are on disk before a reader opens the path.
    std::ofstream(p, std::ios::binary) << bytes;
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"truncated", [](const auto& p) { write_raw(p, "{\"QualityLevel\": {\"int\": 2}, \"Level\": 1, \"sched"); }},
        {"garbage", [](const auto& p) { write_raw(p, std::string("\x00\xff\xfe\x01 not json \x80", 16)); }},
        {"wrong top-level type", [](const auto& p) { write_raw(p, "[1, 2, 3]"); }},
        {"number only", [](const auto& p) { write_raw(p, "42"); }},
        {"empty", [](const auto& p) { write_raw(p, ""); }},
        {"folder in its place", [](const auto& p) { std::filesystem::create_directories(p / "inside"); }, false, false},
        // Opening a pipe for reading would wait for a writer forever; it must be refused at once.
        {"named pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, true, false},
    };
    return all;
}

// What is at the path, to show that a read changed nothing.
std::string snapshot(const std::filesystem::path& p) {
    // Folders and pipes get their own marks first, because read_file() refuses both as "not a
    // regular file" and the snapshots could not tell one from the other.
    if (std::filesystem::is_directory(p)) return "<folder>";
    if (std::filesystem::is_fifo(p)) return "<pipe>";
    ReadResult r = read_file(p);
    return r.ok() ? r.text : "<" + r.error + ">";
}

// Each service: read the damaged file, say whether it was answered as absent or
// unreadable; then write once.
struct Service {
    const char* name;
    std::function<bool(const std::filesystem::path&, const LogSink&)> read_finds_nothing;
    std::function<bool(const std::filesystem::path&, const LogSink&)> write;
};

const std::vector<Service>& services() {
    static const std::vector<Service> all = {
        {"prefs",
         [](const auto& p, const LogSink& log) {
             PrefsStore prefs(p, log);
             // Finding no values is not enough: a missing file would give that too. The error text
             // is what shows that the damage was noticed.
             return !prefs.get_int("QualityLevel") && prefs.keys().empty() && !prefs.load_error().empty();
         },
         [](const auto& p, const LogSink& log) {
             PrefsStore prefs(p, log);
             prefs.set_int("QualityLevel", 1);
             return prefs.save();
         }},
        {"savefile",
         [](const auto& p, const LogSink& log) {
             // The library is opened on a folder and takes documents by name, so the path is split
             // into its parent and its file name.
             SaveFileLibrary lib(p.parent_path(), log);
             std::string error;
             auto doc = lib.open_read(p.filename().string(), &error);
             return !doc && !error.empty();
         },
         [](const auto& p, const LogSink& log) {
             SaveFileLibrary lib(p.parent_path(), log);
             auto doc = lib.open_write(p.filename().string());
             // The truncated file holds "Level" before the point where it breaks off. Finding the
             // key here would mean that half of a damaged document had been taken over as the
             // start of the new one.
             if (!doc || doc->has("Level")) return false;
             doc->write("Level", 1);
             return doc->commit();
         }},
        {"notifications",
         [](const auto& p, const LogSink& log) {
             NotificationService n(p, {}, [] { return 0.0; }, log);
             return n.scheduled().empty() && n.channels().empty() && !n.load_error().empty();
         },
         [](const auto& p, const LogSink& log) {
             NotificationService n(p, {}, [] { return 0.0; }, log);
             // There is no separate save step: registering the channel must itself write the file,
             // which the test confirms by reading it back through a new service.
             n.register_channel({"channel_id", "Default Channel", "Generic notifications", "", NotificationImportance::Default});
             return n.last_error().empty();
         }},
    };
    return all;
}

}  // namespace

TEST(BrokenFiles, ReadsAnswerUnreadableAndLeaveTheFileAlone) {
    for (const Service& service : services()) {
        for (const Damage& damage : damages()) {
            SCOPED_TRACE(std::string(service.name) + ", " + damage.name);
            // A new folder for each pair of service and damage, so no file or ".broken" copy is
            // left over from the pair before.
            TempDir dir;
            const auto path = dir / "save.txt";
            damage.make(path);
            const std::string before = snapshot(path);
            std::vector<std::string> log;
            LogSink sink = [&](std::string_view line) { log.emplace_back(line); };
            EXPECT_TRUE(service.read_finds_nothing(path, sink));
            EXPECT_TRUE(service.read_finds_nothing(path, sink));  // reading twice: still there, still the same
            EXPECT_EQ(snapshot(path), before);
            // A developer learns of the damage, with the file's name.
            ASSERT_FALSE(log.empty());
            EXPECT_NE(log.front().find("save.txt"), std::string::npos) << log.front();

            const bool wrote = service.write(path, sink);
            const auto copy = std::filesystem::path(path.string() + ".broken");
            if (!damage.replaceable) {
                // A write cannot replace a folder; it fails and the folder stays.
                EXPECT_FALSE(wrote);
                EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
            } else {
                EXPECT_TRUE(wrote);
                // The same reader now has to find the stored value with a new object, so the write
                // reached the disk.
                EXPECT_FALSE(service.read_finds_nothing(path, sink));
            }
            // The copy is compared with the snapshot taken before the reads, which shows that
            // neither reading nor replacing altered the damaged bytes.
            if (damage.keeps_copy) EXPECT_EQ(snapshot(copy), before);  // the damaged bytes are kept beside it
            else EXPECT_FALSE(std::filesystem::exists(copy));
        }
    }
}

TEST(BrokenFiles, WrongValueTypesReadAsAbsentKeys) {
    TempDir dir;
    write_raw(dir / "prefs.json",
              R"({"QualityLevel": {"int": "high"}, "AudioVolume": {"float": 50}, "Big": {"int": 1e20},
                  "Two": {"int": 1, "float": 2}, "ShowFps": "True"})");
    PrefsStore prefs(dir / "prefs.json", [](std::string_view) {});
    EXPECT_FALSE(prefs.get_int("QualityLevel").has_value());
    // 1e20 is a valid JSON number but lies beyond even a 64-bit integer, whose largest value is
    // about 9.2e18. It must read as absent, not as a wrapped or clipped value.
    EXPECT_FALSE(prefs.get_int("Big").has_value());
    // An entry with two types is ambiguous, so neither value is chosen and the key counts as
    // absent.
    EXPECT_FALSE(prefs.has_key("Two"));
    EXPECT_FALSE(prefs.get_string("ShowFps").has_value());
    // 50 is written without a decimal point and still reads as a float.
    EXPECT_EQ(prefs.get_float("AudioVolume"), 50.0f);  // the good entry is still read
    EXPECT_NE(prefs.load_error().find("QualityLevel"), std::string::npos);

    write_raw(dir / "save.txt", R"({"Sensitivity": 0.4, "Level": {"deep": 1}, "Achievement1": [1], "A2": null, "A3": true})");
    // The library is a temporary that ends with this statement, so the document must stay readable
    // without it.
    auto doc = SaveFileLibrary(dir.path(), [](std::string_view) {}).open_read("save.txt");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->read_text("Sensitivity"), "0.4");
    // A number can be read as text, as 0.4 above, but an object, an array, null and a boolean
    // cannot.
    for (const char* key : {"Level", "Achievement1", "A2", "A3"}) EXPECT_FALSE(doc->read_text(key).has_value()) << key;

    write_raw(dir / "n.json", R"({"scheduled": [{"id": 1, "title": 5}], "channels": "x", "permissions": {"p": 1}})");
    NotificationService n(dir / "n.json", {}, [] { return 0.0; }, [](std::string_view) {});
    EXPECT_TRUE(n.scheduled().empty());
    // The stored 1 is not the boolean true, so it must not count as a granted permission.
    EXPECT_FALSE(n.permission_granted("p"));
    EXPECT_FALSE(n.load_error().empty());
}

TEST(BrokenFiles, FileWithoutReadPermissionIsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file; permissions cannot be tested as root";
    TempDir dir;
    write_raw(dir / "save.txt", R"({"Level": 1})");
    ::chmod((dir / "save.txt").c_str(), 0);
    SaveFileLibrary lib(dir.path());
    // Existence can be told without opening the file, so exists() is true although open_read()
    // fails. Callers can thus tell a locked save from a missing one.
    EXPECT_TRUE(lib.exists("save.txt"));
    std::string error;
    EXPECT_FALSE(lib.open_read("save.txt", &error).has_value());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    PrefsStore prefs(dir / "save.txt");
    EXPECT_FALSE(prefs.load_error().empty());
}

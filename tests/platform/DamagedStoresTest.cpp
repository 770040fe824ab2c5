// Every store (settings, save documents, notifications) over every kind of
// damage a file can take: the store opens without throwing, the player's valid
// values survive, the damaged original is kept aside or left untouched, and
// nothing outside the data folder changes, also through links planted at the
// document or at its side files.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/LogSink.h"
#include "platform/fs/AtomicFile.h"
#include "platform/notify/NotificationService.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/savefile/SaveFileLibrary.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the next step
// finds the bytes on disk. The length comes from the string, which lets NUL bytes through. Opening
// follows a link at `p`.
void write_raw(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// What is at a path, without following a link there.
std::string snapshot(const fs::path& p) {
    std::error_code ec;
    // With status() a link would report its target, and a link to a missing target would look like
    // nothing there.
    auto st = fs::symlink_status(p, ec);
    if (ec || st.type() == fs::file_type::not_found) return "<none>";
    // The link's own text stands for it, so a link replaced by a file with the target's very
    // contents still counts as a change.
    if (st.type() == fs::file_type::symlink) return "<link to " + fs::read_symlink(p, ec).string() + ">";
    if (st.type() == fs::file_type::directory) return "<folder>";
    // Answered before the open below: opening a pipe for reading blocks until some process opens
    // it for writing.
    if (st.type() == fs::file_type::fifo) return "<pipe>";
    // A file that cannot be opened gives an empty string here, the same as an empty file.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below a folder with its contents.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> out;
    // Full paths are the keys, so an entry added, removed or altered makes two trees differ. The
    // iterator does not descend into linked folders by default.
    for (auto& e : fs::recursive_directory_iterator(root)) out[e.path().string()] = snapshot(e.path());
    return out;
}

// One row per store, so that the test body can treat them alike. Each callback builds its own
// store object from the path, so every call loads what is on disk at that moment.
struct Store {
    const char* name;
    const char* file;
    // A valid document holding the player's value, plus `extra` members.
    std::function<std::string(const std::string& extra)> doc;
    const char* bad_number;  // a member whose number no double holds
    std::function<bool(const fs::path&, const LogSink&)> has_value;  // the player's value reads back
    std::function<bool(const fs::path&, const LogSink&)> write;      // one change, saved; true when written
    // Takes no sink: the rows pass one that drops its lines, so this check adds nothing to the log
    // under test.
    std::function<bool(const fs::path&)> holds_write;                // the change is in the file now
};

std::string join(const std::string& head, const std::string& extra) {
    // With head "Keep": 7 and no extra the result is {"Keep": 7}; with extra "Bad": 1e400 it is
    // {"Keep": 7, "Bad": 1e400}. The comma appears only when there is a second part.
    return "{" + head + (extra.empty() ? "" : ", " + extra) + "}";
}

const std::vector<Store>& stores() {
    static const std::vector<Store> all = {
        {"settings", "prefs.json", [](const std::string& x) { return join(R"("Keep": {"int": 7})", x); },
         R"("Bad": {"float": 1e400})",
         [](const fs::path& p, const LogSink& log) { return PrefsStore(p, log).get_int("Keep") == 7; },
         [](const fs::path& p, const LogSink& log) {
             PrefsStore prefs(p, log);
             // A key other than "Keep", so the new value and the player's old one can be checked
             // apart from each other.
             prefs.set_int("Level", 1);
             return prefs.save();
         },
         [](const fs::path& p) { return PrefsStore(p, [](std::string_view) {}).get_int("Level") == 1; }},
        {"save document", "save.txt", [](const std::string& x) { return join(R"("Keep": 7)", x); },
         R"("Bad": 1e400)",
         [](const fs::path& p, const LogSink& log) {
             // The library takes a folder and a document name, so the path is split; joined again
             // they give the file that was damaged.
             auto doc = SaveFileLibrary(p.parent_path(), log).open_read(p.filename().string());
             return doc && doc->read_text("Keep") == "7";
         },
         [](const fs::path& p, const LogSink& log) {
             auto doc = SaveFileLibrary(p.parent_path(), log).open_write(p.filename().string());
             // A document that cannot be opened for writing counts as "not written", the answer
             // After::Untouched expects, and not as a crash on a null document.
             if (!doc) return false;
             doc->write("Level", 1);
             return doc->commit();
         },
         [](const fs::path& p) {
             auto doc = SaveFileLibrary(p.parent_path(), [](std::string_view) {}).open_read(p.filename().string());
             return doc && doc->read_text("Level") == "1";
         }},
        {"notifications", "notifications.json",
         [](const std::string& x) { return join(R"("permissions": {"Keep": true})", x); },
         R"("scheduled": [{"id": 1, "title": "t", "text": "x", "small_icon": "", "large_icon": "", "channel": "c", "fire_time": 1e400}])",
         [](const fs::path& p, const LogSink& log) {
             return NotificationService(p, {}, [] { return 0.0; }, log).permission_granted("Keep");
         },
         [](const fs::path& p, const LogSink& log) {
             NotificationService n(p, {}, [] { return 0.0; }, log);
             // There is no save call in this row: registering the channel is the change, and the
             // error text asked for right after it tells whether storing it failed.
             n.register_channel({"c", "Default", "Generic", "", NotificationImportance::Default});
             return n.last_error().empty();
         },
         [](const fs::path& p) { return NotificationService(p, {}, [] { return 0.0; }, [](std::string_view) {}).channel("c"); }},
    };
    return all;
}

// What the first write after the damage must lead to; the switch in the test turns each value into
// its checks.
enum class After {
    Aside,      // written; the damaged bytes are in "<file>.broken"
    Untouched,  // not written; the damaged file stays as it was
    Replaced,   // written; there were no bytes to keep (a pipe) or nothing was damaged
};

struct Damage {
    const char* name;
    // Makes the damage at `file`, with a folder `outside` the data folder at hand.
    std::function<void(const fs::path& file, const Store&, const fs::path& outside)> make;
    After after;
    // Checked both ways: where this is false, the value must not read back.
    bool value_survives = false;  // the player's value is still read
    // False only skips the check; it does not demand an empty log.
    bool logged = true;           // a log line names the file
    bool needs_non_root = false;  // root reads every file, whatever its mode
};

const std::vector<Damage>& damages() {
    auto link_side = [](const char* suffix) {
        // The suffix is captured by value because the returned function is kept in the static
        // table and runs long after link_side has returned.
        return [suffix](const fs::path& p, const Store& s, const fs::path& outside) {
            write_raw(p, s.doc(""));
            fs::create_symlink(outside / "victim", fs::path(p.string() + suffix));
        };
    };
    // "truncated" cuts three characters: {"Keep": 7} becomes {"Keep": and no longer parses. "huge"
    // is a valid document followed by max_document_bytes spaces, so only its size is wrong. The
    // explicit lengths, such as 10 for the string with a NUL, keep the bytes after the NUL, where
    // a plain literal would end.
    static const std::vector<Damage> all = {
        {"empty", [](auto& p, auto&, auto&) { write_raw(p, ""); }, After::Aside},
        {"truncated", [](auto& p, auto& s, auto&) { auto d = s.doc(""); write_raw(p, d.substr(0, d.size() - 3)); }, After::Aside},
        {"binary", [](auto& p, auto&, auto&) { write_raw(p, std::string("\x00\xff\xfe\x01 not json \x80", 16)); }, After::Aside},
        {"wrong top-level type", [](auto& p, auto&, auto&) { write_raw(p, "[1, 2, 3]"); }, After::Aside},
        {"NUL byte in a string", [](auto& p, auto& s, auto&) { write_raw(p, s.doc(std::string("\"x\": \"a\0b\"", 10))); }, After::Aside},
        {"invalid UTF-8", [](auto& p, auto& s, auto&) { write_raw(p, s.doc("\"x\": \"\xc3\x28\"")); }, After::Aside},
        {"deep nesting", [](auto& p, auto& s, auto&) { write_raw(p, s.doc("\"x\": " + std::string(200000, '[') + std::string(200000, ']'))); }, After::Aside},
        {"huge", [](auto& p, auto& s, auto&) { write_raw(p, s.doc("") + std::string(max_document_bytes, ' ')); }, After::Aside},
        {"number out of range", [](auto& p, auto& s, auto&) { write_raw(p, s.doc(s.bad_number)); }, After::Aside, true},
        {"folder in its place", [](auto& p, auto&, auto&) { fs::create_directories(p / "inside"); }, After::Untouched},
        {"named pipe", [](auto& p, auto&, auto&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, After::Replaced},
        {"unreadable", [](auto& p, auto& s, auto&) { write_raw(p, s.doc("")); ::chmod(p.c_str(), 0); }, After::Untouched, false, true, true},
        // The copy cannot be made (a folder holds its name): the damaged file must stay.
        {"copy cannot be kept", [](auto& p, auto&, auto&) { write_raw(p, "{"); fs::create_directories(p.string() + ".broken/x"); }, After::Untouched},
        {"link to a file outside", [](auto& p, auto& s, auto& outside) {
             // The victim gets a valid document, so the value can be read through the link; the
             // later write must then replace the link and leave these bytes alone.
             write_raw(outside / "victim", s.doc(""));
             fs::create_symlink(outside / "victim", p);
         }, After::Replaced, true, false},
        {"link at the temporary file", link_side(".tmp"), After::Replaced, true, false},
        {"link at the copy", [](auto& p, auto&, auto& outside) {
             write_raw(p, "{ damaged");
             // The copy is later compared by snapshot(), which shows a link as a link, so a copy
             // written through this one fails the check.
             fs::create_symlink(outside / "victim", fs::path(p.string() + ".broken"));
         }, After::Aside},
        {"link at the copy's temporary file", [](auto& p, auto&, auto& outside) {
             write_raw(p, "{ damaged");
             fs::create_symlink(outside / "victim", fs::path(p.string() + ".broken.tmp"));
         }, After::Aside},
    };
    return all;
}

}  // namespace

TEST(DamagedStores, EveryStoreStartsKeepsValuesAndTheOriginalAndStaysInItsFolder) {
    const bool root = ::geteuid() == 0;
    for (const Store& store : stores()) {
        for (const Damage& damage : damages()) {
            if (damage.needs_non_root && root) continue;  // shown by the run of this suite as a user
            SCOPED_TRACE(std::string(store.name) + ", " + damage.name);
            // A new folder for each pair of store and damage, so no copy or side file of an
            // earlier pair can satisfy a check.
            TempDir dir;
            const fs::path data = dir / "data", outside = dir / "outside";
            fs::create_directories(data);
            fs::create_directories(outside);
            write_raw(outside / "victim", "not the game's file");
            const fs::path file = data / store.file;
            damage.make(file, store, outside);
            // Taken after the damage is made, because some rows rewrite the victim themselves;
            // from here on nothing outside may change.
            const auto outside_before = tree(outside);
            const std::string before = snapshot(file);
            // Only the folder is resolved. Resolving the whole path would follow a link at the
            // document and lose sight of the link.
            const std::string before_bytes = snapshot(fs::canonical(file.parent_path()) / file.filename());

            std::vector<std::string> log;
            // Each line is copied into a string of its own, since a view need not outlive the
            // call.
            LogSink sink = [&](std::string_view line) { log.emplace_back(line); };
            bool survives = false;
            ASSERT_NO_THROW(survives = store.has_value(file, sink));
            EXPECT_EQ(survives, damage.value_survives);
            EXPECT_EQ(snapshot(file), before);  // reading changes nothing
            if (damage.logged) {
                ASSERT_FALSE(log.empty());
                // Only the read has run so far, so the first line comes from loading the damaged
                // file.
                EXPECT_NE(log.front().find(store.file), std::string::npos) << log.front();
            }

            bool wrote = false;
            // A second store object loads the damaged file afresh, then changes and saves it,
            // logging to the same list.
            ASSERT_NO_THROW(wrote = store.write(file, sink));
            const fs::path copy = file.string() + ".broken";
            switch (damage.after) {
                case After::Aside:
                    EXPECT_TRUE(wrote);
                    EXPECT_TRUE(store.holds_write(file));
                    EXPECT_EQ(snapshot(copy), before_bytes);
                    break;
                case After::Untouched:
                    EXPECT_FALSE(wrote);
                    EXPECT_EQ(snapshot(file), before);
                    // The wording of the last line is asked for only where a file is in the way,
                    // not a folder.
                    if (!fs::is_directory(file)) {
                        ASSERT_FALSE(log.empty());
                        EXPECT_NE(log.back().find("left as it is"), std::string::npos) << log.back();
                    }
                    break;
                case After::Replaced:
                    EXPECT_TRUE(wrote);
                    EXPECT_TRUE(store.holds_write(file));
                    // The status of the path itself is asked for: a link left in place would
                    // otherwise pass as the regular file it points to.
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
                    // The pipe held no value to keep. In the link rows the write must carry "Keep"
                    // over next to its own change.
                    if (damage.value_survives) {
                        EXPECT_TRUE(store.has_value(file, sink));
                    }
                    break;
            }
            // Catches a write through a planted link as well as a new file left beside the victim.
            EXPECT_EQ(tree(outside), outside_before);
            // symlink_status again, so that a planted link still standing at a side name counts as
            // a leftover even if its target is gone.
            for (const char* side : {".tmp", ".broken.tmp"}) EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + side))) << side;
        }
    }
}

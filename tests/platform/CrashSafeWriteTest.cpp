// Kills a process that keeps rewriting documents at random moments, then
// checks that every document on disk is whole: the old version or the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/fs/AtomicFile.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/savefile/SaveFileLibrary.h"

using namespace platform;

namespace {

// Version `gen` of a document: a large filler whose letter depends on the
// version, so a mix of two versions is caught even when both parse.
std::string filler(long gen) { return std::string(48 * 1024, static_cast<char>('a' + gen % 26)); }

void write_both(SaveFileLibrary& lib, PrefsStore& prefs, long gen) {
    auto doc = lib.open_write("save.txt");
    doc->write("gen", static_cast<int>(gen));
    doc->write("pad", filler(gen));
    doc->commit();
    prefs.set_int("gen", static_cast<int>(gen));
    prefs.set_string("pad", filler(gen));
    prefs.save();
}

// Tells the parent through `ready_fd` that it runs, then rewrites both documents until killed.
[[noreturn]] void keep_writing(const std::filesystem::path& folder, long gen, int ready_fd) {
    SaveFileLibrary lib(folder);
    PrefsStore prefs(folder / PrefsStore::file_name);
    const char go = 1;
    if (::write(ready_fd, &go, 1) != 1) ::_exit(3);
    for (;; ++gen) write_both(lib, prefs, gen);
}

// The version held by each document, or -1 when one is damaged.
long saved_gen(const std::filesystem::path& folder) {
    auto doc = SaveFileLibrary(folder).open_read("save.txt");
    if (!doc) return -1;
    auto gen = doc->read_text("gen");
    auto pad = doc->read_text("pad");
    if (!gen || !pad || *pad != filler(std::stol(*gen))) return -1;
    return std::stol(*gen);
}

long prefs_gen(const std::filesystem::path& folder) {
    PrefsStore prefs(folder / PrefsStore::file_name);
    auto gen = prefs.get_int("gen");
    auto pad = prefs.get_string("pad");
    if (!prefs.load_error().empty() || !gen || !pad || *pad != filler(*gen)) return -1;
    return *gen;
}

}  // namespace

TEST(CrashSafeWrite, KilledWritersNeverLeaveAPartialDocument) {
    TempDir dir;
    const auto folder = dir.path();
    {
        auto doc = SaveFileLibrary(folder).open_write("save.txt");
        doc->write("gen", 0);
        doc->write("pad", filler(0));
        ASSERT_TRUE(doc->commit());
        PrefsStore prefs(folder / PrefsStore::file_name);
        prefs.set_int("gen", 0);
        prefs.set_string("pad", filler(0));
        ASSERT_TRUE(prefs.save());
    }
    // Kill moments spread over about two write cycles of this build and disk,
    // so they fall between writes and inside them alike, sanitizers or not.
    long cycle_us = 0;
    {
        SaveFileLibrary lib(folder);
        PrefsStore prefs(folder / PrefsStore::file_name);
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) write_both(lib, prefs, 0);
        cycle_us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() / 5;
    }
    std::mt19937 rng(20261229);
    std::uniform_int_distribution<long> delay_us(0, std::clamp(2 * cycle_us, 500L, 30'000L));
    long last_save = 0, last_prefs = 0;
    int kills = 0, advanced = 0, killed_mid_write = 0;
    for (int round = 0; round < 200; ++round) {
        const long start = std::max(last_save, last_prefs) + 1;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) keep_writing(folder, start, ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(static_cast<useconds_t>(delay_us(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;
        if (std::filesystem::exists(folder / "save.txt.tmp") || std::filesystem::exists(folder / "prefs.json.tmp"))
            ++killed_mid_write;

        const long save = saved_gen(folder);
        const long pref = prefs_gen(folder);
        ASSERT_GE(save, 0) << "save.txt damaged after kill " << round;
        ASSERT_GE(pref, 0) << "prefs.json damaged after kill " << round;
        // Old or new, never older than what was already on disk.
        ASSERT_GE(save, last_save);
        ASSERT_GE(pref, last_prefs);
        if (save > last_save || pref > last_prefs) ++advanced;
        last_save = save;
        last_prefs = pref;
    }
    EXPECT_EQ(kills, 200);
    // The kills must have landed both between writes and inside them.
    EXPECT_GT(advanced, 0);
    EXPECT_GT(killed_mid_write, 0);
    RecordProperty("advanced", advanced);
    RecordProperty("killed_mid_write", killed_mid_write);
    std::cout << "write cycle " << cycle_us << " us, kills " << kills << ", documents advanced in " << advanced << ", killed during a write "
              << killed_mid_write << "\n";
}

// Scratch folders of a process (PREFIX-<pid>-XXXXXX): those of processes
// that are gone are removed at the next start, and nothing else is: not a
// live process's, not another name, not a link, not another user's; a tree
// is removed without following the links in it. An interrupted process
// removes its own before it dies by the signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/fs/ScratchFolder.h"
#include "tests/platform/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The pid of a process that has ended (and been collected).
pid_t dead_pid() {
    // The wait below matters: until it is collected, an ended child stays in the process table and
    // its pid still looks alive to kill with signal 0.
    const pid_t pid = ::fork();
    // _exit skips the exit handlers and stdio buffers copied from the parent, so the child cannot
    // print or clean up on its behalf.
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

TEST(ScratchFolder, MadeFreshWithThePidInItsName) {
    TempDir base;
    const fs::path a = platform::make_scratch_folder(base.path(), "nightshift-data");
    const fs::path b = platform::make_scratch_folder(base.path(), "nightshift-data");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    const std::string expect = "nightshift-data-" + std::to_string(::getpid()) + "-";
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    EXPECT_EQ(a.filename().string().rfind(expect, 0), 0u) << a;
    // The six extra characters are the random part that keeps two folders of one process apart.
    EXPECT_EQ(a.filename().string().size(), expect.size() + 6);
    EXPECT_EQ(fs::status(a).permissions(), fs::perms::owner_all) << "readable by this user only";
}

TEST(ScratchFolder, OnlyStaleFoldersOfOurOwnAreRemoved) {
    // One entry in the base folder and whether the cleanup may remove it. The makers return the
    // name so that the loop can look for it afterwards.
    struct Case {
        const char* what;
        std::function<std::string(const fs::path& base)> make;  // the name made; "" when it cannot be made here
        bool removed;
    };
    // Both pids are taken once, before the table, because its lambdas capture these strings by
    // reference.
    const std::string dead = std::to_string(dead_pid());
    const std::string mine = std::to_string(::getpid());
    auto folder_with_a_file = [](const fs::path& base, const std::string& name) {
        // The file lies two levels down, so removing such a folder takes a recursive delete and
        // not a plain rmdir.
        fs::create_directories(base / name / "saves");
        std::ofstream(base / name / "saves" / "save.txt") << "{}";
        return name;
    };
    // The first case is the only one to be removed; the others each break one condition, such as
    // the pid, the prefix, the length of the suffix, the file type or the owner.
    const Case cases[] = {
        {"a dead process's folder", [&](const fs::path& b) { return folder_with_a_file(b, "nightshift-data-" + dead + "-aB3dE9"); }, true},
        {"a live process's (this one)", [&](const fs::path& b) { return folder_with_a_file(b, "nightshift-data-" + mine + "-aB3dE9"); }, false},
        {"a live process's (init)", [&](const fs::path& b) { return folder_with_a_file(b, "nightshift-data-1-aB3dE9"); }, false},
        {"another prefix", [&](const fs::path& b) { return folder_with_a_file(b, "nightshift-fuzz-" + dead + "-aB3dE9"); }, false},
        {"an older name without a pid", [&](const fs::path& b) { return folder_with_a_file(b, "nightshift-data-aB3dE9"); }, false},
        {"a name that only starts alike", [&](const fs::path& b) { return folder_with_a_file(b, "nightshift-data-" + dead + "-aB3dE9x"); }, false},
        {"pid 0 (a process group to kill)", [&](const fs::path& b) { return folder_with_a_file(b, "nightshift-data-0-aB3dE9"); }, false},
        {"a file of that name", [&](const fs::path& b) {
             const std::string n = "nightshift-data-" + dead + "-fIlE00";
             std::ofstream(b / n) << "not a folder";
             return n;
         }, false},
        {"a link of that name to a folder elsewhere", [&](const fs::path& b) {
             folder_with_a_file(b, "elsewhere");
             const std::string n = "nightshift-data-" + dead + "-LiNk00";
             fs::create_directory_symlink(b / "elsewhere", b / n);
             return n;
         }, false},
        {"another user's", [&](const fs::path& b) {
             if (::geteuid() != 0) return std::string();  // only root can give a folder away
             const std::string n = folder_with_a_file(b, "nightshift-data-" + dead + "-OtHeR0");
             // An empty name tells the loop to skip the case, here when the owner could not be
             // changed.
             return ::chown((b / n).c_str(), 65534, 65534) == 0 ? n : std::string();
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh base for each case keeps the count below at exactly 0 or 1.
        TempDir base;
        const std::string name = c.make(base.path());
        if (name.empty()) {
            std::printf("skipped: %s cannot be made by this user\n", c.what);
            continue;
        }
        EXPECT_EQ(platform::remove_stale_scratch_folders(base.path(), "nightshift-data"), c.removed ? 1 : 0);
        std::error_code ec;
        // symlink_status looks at the entry itself. Following the link would report on its target
        // and miss a removed link.
        EXPECT_EQ(fs::exists(fs::symlink_status(base / name, ec)), !c.removed);
        if (fs::exists(base / "elsewhere")) {
            EXPECT_TRUE(fs::exists(base / "elsewhere" / "saves" / "save.txt")) << "a link's target is left alone";
        }
    }
}

TEST(ScratchFolder, RemovingATreeFollowsNoLinkAndGivesBackWriteBits) {
    TempDir base;
    fs::create_directories(base / "outside");
    std::ofstream(base / "outside" / "keep.txt") << "keep";
    const fs::path tree = base / "tree";
    fs::create_directories(tree / "saves" / "deep");
    std::ofstream(tree / "saves" / "save.txt") << "{}";
    fs::create_directory_symlink(base / "outside", tree / "saves" / "link");
    // Without the write bit on this folder, an ordinary user cannot delete the entries in it, so
    // remove_tree must restore the bit first. Root is not held back by it.
    fs::permissions(tree / "saves", fs::perms::owner_read | fs::perms::owner_exec);
    ASSERT_TRUE(platform::remove_tree(tree.c_str()));
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_TRUE(fs::exists(base / "outside" / "keep.txt")) << "a link inside is removed, not followed";
    // A link at the top is not a folder of ours: left alone.
    fs::create_directory_symlink(base / "outside", base / "top-link");
    // The refusal concerns the path handed in, unlike the link inside the tree, which was deleted
    // as an entry.
    EXPECT_FALSE(platform::remove_tree((base / "top-link").c_str()));
    EXPECT_TRUE(fs::exists(base / "outside" / "keep.txt"));
}

TEST(ScratchFolder, AnInterruptedProcessRemovesItsFolderAndDiesByTheSignal) {
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        TempDir base;
        // The child reports through this pipe that its folder and its interrupt handling are in
        // place.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        // The child must not return into the test runner, or the remaining tests would run twice;
        // it stays in this branch until the signal ends it.
        if (child == 0) {
            const fs::path f = platform::make_scratch_folder(base.path(), "nightshift-data");
            platform::remove_on_interrupt(f);
            std::ofstream(f / "prefs.json") << "{}";
            (void)::write(ready[1], "r", 1);
            // pause returns after a handled signal, so the loop makes death by the signal the only
            // way out.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char c = 0;
        // Blocks until the child is ready; a signal sent earlier could arrive before
        // remove_on_interrupt has run. With the parent's write end closed, a child that dies early
        // gives end of file, and the test fails instead of hanging.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        const std::string prefix = "nightshift-data-" + std::to_string(child) + "-";
        int before = 0;
        for (auto& e : fs::directory_iterator(base.path())) before += e.path().filename().string().rfind(prefix, 0) == 0;
        // Shows that the folder existed before the signal, so the empty base at the end means it
        // was removed.
        EXPECT_EQ(before, 1);
        ::kill(child, sig);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A handler that cleaned up and called exit would fail here: the parent has to see the
        // signal itself as the cause of death.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
        EXPECT_TRUE(fs::is_empty(base.path())) << "the folder is gone";
    }
}

}  // namespace

#include "platform/fs/ScratchFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform {

namespace {

constexpr int k_max_depth = 16;

// The record getdents64 fills in.
struct DirEntry64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

bool is_dot(const char* name) { return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')); }

bool empty_folder(int dir, int depth);

// Removes the entry `name` of the open folder `dir`: a folder with all it
// holds, anything else (a link included) as the entry it is.
bool remove_entry(int dir, const char* name, unsigned char type, int depth) {
    if (type == DT_UNKNOWN) {
        struct stat st {};
        if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
        type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
    }
    if (type == DT_DIR) {
        int sub = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0 && errno == EACCES && ::fchmodat(dir, name, S_IRWXU, 0) == 0)
            sub = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) {
            empty_folder(sub, depth + 1);
            ::close(sub);
        }
        return ::unlinkat(dir, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
    }
    return ::unlinkat(dir, name, 0) == 0 || errno == ENOENT;
}

// Removes everything in the open folder `dir`. Entries are listed again
// after each pass that removed some, since removal moves the listing on.
bool empty_folder(int dir, int depth) {
    if (depth > k_max_depth) return false;
    ::fchmod(dir, S_IRWXU);  // a test may have taken the write bit away
    alignas(8) char buf[2048];
    for (int pass = 0; pass < 8; ++pass) {
        if (::lseek(dir, 0, SEEK_SET) < 0) return false;
        int removed = 0, left = 0;
        for (;;) {
            const long n = ::syscall(SYS_getdents64, dir, buf, sizeof buf);
            if (n <= 0) {
                if (n < 0) return false;
                break;
            }
            for (long off = 0; off < n;) {
                const auto* d = reinterpret_cast<const DirEntry64*>(buf + off);
                off += d->d_reclen;
                if (is_dot(d->d_name)) continue;
                if (remove_entry(dir, d->d_name, d->d_type, depth)) ++removed;
                else ++left;
            }
        }
        if (removed == 0) return left == 0;
    }
    return false;
}

// Removes the folder `name` inside the open folder `base` when it is a
// real folder owned by this user.
bool remove_own_folder_at(int base, const char* name) {
    const int dir = ::openat(base, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return false;
    struct stat st {};
    const bool ours = ::fstat(dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (ours) empty_folder(dir, 0);
    ::close(dir);
    return ours && ::unlinkat(base, name, AT_REMOVEDIR) == 0;
}

// PREFIX-<pid>-XXXXXX: the pid, or 0 for any other name.
pid_t owner_pid(const char* name, const std::string& prefix) {
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0 || name[prefix.size()] != '-') return 0;
    const char* p = name + prefix.size() + 1;
    long long pid = 0;
    const char* digits = p;
    while (*p >= '0' && *p <= '9' && p - digits < 10) pid = pid * 10 + (*p++ - '0');
    if (p == digits || *p != '-') return 0;
    ++p;
    int random = 0;
    for (; *p; ++p, ++random)
        if (!((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))) return 0;
    if (random != 6 || pid <= 0 || pid > INT_MAX) return 0;
    return static_cast<pid_t>(pid);
}

bool process_gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// ---- what the interrupt handler removes (written in normal context) ----
struct Slot {
    std::atomic<bool> used{false};
    char path[PATH_MAX];
};
Slot g_slots[8];
std::mutex g_slots_mutex;

void on_interrupt(int sig) {
    for (Slot& s : g_slots)
        if (s.used.load(std::memory_order_acquire)) remove_tree(s.path);
    // SA_RESETHAND put the default back: the signal, held until this
    // handler returns, then ends the process as it would have.
    ::raise(sig);
}

void install_interrupt_handlers() {
    for (int sig : {SIGINT, SIGTERM}) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) != 0) continue;
        if ((old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL) continue;  // someone handles it
        struct sigaction sa {};
        sa.sa_handler = on_interrupt;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        ::sigaction(sig, &sa, nullptr);
    }
}

void install_handlers_once() {
    static std::once_flag installed;
    std::call_once(installed, install_interrupt_handlers);
}

}  // namespace

bool remove_tree(const char* path) {
    const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return errno == ENOENT;
    empty_folder(dir, 0);
    ::close(dir);
    return ::rmdir(path) == 0 || errno == ENOENT;
}

int remove_stale_scratch_folders(const std::filesystem::path& base, const std::string& prefix) {
    const int base_fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base_fd < 0) return 0;
    const int list_fd = ::dup(base_fd);
    DIR* listing = list_fd >= 0 ? ::fdopendir(list_fd) : nullptr;
    if (!listing) {
        if (list_fd >= 0) ::close(list_fd);
        ::close(base_fd);
        return 0;
    }
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(listing)) {
        const pid_t pid = owner_pid(e->d_name, prefix);
        if (pid == 0 || pid == ::getpid() || !process_gone(pid)) continue;
        struct stat st {};
        if (::fstatat(base_fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) stale.emplace_back(e->d_name);
    }
    ::closedir(listing);
    int removed = 0;
    for (const std::string& name : stale)
        if (remove_own_folder_at(base_fd, name.c_str())) ++removed;
    ::close(base_fd);
    return removed;
}

std::filesystem::path make_scratch_folder(const std::filesystem::path& base, const std::string& prefix,
                                          OnInterrupt on_interrupt) {
    {
        static std::mutex swept_mutex;
        static std::vector<std::string> swept;
        std::lock_guard<std::mutex> lock(swept_mutex);
        bool done = false;
        for (const std::string& p : swept) done = done || (p == prefix);
        if (!done) {
            swept.push_back(prefix);
            remove_stale_scratch_folders(base, prefix);
        }
    }
    // mkdtemp picks a name nobody else holds and makes the folder 0700.
    std::string pattern = (base / (prefix + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (on_interrupt == OnInterrupt::Keep) {
        if (!::mkdtemp(pattern.data())) return {};
        return pattern;
    }
    // The handlers go in first; SIGINT and SIGTERM are held while the
    // folder is made and registered, and one that came meanwhile arrives
    // when they are let through again and removes it.
    install_handlers_once();
    sigset_t interrupts, old;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &interrupts, &old);
    const bool made = ::mkdtemp(pattern.data()) != nullptr;
    const int made_errno = errno;
    if (made) remove_on_interrupt(pattern);
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (!made) {
        errno = made_errno;
        return {};
    }
    return pattern;
}

void remove_on_interrupt(const std::filesystem::path& folder) {
    install_handlers_once();
    const std::string& text = folder.native();
    if (text.size() >= PATH_MAX) return;
    std::lock_guard<std::mutex> lock(g_slots_mutex);
    for (Slot& s : g_slots)
        if (!s.used.load(std::memory_order_relaxed)) {
            std::memcpy(s.path, text.c_str(), text.size() + 1);
            s.used.store(true, std::memory_order_release);
            return;
        }
}

void forget_on_interrupt(const std::filesystem::path& folder) {
    std::lock_guard<std::mutex> lock(g_slots_mutex);
    for (Slot& s : g_slots)
        if (s.used.load(std::memory_order_relaxed) && folder.native() == s.path) {
            s.used.store(false, std::memory_order_release);
            return;
        }
}

}  // namespace platform

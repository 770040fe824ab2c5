// The leak check of the AddressSanitizer build runs to its end whatever
// address a library's dynamic TLS block gets.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/core/Sanitizers.h"

#if NIGHTSHIFT_ASAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr std::uintptr_t k_page = 4096;
// Requests of up to 16 bytes are served from one size class, one chunk
// after another, 32 bytes apart.
constexpr std::uintptr_t k_chunk = 32;
void* g_held[4 * k_page / k_chunk];  // reachable, so never reported

}  // namespace

// A block 16 bytes into a page is where the runtime once read a made-up
// start and size out of the allocator's chunk header and the leak check's
// tracer died scanning them.
TEST(LeakCheck, RunsToItsEndWithADynamicTlsBlockSixteenBytesIntoAPage) {
#if !NIGHTSHIFT_ASAN
  GTEST_SKIP() << "only the AddressSanitizer build has a leak check";
#else
  void* lib = dlopen(TLS_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto value = reinterpret_cast<int* (*)()>(dlsym(lib, "tls_module_value"));
  ASSERT_NE(value, nullptr) << dlerror();
  // Take small chunks until the next one starts 16 bytes into a page: the
  // block of the first touch below (a 4-byte request) is that one.
  std::size_t n = 0;
  for (; n < std::size(g_held); ++n) {
    g_held[n] = std::malloc(8);
    if ((reinterpret_cast<std::uintptr_t>(g_held[n]) + k_chunk) % k_page == 16) break;
  }
  ASSERT_LT(n, std::size(g_held));
  int* v = value();
  ASSERT_EQ(reinterpret_cast<std::uintptr_t>(v) % k_page, 16u) << "the block did not land where the fault was";
  *v = 7;
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
  EXPECT_EQ(*value(), 7);
  for (std::size_t i = 0; i <= n; ++i) std::free(g_held[i]);
#endif
}

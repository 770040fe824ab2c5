#pragma once
// Counts heap allocations in a benchmark program: include in exactly one
// file of the program, which then replaces the global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/ReplaceGlobalNew.h"

namespace bench {
inline std::atomic<long long> g_allocations{0};
inline long long allocations() { return g_allocations.load(std::memory_order_relaxed); }
inline void count_allocation(std::size_t) { g_allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace bench

NS_REPLACE_GLOBAL_NEW(bench::count_allocation)

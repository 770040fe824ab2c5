#include "engine/core/Pool.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define NS_POOL_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NS_POOL_HEAP_ONLY 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t k_first_chunk = 64 * 1024;
constexpr std::size_t k_huge = 2 * 1024 * 1024;
constexpr std::size_t k_classes = k_pool_max_size / 16;
constexpr std::size_t k_align = 64;  // slots of a multiple of 64 bytes start on a cache line

struct FreeSlot {
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* free = nullptr;
  std::size_t next_chunk = k_first_chunk;
  char* bump = nullptr;  // the unused rest of the newest chunk
  char* end = nullptr;
};

// The pools live as long as the process: slots of objects freed at exit are
// never handed back to the heap one by one.
struct Pools {
  std::mutex lock;
  SizeClass classes[k_classes];
  std::vector<void*> chunks;
};

Pools& pools() {
  static Pools* p = new Pools();
  return *p;
}

// Memory for a chunk; 2 MiB ones aligned for, and advised to use, huge pages.
void* chunk_memory(std::size_t bytes) {
  void* p = std::aligned_alloc(bytes >= k_huge ? k_huge : k_align, bytes);
  if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  if (bytes >= k_huge) madvise(p, bytes, MADV_HUGEPAGE);
#endif
  return p;
}

}  // namespace

PoolBlock::PoolBlock(std::size_t bytes)
    : data_(static_cast<char*>(chunk_memory((std::max<std::size_t>(bytes, 1) + k_huge - 1) / k_huge * k_huge))) {}
PoolBlock::~PoolBlock() { std::free(data_); }

void* pool_allocate(std::size_t size) {
#ifndef NS_POOL_HEAP_ONLY
  const std::size_t slot = pool_slot_size(size ? size : 1);
  if (slot <= k_pool_max_size) {
    Pools& p = pools();
    std::lock_guard<std::mutex> hold(p.lock);
    SizeClass& c = p.classes[slot / 16 - 1];
    if (FreeSlot* f = c.free) {
      c.free = f->next;
      return f;
    }
    if (std::size_t(c.end - c.bump) < slot) {
      const std::size_t bytes = c.next_chunk;
      c.next_chunk = std::min(bytes * 2, k_huge);
      void* chunk = chunk_memory(bytes);
      p.chunks.push_back(chunk);
      c.bump = static_cast<char*>(chunk);
      c.end = c.bump + bytes / slot * slot;
    }
    void* out = c.bump;
    c.bump += slot;
    return out;
  }
#endif
  return ::operator new(size);
}

void pool_free(void* ptr, std::size_t size) noexcept {
  if (!ptr) return;
#ifndef NS_POOL_HEAP_ONLY
  const std::size_t slot = pool_slot_size(size ? size : 1);
  if (slot <= k_pool_max_size) {
    Pools& p = pools();
    std::lock_guard<std::mutex> hold(p.lock);
    SizeClass& c = p.classes[slot / 16 - 1];
    auto* f = static_cast<FreeSlot*>(ptr);
    f->next = c.free;
    c.free = f;
    return;
  }
#endif
  ::operator delete(ptr);
}

}  // namespace engine

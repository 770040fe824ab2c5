#pragma once
// Size-class pools for scene objects and components.
//
// Every request is rounded up to a multiple of 16 bytes and served from
// chunks of that size, so objects of one class made one after another (the
// behaviours of a scene, its objects) lie side by side in memory and a frame
// that walks them in scene order reads memory in order. A size's chunks
// grow from 64 KiB to 2 MiB; chunks of 2 MiB are asked to be backed by huge
// pages, so that walking 100,000 objects does not miss the TLB at every page.
// A freed slot goes back to its size's free list and is reused by the next
// request of that size. Requests larger than k_pool_max_size go to the heap.
//
// Builds with AddressSanitizer take everything from the heap, so that a
// use after free is still caught.
#include <cstddef>

namespace engine {

inline constexpr std::size_t k_pool_max_size = 2048;

// The slot size a request of `size` bytes is given.
constexpr std::size_t pool_slot_size(std::size_t size) { return (size + 15) / 16 * 16; }

void* pool_allocate(std::size_t size);
void pool_free(void* p, std::size_t size) noexcept;

// A block of memory of the kind the pools' large chunks are made of
// (2 MiB-aligned, huge pages asked for), for data that a frame walks.
class PoolBlock {
 public:
  explicit PoolBlock(std::size_t bytes);
  ~PoolBlock();
  PoolBlock(const PoolBlock&) = delete;
  PoolBlock& operator=(const PoolBlock&) = delete;
  char* data() const { return data_; }

 private:
  char* data_;
};

}  // namespace engine

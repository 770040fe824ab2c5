#pragma once
// Replaces the whole family of global operator new and delete (plain, array,
// nothrow, aligned, sized) with malloc-based versions that call `note(size)`
// for each allocation, so a test or bench program can count its heap
// allocations. Use NS_REPLACE_GLOBAL_NEW(note) once, at global scope, in one
// file of the program. Every form must be replaced together: a form left to
// the runtime allocates with its own allocator while the replaced delete
// frees with free(), which AddressSanitizer rightly reports as a mismatch.
#include <cstdlib>
#include <new>

// The replaced operators pair malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace heap_hooks {
inline void* allocate(std::size_t n) { return std::malloc(n ? n : 1); }
inline void* allocate(std::size_t n, std::align_val_t align) {
  std::size_t a = static_cast<std::size_t>(align);
  if (a < sizeof(void*)) a = sizeof(void*);
  void* p = nullptr;
  return ::posix_memalign(&p, a, n ? n : 1) == 0 ? p : nullptr;
}
template <class... Align>
void* allocate_or_throw(std::size_t n, Align... align) {
  if (void* p = allocate(n, align...)) return p;
  throw std::bad_alloc();
}
}  // namespace heap_hooks

#define NS_REPLACE_GLOBAL_NEW(note)                                                                              \
  void* operator new(std::size_t n) { return note(n), heap_hooks::allocate_or_throw(n); }                        \
  void* operator new[](std::size_t n) { return note(n), heap_hooks::allocate_or_throw(n); }                      \
  void* operator new(std::size_t n, std::align_val_t a) { return note(n), heap_hooks::allocate_or_throw(n, a); } \
  void* operator new[](std::size_t n, std::align_val_t a) {                                                      \
    return note(n), heap_hooks::allocate_or_throw(n, a);                                                         \
  }                                                                                                              \
  void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return note(n), heap_hooks::allocate(n); } \
  void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {                                          \
    return note(n), heap_hooks::allocate(n);                                                                     \
  }                                                                                                              \
  void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {                        \
    return note(n), heap_hooks::allocate(n, a);                                                                  \
  }                                                                                                              \
  void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {                      \
    return note(n), heap_hooks::allocate(n, a);                                                                  \
  }                                                                                                              \
  void operator delete(void* p) noexcept { std::free(p); }                                                       \
  void operator delete[](void* p) noexcept { std::free(p); }                                                     \
  void operator delete(void* p, std::size_t) noexcept { std::free(p); }                                          \
  void operator delete[](void* p, std::size_t) noexcept { std::free(p); }                                        \
  void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }                                     \
  void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }                                   \
  void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }                        \
  void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }                      \
  void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }                                \
  void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }                              \
  void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }              \
  void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

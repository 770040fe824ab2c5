#pragma once
// NIGHTSHIFT_ASAN is 1 in a build with AddressSanitizer, NIGHTSHIFT_TSAN in
// one with ThreadSanitizer (GCC or clang).
#if defined(__SANITIZE_ADDRESS__)
#define NIGHTSHIFT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NIGHTSHIFT_ASAN 1
#endif
#endif
#ifndef NIGHTSHIFT_ASAN
#define NIGHTSHIFT_ASAN 0
#endif

#if defined(__SANITIZE_THREAD__)
#define NIGHTSHIFT_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define NIGHTSHIFT_TSAN 1
#endif
#endif
#ifndef NIGHTSHIFT_TSAN
#define NIGHTSHIFT_TSAN 0
#endif

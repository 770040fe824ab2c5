#pragma once
// NIGHTSHIFT_ASAN is 1 in a build with AddressSanitizer (GCC or clang).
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

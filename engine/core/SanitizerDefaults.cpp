// Built into every executable of a build with AddressSanitizer (the root
// CMakeLists.txt adds it to each one): options the sanitizer runtime reads
// at start-up, before the environment's ASAN_OPTIONS, which still win.
//
// intercept_tls_get_addr=0: the runtime of GCC 12 guesses where a thread's
// dynamic TLS block (a dlopened library's thread-local variables: the GL
// driver's, libcurl's) begins and how large it is. When glibc's allocation
// for the block happens to start 16 bytes into a page, it takes the 16 bytes
// before it for a header of an old glibc and reads a start and a size out of
// the allocator's own chunk header: the leak check at exit then scans that
// made-up range and its tracer dies ("Tracer caught signal 11"), about one
// run in 250. The blocks need no guess here: glibc takes them from malloc,
// from inside the dynamic linker, and the leak check counts what the linker
// allocates as reachable and scans it like any other live allocation.
#include "engine/core/Sanitizers.h"

#if NIGHTSHIFT_ASAN
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

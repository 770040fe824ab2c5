#include "app/desktop/SanitizerSupport.h"

#include "engine/core/Sanitizers.h"

#if NIGHTSHIFT_TSAN
// Races ThreadSanitizer reports inside the software GL driver (llvmpipe, in
// swrast_dri.so): its rasterizer threads signal a fence under the fence's
// own mutex, and the main thread frees the fence once the last reference
// goes. The references are counted with atomics in the driver, which is not
// built with ThreadSanitizer, so the order they give is invisible to it and
// every freed fence reads as a race (docs/desktop.md, "Sanitizers"). Our
// code calls GL on the main thread only and shares no memory with the
// driver's threads, so every report with a driver frame is the driver's.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so\n"; }
#endif

#if NIGHTSHIFT_ASAN
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// Leaks LeakSanitizer leaves out of its report: allocations made inside
// these system libraries and never released by them (each line matches a
// library's file name in the allocation's stack). libdbus keeps its
// connection's buffers, which SDL opens for the screen saver and input
// methods and does not close. Read by the sanitizer runtime at start-up.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace app::desktop {

void keep_system_libraries_loaded() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name && info->dlpi_name[0]) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  // RTLD_NOLOAD with RTLD_NODELETE marks an already loaded library as never
  // to be unloaded; the handle is not needed.
  for (const auto& name : names) (void)dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace app::desktop

#else

namespace app::desktop {
void keep_system_libraries_loaded() {}
}  // namespace app::desktop

#endif

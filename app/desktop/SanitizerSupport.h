#pragma once
// Sanitizer builds of the window: the libraries the system loads for a
// window (the GL driver, D-Bus through SDL) keep a few allocations to the
// end of the process. The GL driver is unloaded before LeakSanitizer looks,
// so what it still holds looks lost and cannot even be named; kept loaded,
// it stays reachable. What libdbus keeps is left out of the report (the list
// is in SanitizerSupport.cpp). Nothing happens in a build without
// AddressSanitizer; a ThreadSanitizer build leaves out the GL driver's own
// races (SanitizerSupport.cpp).
namespace app::desktop {

// Marks every shared library loaded now as never to be unloaded. Called once
// a window and its GL context exist, when the driver libraries are in.
void keep_system_libraries_loaded();

}  // namespace app::desktop

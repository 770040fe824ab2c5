#pragma once
// Builds an OpenGL program from a vertex and a fragment shader's source;
// throws std::runtime_error naming `what` and the driver's log when either
// does not compile or they do not link.
namespace app::desktop {

unsigned build_program(const char* vertex_source, const char* fragment_source, const char* what);

}  // namespace app::desktop

/*
 * Compiles the two stages, links them and returns the program for the caller to own; a failed
 * compile or link deletes the objects made so far and throws with the driver's log.
 */
#include "app/desktop/GlProgram.h"

#include <stdexcept>
#include <string>

#include "app/desktop/Gl.h"

namespace app::desktop {

namespace {

unsigned compile(unsigned kind, const char* src, const char* what) {
  unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  int ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error(std::string(what) + " shader does not compile: " + log);
  }
  return s;
}

}  // namespace

unsigned build_program(const char* vertex_source, const char* fragment_source, const char* what) {
  unsigned vs = compile(GL_VERTEX_SHADER, vertex_source, what);
  unsigned fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragment_source, what);
  } catch (...) {
    // The vertex shader already exists when the fragment one fails, so it is freed before the
    // exception goes on.
    glDeleteShader(vs);
    throw;
  }
  unsigned p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // While attached, the shaders are only marked for deletion; GL frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  int ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    glDeleteProgram(p);
    throw std::runtime_error(std::string(what) + " shader does not link: " + log);
  }
  return p;
}

}  // namespace app::desktop

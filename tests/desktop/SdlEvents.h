#pragma once
// SDL events pushed into a window's queue as a player's keys and mouse
// would give them, for the window tests.
#include <SDL.h>

namespace tests::sdl {

inline void push(SDL_Event ev) { SDL_PushEvent(&ev); }

// A key going down (or, with `repeat`, held down and repeating) or up.
inline void key(SDL_Scancode sc, bool down, bool repeat = false) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.key.repeat = repeat ? 1 : 0;
  ev.key.keysym.scancode = sc;
  push(ev);
}

// The left button going down or up at a window point.
inline void button(int x, int y, bool down) {
  SDL_Event b{};
  b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  b.button.button = SDL_BUTTON_LEFT;
  b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  b.button.clicks = 1;
  b.button.x = x;
  b.button.y = y;
  push(b);
}

// The mouse moving to a window point, or by (dx, dy) while captured.
inline void motion(int x, int y, int dx = 0, int dy = 0) {
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = x;
  m.motion.y = y;
  m.motion.xrel = dx;
  m.motion.yrel = dy;
  push(m);
}

}  // namespace tests::sdl

// Game controllers on the touch-input layer, without a window: synthetic SDL
// controller events for the mapping, and SDL's virtual joystick for a pad
// plugged in, used and pulled out while the mapper runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/desktop/InputMapper.h"
#include "engine/input/Input.h"

using app::desktop::GamepadMapper;
using app::desktop::InputMapper;
using engine::Input;
using engine::Key;

namespace {

constexpr SDL_JoystickID k_pad = 7;

SDL_Event button(SDL_GameControllerButton b, bool down, SDL_JoystickID pad = k_pad) {
  SDL_Event ev{};
  ev.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  ev.cbutton.which = pad;
  ev.cbutton.button = Uint8(b);
  ev.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return ev;
}

SDL_Event axis(SDL_GameControllerAxis a, int value, SDL_JoystickID pad = k_pad) {
  SDL_Event ev{};
  ev.type = SDL_CONTROLLERAXISMOTION;
  ev.caxis.which = pad;
  ev.caxis.axis = Uint8(a);
  ev.caxis.value = Sint16(value);
  return ev;
}

SDL_Event key(SDL_Scancode sc, bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.keysym.scancode = sc;
  return ev;
}

SDL_Event removed(SDL_JoystickID pad) {
  SDL_Event ev{};
  ev.type = SDL_CONTROLLERDEVICEREMOVED;
  ev.cdevice.which = pad;
  return ev;
}

struct Rig {
  InputMapper mapper;
  Input input;
  void feed(const SDL_Event& ev) { EXPECT_TRUE(mapper.handle(ev, input)); }
  void frame() { input.sample(); }
};

}  // namespace

TEST(Gamepad, ButtonsHoldTheirKeys) {
  struct Case {
    SDL_GameControllerButton b;
    Key k;
  };
  for (Case c : {Case{SDL_CONTROLLER_BUTTON_A, Key::Space}, Case{SDL_CONTROLLER_BUTTON_B, Key::LeftControl},
                 Case{SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::LeftControl}, Case{SDL_CONTROLLER_BUTTON_X, Key::Mouse0},
                 Case{SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::LeftShift},
                 Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::LeftShift},
                 Case{SDL_CONTROLLER_BUTTON_START, Key::Escape}, Case{SDL_CONTROLLER_BUTTON_BACK, Key::Escape}}) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.b));
    Rig r;
    r.feed(button(c.b, true));
    r.frame();
    EXPECT_TRUE(r.input.key_pressed(c.k));
    EXPECT_TRUE(r.input.key(c.k));
    r.frame();
    EXPECT_TRUE(r.input.key(c.k));
    EXPECT_FALSE(r.input.key_pressed(c.k));
    r.feed(button(c.b, false));
    r.frame();
    EXPECT_TRUE(r.input.key_released(c.k));
    EXPECT_FALSE(r.input.key(c.k));
  }
  // A button with no meaning is still the pad's, but holds nothing.
  Rig r;
  r.feed(button(SDL_CONTROLLER_BUTTON_Y, true));
  r.frame();
  EXPECT_FALSE(r.input.any_key());
}

TEST(Gamepad, KeyHeldByKeyboardAndPadIsLetGoByTheLastOfThem) {
  Rig r;
  r.feed(key(SDL_SCANCODE_SPACE, true));
  r.feed(button(SDL_CONTROLLER_BUTTON_A, true));
  r.frame();
  r.feed(key(SDL_SCANCODE_SPACE, false));
  r.frame();
  EXPECT_TRUE(r.input.key(Key::Space)) << "the pad still holds jump";
  EXPECT_FALSE(r.input.key_released(Key::Space));
  r.feed(button(SDL_CONTROLLER_BUTTON_A, false));
  r.frame();
  EXPECT_TRUE(r.input.key_released(Key::Space));
  EXPECT_FALSE(r.input.key(Key::Space));

  // Two buttons for one key (B and the right stick's click both crouch).
  r.feed(button(SDL_CONTROLLER_BUTTON_B, true));
  r.feed(button(SDL_CONTROLLER_BUTTON_RIGHTSTICK, true));
  r.feed(button(SDL_CONTROLLER_BUTTON_B, false));
  r.frame();
  EXPECT_TRUE(r.input.key(Key::LeftControl));
  r.feed(button(SDL_CONTROLLER_BUTTON_RIGHTSTICK, false));
  r.frame();
  EXPECT_FALSE(r.input.key(Key::LeftControl));
}

TEST(Gamepad, TriggersPressPastHalfway) {
  Rig r;
  r.feed(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000));  // about a third
  r.frame();
  EXPECT_FALSE(r.input.key(Key::Mouse0));
  r.feed(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
  r.feed(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
  r.frame();
  EXPECT_TRUE(r.input.key_pressed(Key::Mouse0));
  EXPECT_TRUE(r.input.key(Key::LeftShift));
  r.feed(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
  r.frame();
  EXPECT_TRUE(r.input.key_released(Key::Mouse0));
}

TEST(Gamepad, UseIsAClickThroughTheScreenCentreUntilTheMouseMoves) {
  Rig r;
  EXPECT_FALSE(r.mapper.pointer_at_centre());  // the cursor is free
  r.feed(button(SDL_CONTROLLER_BUTTON_X, true));
  EXPECT_TRUE(r.mapper.pointer_at_centre());
  r.feed(button(SDL_CONTROLLER_BUTTON_X, false));
  EXPECT_TRUE(r.mapper.pointer_at_centre()) << "the release goes through the centre too";
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 3;
  r.mapper.handle(motion, r.input);
  EXPECT_FALSE(r.mapper.pointer_at_centre());
}

TEST(Gamepad, LeftStickMovesWithADeadZoneAndAddsToTheKeys) {
  struct Case {
    int x, y;
    float h, v;
  };
  // SDL's y points down; the "Vertical" axis points up.
  for (Case c : {Case{0, 0, 0, 0}, Case{5000, -5000, 0, 0} /* inside the dead zone */, Case{32767, 0, 1, 0},
                 Case{0, -32768, 0, 1}, Case{-32768, 0, -1, 0}, Case{0, 32767, 0, -1},
                 Case{32767, 32767, 0.7071f, -0.7071f} /* a corner stays within the circle */,
                 Case{int(32767 * (0.24f + 0.76f * 0.5f)), 0, 0.5f, 0} /* halfway past the dead zone */}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Rig r;
    r.feed(axis(SDL_CONTROLLER_AXIS_LEFTX, c.x));
    r.feed(axis(SDL_CONTROLLER_AXIS_LEFTY, c.y));
    r.frame();
    EXPECT_NEAR(r.input.axis("Horizontal"), c.h, 1e-3f);
    EXPECT_NEAR(r.input.axis("Vertical"), c.v, 1e-3f);
  }
  // With the keys: D and the stick half left cancel to half right; W and a
  // full stick up stay at 1.
  Rig r;
  r.feed(key(SDL_SCANCODE_D, true));
  r.feed(key(SDL_SCANCODE_W, true));
  r.feed(axis(SDL_CONTROLLER_AXIS_LEFTX, -int(32767 * (0.24f + 0.76f * 0.5f))));
  r.frame();
  EXPECT_NEAR(r.input.axis("Horizontal"), 0.5f, 1e-3f);
  EXPECT_NEAR(r.input.axis("Vertical"), 1, 1e-6f);
  r.feed(key(SDL_SCANCODE_D, false));  // a key change keeps the stick's share
  r.frame();
  EXPECT_NEAR(r.input.axis("Horizontal"), -0.5f, 1e-3f);
}

TEST(Gamepad, RightStickLooksLikeTheMouseForTheTimeHeld) {
  Rig r;
  r.feed(axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
  r.feed(axis(SDL_CONTROLLER_AXIS_RIGHTY, 0));
  r.mapper.tick(10.0, r.input);  // the first tick starts the clock
  r.frame();
  EXPECT_EQ(r.input.axis("Mouse X"), 0);
  r.mapper.tick(10.02, r.input);
  r.frame();
  // Full right for 20 ms: 900 px/s * 0.02 s = 18 px of mouse motion.
  EXPECT_NEAR(r.input.axis("Mouse X"), 18 * InputMapper::k_mouse_scale, 1e-4f);
  EXPECT_EQ(r.input.axis("Mouse Y"), 0);
  r.mapper.tick(15.0, r.input);  // a stall of 5 s counts as 0.1 s
  r.frame();
  EXPECT_NEAR(r.input.axis("Mouse X"), 90 * InputMapper::k_mouse_scale, 1e-3f);

  // Half past the dead zone up: a quarter speed (the look is squared), up positive.
  r.feed(axis(SDL_CONTROLLER_AXIS_RIGHTX, 0));
  r.feed(axis(SDL_CONTROLLER_AXIS_RIGHTY, -int(32767 * (0.24f + 0.76f * 0.5f))));
  r.mapper.tick(15.1, r.input);
  r.frame();
  EXPECT_NEAR(r.input.axis("Mouse X"), 0, 1e-6f);
  EXPECT_NEAR(r.input.axis("Mouse Y"), 0.25f * 90 * InputMapper::k_mouse_scale, 1e-2f);
  r.feed(axis(SDL_CONTROLLER_AXIS_RIGHTY, 0));
  r.mapper.tick(15.2, r.input);
  r.frame();
  EXPECT_EQ(r.input.axis("Mouse Y"), 0);
}

TEST(Gamepad, PulledOutOrFocusLostLetsGoOfEverything) {
  Rig r;
  r.feed(button(SDL_CONTROLLER_BUTTON_A, true));
  r.feed(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  r.feed(button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, 8));  // a second pad runs
  r.frame();
  EXPECT_EQ(r.mapper.gamepads().pads(), 2u);
  EXPECT_TRUE(r.input.key(Key::Space));
  EXPECT_EQ(r.input.axis("Horizontal"), 1);
  r.feed(removed(k_pad));
  r.frame();
  EXPECT_TRUE(r.input.key_released(Key::Space));
  EXPECT_EQ(r.input.axis("Horizontal"), 0);
  EXPECT_TRUE(r.input.key(Key::LeftShift)) << "the other pad still runs";
  EXPECT_EQ(r.mapper.gamepads().pads(), 1u);

  r.mapper.release_all(r.input);
  r.frame();
  EXPECT_FALSE(r.input.any_key());
  // The pad's next press after the focus comes back is a press again.
  r.feed(button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false, 8));
  r.feed(button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, 8));
  r.frame();
  EXPECT_TRUE(r.input.key_pressed(Key::LeftShift));
}

// A virtual pad through SDL itself: plugged in, it is opened from its
// device-added event; its axes and buttons arrive as SDL's controller events;
// pulled out, what it held is let go.
TEST(Gamepad, VirtualControllerHotPlugged) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  struct Quit {
    ~Quit() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
  } quit;
  Rig r;
  auto pump = [&] {
    SDL_GameControllerUpdate();
    SDL_Event ev;
    std::string name, connected;
    while (SDL_PollEvent(&ev)) {
      r.mapper.handle(ev, r.input, &connected);
      if (!connected.empty()) name = connected;
    }
    r.frame();
    return name;
  };
  pump();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(index)) << "SDL gives its virtual pad the standard layout";
  EXPECT_FALSE(pump().empty()) << "plugging in opens the pad";
  ASSERT_EQ(r.mapper.gamepads().pads(), 1u);

  // The mapper holds the pad open; this handle only drives its inputs.
  SDL_Joystick* js = SDL_JoystickOpen(index);
  ASSERT_NE(js, nullptr) << SDL_GetError();
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  pump();
  EXPECT_TRUE(r.input.key_pressed(Key::Space));
  EXPECT_NEAR(r.input.axis("Vertical"), 1, 1e-3f);

  SDL_JoystickClose(js);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  pump();
  EXPECT_EQ(r.mapper.gamepads().pads(), 0u);
  EXPECT_TRUE(r.input.key_released(Key::Space));
  EXPECT_EQ(r.input.axis("Vertical"), 0);
}

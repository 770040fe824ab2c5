#pragma once
// The steps that replay a recorded run (engine/script/InputRecorder.h):
// `input:` sets the touch-input layer as one recorded frame sampled it and
// runs frames; `screen:` sets the device's screen size (a resized window).
namespace engine {

class ScriptCommands;

void add_input_steps(ScriptCommands& commands);

}  // namespace engine

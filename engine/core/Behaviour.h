#pragma once
// A game behaviour: a component with the frame hooks, delayed calls by name
// and timed sequences.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"

namespace engine {

class Collider;
struct Contact;
struct PointerEvent;
class Input;
class Log;
class Random;
struct Device;

class Behaviour : public Component {
 public:
  // Frame hooks, in the order the engine calls them within a frame.
  virtual void on_trigger_enter(Collider& other) {}
  virtual void on_trigger_exit(Collider& other) {}
  virtual void on_contact(Contact& contact) {}
  virtual void on_pointer_down() {}
  virtual void on_pointer_up() {}
  virtual void on_pointer_over() {}
  virtual void on_pointer_exit() {}
  virtual void on_ui_pointer_down(PointerEvent& e) {}
  virtual void on_ui_pointer_up(PointerEvent& e) {}
  virtual void on_first_frame() {}
  virtual void on_frame() {}
  virtual void on_after_frame() {}
  virtual void on_draw_overlay() {}

  // Runs the named operation of this behaviour after `seconds` of scaled
  // time, if its object still exists then (even disabled or inactive).
  void invoke(std::string_view operation, float seconds);
  // Runs it after `delay` and then every `period` seconds.
  void invoke_repeating(std::string_view operation, float delay, float period);
  void cancel_invoke(std::string_view operation);
  void cancel_invokes();
  bool is_invoking(std::string_view operation) const;

  SequenceHandle start_sequence(Sequence s);
  // Stops a sequence this behaviour started; a handle of another behaviour
  // has no effect.
  void stop_sequence(SequenceHandle h);
  void stop_all_sequences();

  // Shortcuts to the engine's services.
  const Time& time() const { return *time_; }
  Input& input() const;
  Random& random() const;
  Log& log() const;
  Device& device() const;

  bool started() const { return started_; }

 private:
  friend class Engine;
};

}  // namespace engine

#pragma once
#include "engine/core/Ref.h"
// An animator ("animator"): bool, trigger, int and float parameters, and
// clips that move transforms by keys and fire animation events. Clips start
// with the scene, when a parameter becomes true (and stop when it becomes
// false), when a trigger is set, or from code (play). Events call named
// operations of the behaviours on the animator's own object, through the
// registry, at their times.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class SceneObject;

enum class ParamKind : std::uint8_t { Bool, Trigger, Int, Float };

class Animator : public Component {
 public:
  struct Parameter {
    std::string name;
    ParamKind kind = ParamKind::Bool;
    float value = 0;  // bools and triggers: 0 or 1
  };

  // Scene fields: the declared parameters and the clips.
  std::vector<std::string> bools, triggers, ints, floats;
  std::vector<AnimationClip> clips;
  float speed = 1;  // playback rate of every clip

  // Parameters. Setting one that is not declared declares it (with a warning
  // in the log, since it is usually a typing error in the scene).
  void set_bool(std::string_view name, bool on);
  bool get_bool(std::string_view name) const;
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  void set_integer(std::string_view name, int v);
  int get_integer(std::string_view name) const;
  void set_float(std::string_view name, float v);
  float get_float(std::string_view name) const;
  const Parameter* parameter(std::string_view name) const;
  const std::vector<Parameter>& parameters() const { return params_; }

  // Clips by name.
  bool play(std::string_view clip);
  void stop(std::string_view clip);
  void stop_all();
  bool is_playing(std::string_view clip) const;
  bool any_playing() const;
  // Seconds into the clip, or -1 when it is not playing.
  double clip_time(std::string_view clip) const;

  // Advances playing clips by `dt` seconds (called by the animation system).
  void advance(float dt);

  // Script and button forms.
  void SetTrigger(const std::string& name) { set_trigger(name); }
  void Play(const std::string& name) { play(name); }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  static void describe(Describe<Animator>& d);

 private:
  struct TrackBinding {
    Ref<SceneObject> target;
    const AnimTrack* track = nullptr;
  };
  struct EventBinding {
    Ref<Component> component;
    const OpInfo* op = nullptr;
  };
  struct ClipState {
    bool playing = false;
    bool fresh = false;  // started and not yet advanced: events at its start time are due
    double time = 0;
    std::vector<TrackBinding> tracks;
    std::vector<EventBinding> events;  // one per event of the clip
  };

  Parameter* find(std::string_view name);
  Parameter& declare(std::string_view name, ParamKind kind, bool warn);
  void on_param_changed(const Parameter& p, bool was_on);
  void start_clip(std::size_t i);
  void apply(std::size_t i);
  void fire_events(std::size_t i, double from, double to, bool inclusive_from);
  int clip_index(std::string_view name) const;
  void bind();

  std::vector<Parameter> params_;
  std::vector<ClipState> states_;
  bool bound_ = false;
};

}  // namespace engine

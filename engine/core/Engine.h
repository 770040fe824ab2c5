#pragma once
// One run of the engine: the objects of the current scene (and those kept
// alive), the frame, time, input, randomness, the log and the device.
//
// Frame order (step()):
//   1. sample input; platform events are delivered (systems' frame_start)
//   2. physics step with trigger and contact events      (systems)
//   3. pointer events on colliders and UI                (systems)
//   4. on_first_frame for behaviours that have not had it
//   5. on_frame
//   6. delayed calls that are due, then timed sequences that resume
//   7. component updates: animation, audio, particles    (systems)
//   8. on_after_frame
//   9. overlay drawing: on_draw_overlay                  (and systems)
//  10. end of frame: queued destructions, then a requested scene load
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace engine {

class Registry;
class Content;
struct SceneDesc;
struct OpInfo;

struct EngineOptions {
  std::uint64_t seed = 1;
  bool echo_log = false;  // write log lines to standard output as well
};

class Engine {
 public:
  // A new application run: class-wide records are put back to their defaults.
  Engine(const Registry& registry, const Content* content, EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const Registry& registry() const { return registry_; }
  const Content* content() const { return content_; }
  const Time& time() const { return time_; }
  void set_time_scale(float s) { time_.scale = s < 0 ? 0 : s; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Device& device() { return device_; }

  // ---- systems ----
  template <class S>
  S& add_system(std::unique_ptr<S> s) {
    S& ref = *s;
    systems_by_type_[std::type_index(typeid(S))] = s.get();
    systems_.push_back(std::move(s));
    frame_times_.system.push_back(0);
    return ref;
  }
  template <class S>
  S* system() const {
    auto it = systems_by_type_.find(std::type_index(typeid(S)));
    return it == systems_by_type_.end() ? nullptr : static_cast<S*>(it->second);
  }
  // Every system, in the order they were added (the order the frame calls them).
  const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

  // ---- objects ----
  // A new empty object, active, at the origin; under `parent` if given.
  SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
  // Creates an object without activating it (used by loaders, which add
  // components and children first, then call activate()).
  SceneObject& create_object_deferred(std::string name, SceneObject* parent = nullptr);
  // Activates an object made with create_object_deferred, and its children.
  void activate(SceneObject& root);
  // Destroys at the end of the frame.
  void destroy(SceneObject& obj);
  void destroy(Component& c);
  // Destroys now: the object is gone from finds and frame hooks at once.
  void destroy_immediate(SceneObject& obj);

  // Finding. By name (or "A/B" path from a root): active objects only.
  SceneObject* find(std::string_view name) const;
  SceneObject* find_including_inactive(std::string_view name) const;
  SceneObject* find_with_tag(std::string_view tag) const;
  std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
  template <class T>
  T* find_component(bool include_inactive = false) const {
    for (auto& o : objects_)
      if (!o->destroyed() && (include_inactive || o->active_in_hierarchy()))
        if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> find_components(bool include_inactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (!o->destroyed() && (include_inactive || o->active_in_hierarchy()))
        for (auto* t : o->get_all<T>()) out.push_back(t);
    return out;
  }
  const std::vector<SceneObject*>& roots() const { return roots_; }
  // Every live object in creation order.
  void for_each_object(const std::function<void(SceneObject&)>& fn) const;
  std::size_t object_count() const;

  // ---- scenes and templates ----
  // Asks for a scene load; it happens at the end of the frame. Several
  // requests in one frame load the last one named, once.
  void load_scene(std::string_view name);
  // Loads a scene now (start of a run, tests). Throws ContentError.
  void load_scene_now(std::string_view name);
  const std::string& scene_name() const { return scene_name_; }
  // The description of the current scene (its settings), or null.
  const SceneDesc* scene_desc() const { return current_scene_; }
  std::uint64_t scene_loads() const { return scene_loads_; }
  bool scene_load_pending() const { return !pending_scene_.empty(); }
  // Spawns a copy of the resource template at `path`, under `parent` keeping
  // its local placement, or at its own placement in the world. Returns null
  // (and logs it) when no template has that path.
  SceneObject* spawn(std::string_view path, SceneObject* parent = nullptr);
  bool has_template(std::string_view path) const;

  // ---- the frame ----
  void step(float dt);
  void step(float dt, float unscaled_dt);
  // How long each phase of the last step took, and each system's share:
  // measured only while timing is on (the desktop inspector, run --profile),
  // all zero otherwise.
  const FrameTimes& frame_times() const { return frame_times_; }
  void set_system_timing(bool on);

  // ---- delayed calls and sequences (behaviours use their own wrappers) ----
  void invoke(Behaviour& b, std::string_view op, float seconds, float repeat = 0);
  void cancel_invoke(const Behaviour& b, std::string_view op);
  bool is_invoking(const Behaviour& b, std::string_view op) const;
  SequenceHandle start_sequence(Behaviour& owner, Sequence s);
  void stop_sequence(const Behaviour& owner, SequenceHandle h);
  void stop_sequences_of(const Behaviour& owner);
  std::size_t running_sequences() const { return sequences_.size(); }
  std::size_t pending_invokes() const { return invokes_.size(); }

  // Calls a named operation of a component through the registry. Returns
  // false (and logs) when the class has no such operation.
  bool call_operation(Component& c, std::string_view op, const class Value* arg = nullptr);

  // Runs one hook of a component. An exception it throws does not end the
  // game: it is logged (an error, so a session script exits 2) with the
  // class, the object and the hook, and the component is switched off.
  template <class F>
  void guard(Component& c, const char* hook, F&& fn) {
    try {
      fn();
    } catch (...) {
      hook_failed(c, hook, std::current_exception());
    }
  }
  void hook_failed(Component& c, const char* hook, std::exception_ptr error);

  // Used by SceneObject and Component.
  void on_component_added(SceneObject& obj, Component& c);
  void on_enabled_changed(Component& c);
  void on_active_changed(SceneObject& obj, bool now_active);
  // A scene the running scene may load next (a class's declared loads, a
  // button's load_scene): its file is read ahead on a worker thread once
  // this scene has run its first frames (see Content::read_ahead).
  void read_ahead_scene(std::string_view name);
  std::uint64_t next_object_id() { return ++object_ids_; }

 private:
  struct Invoke {
    Behaviour* owner;
    const OpInfo* op;
    double due;
    float repeat;
    std::uint64_t order;
  };
  struct Running {
    std::uint64_t id;
    Behaviour* owner;
    Sequence::Handle handle;
    std::uint64_t born_step;  // steps_begun_ when it was started
  };

  friend class SceneObject;
  void register_behaviour(Behaviour& b);
  void go_live(Component& c);
  void go_dormant(Component& c);
  void run_invokes();
  void run_sequences();
  bool resume(Sequence::Handle h);
  bool tick(Sequence::Handle h, bool started_this_frame);
  void kill_sequence(Running& r);
  void end_of_frame();
  void do_destroy(SceneObject& obj, bool immediate);
  void do_scene_load(const std::string& name);
  void compact();
  void sweep_sequences();
  void sort_hook_lists();
  void remove_root(SceneObject* obj);
  // Calls `fn(system)` for every system, timing each one when system timing is on.
  template <class F>
  void each_system(F&& fn);

  const Registry& registry_;
  const Content* content_;
  Time time_;
  Input input_;
  Random random_;
  Log log_;
  Device device_;
  FrameTimes frame_times_;

  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systems_by_type_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Behaviour*> new_behaviours_;   // waiting to join the frame lists
  // One list per frame hook, holding the behaviours whose class overrides it,
  // in scene order (stably sorted by execution order).
  std::vector<Behaviour*> first_frame_list_, frame_list_, after_frame_list_, overlay_list_;
  std::vector<SceneObject*> destroy_queue_;
  std::vector<Component*> destroy_component_queue_;
  bool needs_compact_ = false;

  std::vector<Invoke> invokes_;
  std::vector<Invoke> invoke_scratch_;
  std::uint64_t invoke_order_ = 0;
  std::vector<Running> sequences_;
  std::uint64_t sequence_ids_ = 0;
  std::uint64_t steps_begun_ = 0;  // counts step() calls, so a sequence knows the frame it started in
  bool in_sequence_pass_ = false;

  const SceneDesc* current_scene_ = nullptr;
  std::string scene_name_;
  std::string pending_scene_;
  std::uint64_t scene_loads_ = 0;
  std::uint64_t object_ids_ = 0;
  std::uint32_t component_serial_ = 0;
  // Scenes to read ahead, and the frames run since the last scene load:
  // reading starts after the first frames, which are the new scene's busiest.
  std::vector<std::string> read_ahead_;
  std::uint32_t frames_since_load_ = 0;
};

}  // namespace engine

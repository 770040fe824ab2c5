#pragma once
// The base of everything attached to a scene object: engine components
// (colliders, cameras, audio sources, UI parts, ...) and game behaviours.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/Pool.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Engine;
struct Time;
struct ClassInfo;

class Component : public Referable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Components come from the engine's size-class pools (engine/core/Pool.h):
  // the behaviours of one class made one after another lie side by side, in
  // the order the frame calls them.
  static void* operator new(std::size_t size) { return pool_allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { pool_free(p, size); }

  SceneObject& object() const { return *object_; }
  Engine& engine() const;  // the engine of its object
  const ClassInfo* info() const { return info_; }

  // Components that can be switched off (behaviours, colliders, renderers,
  // cameras, ...) honour this flag; others ignore it.
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool active_and_enabled() const;
  bool destroyed() const { return destroyed_; }

  // Lifecycle hooks. on_create runs once, when the object is first active in
  // the hierarchy; on_enable/on_disable each time the component becomes or
  // stops being active and enabled; on_destroy when it or its object goes.
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class Registry;
  friend class Behaviour;
  // Laid out so that the flags fill the space after the base's and a
  // component takes 52 bytes: a behaviour with 12 bytes of fields of its own
  // fits one 64-byte pool slot, one cache line, in the frame's walk.
  bool enabled_ = true;
  bool created_ = false;     // on_create has run
  bool destroyed_ = false;
  bool live_ = false;        // currently counted as active and enabled (on_enable ran)
  bool started_ = false;     // a behaviour's on_first_frame has run (next to live_: see runs_frames)
  // Live and started, read as one: the test the frame makes per behaviour.
  bool runs_frames() const {
    std::uint16_t both;
    std::memcpy(&both, &live_, 2);
    return both == 0x0101;
  }
  SceneObject* object_ = nullptr;
  const Time* time_ = nullptr;  // the run's time, read every frame by behaviours
  const ClassInfo* info_ = nullptr;
  std::uint32_t serial_ = 0;  // creation order, the scene order of behaviours
};

}  // namespace engine

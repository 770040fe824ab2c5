#pragma once
// An engine subsystem (physics, navigation, animation, audio, UI, ...) that
// takes part in the frame. The engine calls each hook at its place in the
// frame order; systems run in the order they were added.
namespace engine {

class Engine;

class System {
 public:
  virtual ~System() = default;
  // Right after input is sampled: platform events (ads, web answers,
  // notifications) are delivered to the game from here, on the main thread.
  virtual void frame_start(Engine& engine) {}
  // Fixed physics step(s): trigger and contact events are sent from here.
  virtual void physics_phase(Engine& engine, float dt) {}
  // Pointer events on colliders and UI elements.
  virtual void pointer_phase(Engine& engine) {}
  // After delayed calls and sequences, before on_after_frame: animation,
  // audio, particles and other per-frame component updates.
  virtual void update_phase(Engine& engine, float dt) {}
  // When the interface is drawn (after on_after_frame).
  virtual void overlay_phase(Engine& engine) {}
  // The frame is over (destructions and a scene load queued in it are done):
  // work gathered during the frame, such as a file written once for several
  // changes, is finished here.
  virtual void frame_end(Engine& engine) {}
  // A scene finished loading (its objects exist and have had on_create).
  virtual void scene_loaded(Engine& engine) {}
  // The current scene's objects are about to be unloaded.
  virtual void scene_unloading(Engine& engine) {}
};

}  // namespace engine

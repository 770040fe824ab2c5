#pragma once
// Turning the view as a hand on a mouse does: a delta of one mouse axis a
// frame, towards an angle that should come to a wanted one. How far a unit
// of the axis turns is learnt from what the controller did with the last
// delta (its sign too), so it works whatever the look's sensitivity and
// whichever way the axis is bound. Used by walk_to (the yaw) and look_at
// (the yaw and the pitch).
namespace engine {

// Wraps an angle in degrees into [-180, 180).
float wrap_degrees(float a);

class MouseTurn {
 public:
  // The fastest a hand turns a mouse: degrees of view per frame.
  static constexpr float k_max_per_frame = 12.0f;
  // Closer than this (degrees) is not turned any further.
  static constexpr float k_close_enough = 1.0f;

  // Forgets what was learnt, at the view's angle now.
  void reset(float angle);
  // The delta to give the axis this frame, with the view at `angle`
  // wanting `want` (degrees); 0 when it is close enough. Learns from how
  // far the last delta turned it.
  float delta(float angle, float want);

 private:
  float gain_ = 0;  // degrees per unit of the axis; 0 until one was seen
  float sent_ = 0;
  float last_ = 0;
};

}  // namespace engine

/*
 * Spins a figure and keeps its walk playing; play is reached from both on_enable and
 * on_first_frame, so it looks up the animator on first need.
 */
#include "chapter/chapters/ChInfoFigure.h"

#include "chapter/chapters/FigureAnimation.h"
#include "engine/core/Engine.h"

namespace chapter {

void ChInfoFigure::play(const char* name) {
  if (!animator_) animator_ = object().get_in_children<engine::Animator>(true);
  play_one(animator_, currentAnimation, name, traits_.dog ? k_dog_bools : k_grandparent_bools);
}

void ChInfoFigure::on_first_frame() {
  if (traits_.dog) log().info("111");
  footsteps = object().get<engine::AudioSource>();
  catchCamera = engine().find_including_inactive(traits_.catch_camera);
  play(traits_.walk);
  if (catchCamera) catchCamera->set_active(false);
  if (!traits_.dog && footsteps) footsteps->set_volume(0);
}

void ChInfoFigure::on_enable() {
  // Shown again: the walk starts over.
  currentAnimation.clear();
  play(traits_.walk);
}

void ChInfoFigure::on_frame() {
  // A full turn takes 9 seconds; tilt in x and z is kept.
  turn += k_degrees_per_second * time().delta;
  engine::Vec3 e = object().euler_angles();
  object().set_euler_angles({e.x, turn, e.z});
}

}  // namespace chapter

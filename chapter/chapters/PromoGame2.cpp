/*
 * Flies the view through three timed phases, descending, gliding and rising, while it moves along
 * x and faces the look target. The game is paused from the first frame until the last second of
 * the rise; at the end the chapter panel appears and the object removes itself.
 */
#include "chapter/chapters/PromoGame2.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void PromoGame2::on_first_frame() {
  engine::Engine& e = engine();
  object().set_position(object().position() + engine::Vec3{0, 3, 0});
  player = e.find("FPSController");
  lookTarget = e.find("PromoSphere");
  if (!lookTarget) log().error("PromoGame2: no object \"PromoSphere\" to look at");
  // Read after the lift of 3, so the flight starts from the raised position.
  const engine::Vec3 p = object().position();
  flyX = p.x;
  flyY = p.y;
  flyZ = p.z;
  targetY = lookTarget ? lookTarget->position().y : p.y;
  turnAngle = 90;
  object().set_euler_angles({0, turnAngle, 0});
  VariblesGlobal::PauseGame = true;
}

void PromoGame2::on_frame() {
  if (done_) return;
  const float dt = time().delta;

  if (!descendDone) {
    descendTime -= dt;
    if (descendTime > 0) {
      // Stops sinking at k_lowest, though the timer runs on.
      if (object().position().y > k_lowest) flyY -= 0.9f * dt;
    } else {
      glideTime = 6;
      descendDone = 1;
      gliding = 1;
    }
  }

  if (gliding) {
    glideTime -= dt;
    if (glideTime > 0) {
      if (flySpeed > 1) {
        // Speed lost along x is added to z at the same rate, until the speed is down to 1.
        flySpeed -= 0.9f * dt;
        flyZ += 0.9f * dt;
      }
      flyY += 0.2f * dt;
    } else {
      riseTime = 7;
      gliding = 0;
      rising = 1;
    }
  }

  if (rising) {
    riseTime -= dt;
    // Of the 7 seconds, the last one fades the music and lets play resume.
    if (riseTime < 1) {
      if (auto* music = object().get<engine::AudioSource>()) music->set_volume(music->volume() - dt);
      VariblesGlobal::PauseGame = false;
    }
    if (riseTime > 0) {
      // Raising the target, not the view, tilts the gaze upward by about 10.5 units of height in
      // all.
      targetY += 1.5f * dt;
      if (lookTarget) {
        engine::Vec3 s = lookTarget->position();
        lookTarget->set_position({s.x, targetY, s.z});
      }
    } else {
      engine::Engine& e = engine();
      chapter::spawn_on_canvas(e, "UI/Chapter2", "Chapter2");
      if (engine::SceneObject* block = e.find_including_inactive("PanelBlock")) e.destroy(*block);
      // Set before the destroy so that a later on_frame call returns at once.
      done_ = true;
      e.destroy(object());
      return;
    }
  }

  flyX += flySpeed * dt;
  const engine::Vec3 at{flyX, flyY, flyZ};
  object().set_position(at);
  if (lookTarget) object().look_at(lookTarget->position());
}

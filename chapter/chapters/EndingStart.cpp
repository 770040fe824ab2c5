/*
 * Decides by game2_Final whether an ending's object stays, then fills in the caller's agent, look
 * target and pan start. The caller must stop its own work on false, since its object is being
 * destroyed.
 */
#include "chapter/chapters/EndingStart.h"

#include <string>

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace chapter {

bool start_ending(engine::Behaviour& self, int ending, const EndingNames& names,
                  engine::Ref<engine::NavAgent>& agent, engine::Ref<engine::SceneObject>& look, float& x, float& y) {
  engine::Engine& e = self.engine();
  if (VariblesGlobal::game2_Final != ending) {
    e.destroy(self.object());
    return false;
  }
  agent = self.object().get<engine::NavAgent>();
  // A missing goal or agent is logged but the ending still plays, so the camera part goes on
  // without the walk.
  if (engine::SceneObject* goal = e.find(names.goal); goal && agent)
    agent->set_destination(goal->position());
  else
    self.log().error(std::string(names.who) + ": needs a navigation agent on its object and an object \"" +
                     names.goal + "\"");
  look = e.find(names.look);
  if (look) {
    // Without a look target, x and y keep the caller's values.
    x = look->position().x;
    y = look->position().y;
  } else {
    self.log().error(std::string(names.who) + ": no object \"" + names.look + "\" for the camera to follow");
  }
  return true;
}

}  // namespace chapter

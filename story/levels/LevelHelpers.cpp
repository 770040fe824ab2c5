#include "story/levels/LevelHelpers.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace story {

void show_line(engine::Behaviour& owner, engine::Text* label, const std::string& text, engine::SceneObject* subtitle,
               engine::SceneObject* speaker, engine::SceneObject* other) {
  set_text(label, text);
  show(subtitle);
  show(speaker);
  hide(other);
  owner.log().info("IsSpaming?");
  owner.invoke("YouCanSkip", 0.4f);
}

}  // namespace story

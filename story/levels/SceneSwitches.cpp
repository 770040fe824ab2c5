#include "story/levels/SceneSwitches.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace story {

bool is_player(const engine::Collider& c) { return c.object().compare_tag("Player"); }

void SubtitleBox::show(bool byPlayer, std::string_view text) const {
  engine::Text* label = byPlayer ? playerText : otherText;
  if (label) label->set_text(text);
  set_active(subtitle, true);
  set_active(byPlayer ? playerLine : otherLine, true);
  set_active(byPlayer ? otherLine : playerLine, false);
}

}  // namespace story

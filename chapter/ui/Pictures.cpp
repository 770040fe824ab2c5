/*
 * Puts a translated text on a sign in the scene, chosen by the sign's Number. The table holds
 * pointers, so the text is read when the sign's first frame runs.
 */
#include "chapter/ui/Pictures.h"

#include <array>
#include <string>

#include "chapter/state/VariblesGlobalText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextMesh.h"

namespace {
using T = VariblesGlobalText;
// The texts by sign number, 1 first.
const std::array<const std::string*, 7> k_texts = {&T::NO_translate1, &T::NO_translate2, &T::Text19, &T::Text36,
                                                   &T::Text47,        &T::Text48,        &T::Text52};
}  // namespace

void Pictures::describe(engine::Describe<Pictures>& d) { d.NS_FIELD(Number).required(); }

void Pictures::on_first_frame() {
  // A number outside 1 to 7 leaves the sign's own text in place.
  if (Number < 1 || Number > static_cast<int>(k_texts.size())) return;
  auto* text = object().get<engine::TextMesh>();
  if (!text) {
    log().error("Pictures on " + object().path() + ": no 3D text (text_mesh) on the object");
    return;
  }
  // Numbers start at 1 and the table at 0: sign 3 reads entry 2, Text19.
  text->set_text(*k_texts[static_cast<std::size_t>(Number - 1)]);
}

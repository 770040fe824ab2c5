#include "chapter/register_chapter.h"

#include "chapter/state/ChangeLanguage.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_chapter(engine::Registry& registry) {
  // State and text.
  registry.add<VariblesGlobal>("VariblesGlobal");
  registry.add<VariblesGlobalText>("VariblesGlobalText");
  registry.add<ChangeLanguage>("ChangeLanguage");
}

}  // namespace chapter

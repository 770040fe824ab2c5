/*
 * Fills the placement fields the scene left empty from the run's settings, then hands out mid-play
 * placements by random index. lastIndex carries the previous pick from call to call, and handedOut
 * tells on_first_frame whether a pick was already made.
 */
#include "services/ads/AdDataRotator.h"

#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "services/platform/PlatformHub.h"

void AdDataRotator::on_create() {
  auto* hub = engine().system<services::PlatformHub>();
  // Without a hub there are no settings to read, so the fields stay as they are.
  if (!hub) return;
  const platform::Config& config = hub->config();
  if (interRotatedData.empty()) interRotatedData = config.get_list("ads.mid_play_units");
  struct Setting {
    std::string* field;
    const char* key;
  };
  for (const Setting& s : {Setting{&levelStartInter, "ads.level_start_unit"}, Setting{&levelWinInter, "ads.level_win_unit"},
                           Setting{&levelLooseInter, "ads.level_loss_unit"}})
    if (s.field->empty()) *s.field = config.get_or(s.key, "");
}

void AdDataRotator::on_first_frame() {
  // Index 0 then counts as just used: with three entries the first pick is 1 or 2, and a draw of 0
  // is repeated.
  if (!handedOut) lastIndex = 0;
}

int AdDataRotator::randomIndex(int start, int end) { return random().range(start, end); }

std::string AdDataRotator::getMiddleInterData() {
  const int count = static_cast<int>(interRotatedData.size());
  if (count == 0) {
    log().warning("AdDataRotator on \"" + object().name() + "\": no mid-play placements (interRotatedData is empty)");
    return {};
  }
  int index = 0;
  if (count > 1) {
    // Two or more entries always leave another index to draw.
    do {
      index = randomIndex(0, count);
    } while (index == lastIndex);
  }
  lastIndex = index;
  handedOut = true;
  log().info("current Ad Placement Index" + std::to_string(lastIndex));
  return interRotatedData[static_cast<std::size_t>(lastIndex)];
}

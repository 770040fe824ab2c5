/*
 * Fills a reused pool of labels in which count_ marks those of the current frame; entries past it
 * are leftovers kept for their storage.
 */
#include "engine/ui/Overlay.h"

#include "engine/core/Engine.h"

namespace engine {

void Overlay::label(float x, float y, float w, float h, std::string_view text, int size, Color color) {
  if (count_ == labels_.size()) labels_.emplace_back();
  OverlayLabel& l = labels_[count_++];
  l.x = x;
  l.y = y;
  l.w = w;
  l.h = h;
  l.text.assign(text.data(), text.size());
  l.size = size;
  l.color = color;
}

const OverlayLabel* Overlay::find(std::string_view part) const {
  // Stops at count_, so text left from an earlier, fuller frame is not found.
  for (std::size_t i = 0; i < count_; ++i)
    if (labels_[i].text.find(part) != std::string::npos) return &labels_[i];
  return nullptr;
}

Overlay* Overlay::of(Engine& engine) { return engine.system<Overlay>(); }

}  // namespace engine

#pragma once
// A post-processing volume ("post_volume"): its profile's motion-blur and
// ambient-occlusion switches. A front end may draw them crudely or not at all.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class PostProcessVolume : public Component {
 public:
  bool motion_blur = false;
  bool ambient_occlusion = false;

  static void describe(Describe<PostProcessVolume>& d) {
    d.scene_key("post_volume")
        .NS_FIELD(motion_blur)
        .NS_FIELD(ambient_occlusion);
  }
};

}  // namespace engine

#pragma once
// The benchmarks' large level: 200 x 200 units of floor, a grid of rooms
// with doorways, 1,500 props and trigger zones, as scene text.
#include <sstream>
#include <string>

namespace bench {

// The stress level as scene text; `nudge` moves one prop, which makes a
// bake of the other variant stale for this one.
inline std::string stress_level(const std::string& name, float nudge) {
  std::ostringstream y;
  y << "scene: " << name << "\nobjects:\n";
  y << "  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [200, 1, 200]}}]}\n";
  const float extent = 100, room = 12;
  int n = 0;
  for (float x = -extent + room; x < extent; x += room)
    for (float z = -extent; z < extent; z += room) {
      // A wall along z with a doorway in the middle.
      y << "  - {name: W" << n++ << ", position: [" << x << ", 1.5, " << z + room * 0.2f
        << "], components: [{collider: {box: [0.3, 3, " << room * 0.4f << "]}}]}\n";
      y << "  - {name: W" << n++ << ", position: [" << x << ", 1.5, " << z + room * 0.8f
        << "], components: [{collider: {box: [0.3, 3, " << room * 0.4f << "]}}]}\n";
    }
  unsigned state = 12345;
  auto rnd = [&](float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(state >> 8) / float(1u << 24);
  };
  for (int i = 0; i < 1500; ++i) {
    float x = rnd(-extent + 1, extent - 1), z = rnd(-extent + 1, extent - 1), s = rnd(0.4f, 1.6f), yaw = rnd(0, 90);
    if (i == 1) x += nudge;  // a solid prop (every tenth is a trigger zone)
    if (i % 10 == 0)
      y << "  - {name: Z" << i << ", position: [" << x << ", 1, " << z
        << "], components: [{collider: {box: [3, 2, 3], trigger: true}}]}\n";
    else
      y << "  - {name: P" << i << ", position: [" << x << ", " << s * 0.5f << ", " << z << "], rotation: [0, " << yaw
        << ", 0], components: [{collider: {box: [" << s << ", " << s << ", " << s << "]}}]}\n";
  }
  return y.str();
}


}  // namespace bench

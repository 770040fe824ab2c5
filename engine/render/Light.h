/*
 * Declares a light as plain fields plus hooks that add it to and remove it from the render system.
 * The FieldTraits specialisation lets kind appear in scenes as a name instead of a number.
 */
#pragma once
// A light ("light"): colour, intensity, range and kind (point, directional, spot).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

enum class LightKind : std::uint8_t { Point, Directional, Spot };

template <>
struct FieldTraits<LightKind> {
  static const FieldType& type();
  static bool set(LightKind& f, const Value& v);
  static Value get(const LightKind& f);
};

class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  // Independent of kind: the field exists on point and directional lights too.
  float spot_angle = 30;
  LightKind kind = LightKind::Point;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  static void describe(Describe<Light>& d);
};

}  // namespace engine

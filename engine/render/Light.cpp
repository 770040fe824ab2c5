/*
 * Converts light kinds to and from their scene names and keeps the render system's light list in
 * step with the component's enabled state. Loading and validation share one parser, so they accept
 * the same names.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

const FieldType& FieldTraits<LightKind>::type() {
  // Parses into a scratch variable, so checking a value changes no light; an empty string means it
  // is valid.
  static const FieldType t{FieldKind::String, nullptr, nullptr, nullptr, nullptr, [](const Value& v) {
                             LightKind k;
                             return set(k, v) ? std::string() : std::string("expected point, directional or spot");
                           }};
  return t;
}

// Leaves f untouched when the value is not a string or not a known name; matching is
// case-sensitive.
bool FieldTraits<LightKind>::set(LightKind& f, const Value& v) {
  auto* s = v.get_if<std::string>();
  if (!s) return false;
  if (*s == "point") f = LightKind::Point;
  else if (*s == "directional") f = LightKind::Directional;
  else if (*s == "spot") f = LightKind::Spot;
  else return false;
  return true;
}

Value FieldTraits<LightKind>::get(const LightKind& f) {
  switch (f) {
    case LightKind::Point: return Value("point");
    case LightKind::Directional: return Value("directional");
    case LightKind::Spot: return Value("spot");
  }
  return Value("point");
}

void Light::describe(Describe<Light>& d) {
  d.scene_key("light")
      .NS_FIELD(color)
      .NS_FIELD(intensity)
      .NS_FIELD(range)
      .NS_FIELD(spot_angle)
      .NS_FIELD(kind);
}

void Light::on_enable() {
  if (auto* s = engine().system<RenderSystem>()) s->lights.add(this);
}
void Light::on_disable() {
  if (auto* s = engine().system<RenderSystem>()) s->lights.remove(this);
}
// Harmless after an earlier on_disable, as the list ignores a component it no longer holds.
void Light::on_destroy() { on_disable(); }

}  // namespace engine

/*
 * Holds a camera layer's anti-aliasing mode and maps it to and from the scene names "none" and
 * "temporal". The FieldTraits specialisation does the conversion, and describe exposes the field
 * under its scene key.
 */
#pragma once
// A camera's post-processing layer ("post_layer"): its anti-aliasing mode,
// none or temporal.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

enum class AntiAliasing : std::uint8_t { None, Temporal };

template <>
struct FieldTraits<AntiAliasing> {
  static const FieldType& type() {
    // Validation runs the same set as loading, on a throwaway value, and returns an empty string
    // when the name is accepted.
    static const FieldType t{FieldKind::String, nullptr, nullptr, nullptr, nullptr, [](const Value& v) {
                               AntiAliasing a;
                               return set(a, v) ? std::string() : std::string("expected none or temporal");
                             }};
    return t;
  }
  // On failure f keeps its previous mode, so an unknown name does not reset it.
  static bool set(AntiAliasing& f, const Value& v) {
    auto* s = v.get_if<std::string>();
    if (!s) return false;
    if (*s == "none") f = AntiAliasing::None;
    else if (*s == "temporal") f = AntiAliasing::Temporal;
    else return false;
    return true;
  }
  static Value get(const AntiAliasing& f) { return Value(f == AntiAliasing::Temporal ? "temporal" : "none"); }
};

class PostProcessLayer : public Component {
 public:
  AntiAliasing anti_aliasing = AntiAliasing::None;

  static void describe(Describe<PostProcessLayer>& d) {
    d.scene_key("post_layer").NS_FIELD(anti_aliasing);
  }
};

}  // namespace engine

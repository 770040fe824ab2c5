/*
 * Parses animation clips from scene maps. The field types describe the map's shape to the
 * registry, and their check runs the same parser that loading uses, so both apply the same rules.
 * The parser splits each key into one track per object path and property, then sorts keys and
 * events by time, the order in which playback samples and fires them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/scene/MapValue.h"

namespace engine {

namespace {

// The FieldType is given the address of the member list, so both are statics that live as long as
// the program.
const FieldType& key_type() {
  static const std::vector<MapMember> members = {
      {"time", &FieldTraits<float>::type(), true},   {"path", &FieldTraits<std::string>::type()},
      {"position", &FieldTraits<Vec3>::type()},       {"rotation", &FieldTraits<Vec3>::type()},
      {"scale", &FieldTraits<Vec3>::type()},          {"active", &FieldTraits<bool>::type()},
  };
  static const FieldType t{FieldKind::Map, nullptr, nullptr, nullptr, &members};
  return t;
}

const FieldType& event_type() {
  static const std::vector<MapMember> members = {
      {"time", &FieldTraits<float>::type(), true},
      {"op", &FieldTraits<std::string>::type(), true},
      {"arg", nullptr},
  };
  static const FieldType t{FieldKind::Map, nullptr, nullptr, nullptr, &members};
  return t;
}

// Parses into a throwaway clip just to get the message; an empty string means the value is
// accepted.
std::string check_clip(const Value& v) {
  AnimationClip c;
  std::string err;
  if (!AnimationClip::from_value(v, c, &err)) return err;
  return {};
}

// These names are also the map keys that from_value looks up and the start of its messages.
const char* property_name(AnimProperty p) {
  switch (p) {
    case AnimProperty::Position: return "position";
    case AnimProperty::Rotation: return "rotation";
    case AnimProperty::Scale: return "scale";
    case AnimProperty::Active: return "active";
  }
  return "";
}

}  // namespace

// check_clip adds the rules that member types cannot express, such as a name that is not empty and
// times that are not negative.
const FieldType& FieldTraits<AnimationClip>::type() {
  static const FieldType key_list{FieldKind::List, &key_type()};
  static const FieldType event_list{FieldKind::List, &event_type()};
  static const std::vector<MapMember> members = {
      {"name", &FieldTraits<std::string>::type(), true},
      {"when", &FieldTraits<std::string>::type()},
      {"loop", &FieldTraits<bool>::type()},
      {"length", &FieldTraits<float>::type()},
      {"keys", &key_list},
      {"events", &event_list},
  };
  static const FieldType t{FieldKind::Map, nullptr, nullptr, nullptr, &members, &check_clip};
  return t;
}

// Builds a local clip and moves it to `out` only at the end, so a failed parse leaves `out`
// untouched.
bool AnimationClip::from_value(const Value& v, AnimationClip& out, std::string* error) {
  auto fail = [&](std::string m) {
    if (error) *error = std::move(m);
    return false;
  };
  if (!map_is_map(v)) return fail("expected a map with name, when, loop, length, keys and events");
  AnimationClip c;
  c.name = map_string(v, "name");
  if (c.name.empty()) return fail("a clip needs a name");
  c.when = map_string(v, "when");
  // The animator strips the "!" and uses the rest as the parameter name, which would be empty
  // here.
  if (c.when == "!" ) return fail("when: \"!\" needs a parameter name after it");
  if (auto* l = map_get(v, "loop")) c.loop = l->truthy();
  // The latest time among keys and events, used as the length when the map gives none: keys at 0
  // and 2 with an event at 2.5 make 2.5.
  double end = 0;
  if (auto* keys = map_get(v, "keys")) {
    auto* list = keys->get_if<ValueList>();
    if (!list) return fail("keys: expected a list");
    for (auto& k : *list) {
      if (!map_is_map(k) || !map_get(k, "time")) return fail("a key needs a time");
      double t = map_number(k, "time");
      if (t < 0) return fail("a key's time cannot be negative");
      std::string path = map_string(k, "path");
      bool any = false;
      // One key can feed several tracks: position and active in the same map become two AnimKeys
      // with the same time, in two tracks.
      for (AnimProperty p : {AnimProperty::Position, AnimProperty::Rotation, AnimProperty::Scale, AnimProperty::Active}) {
        const Value* pv = map_get(k, property_name(p));
        if (!pv) continue;
        AnimKey key;
        key.time = t;
        if (p == AnimProperty::Active) {
          if (!pv->is<bool>()) return fail("active: expected true or false");
          key.flag = pv->truthy();
        } else {
          auto* vec = pv->get_if<Vec3>();
          if (!vec) return fail(std::string(property_name(p)) + ": expected [x, y, z]");
          if (p == AnimProperty::Rotation) key.rot = Quat::euler(*vec);
          else key.vec = *vec;
        }
        any = true;
        // Keys for the same path and property share a track even when other keys stand between
        // them in the list.
        auto it = std::find_if(c.tracks.begin(), c.tracks.end(),
                               [&](const AnimTrack& tr) { return tr.path == path && tr.property == p; });
        if (it == c.tracks.end()) {
          c.tracks.push_back(AnimTrack{path, p, {}});
          // push_back may have moved the tracks in memory, so the iterator is taken again.
          it = c.tracks.end() - 1;
        }
        it->keys.push_back(key);
      }
      if (!any) return fail("a key at time " + Value(t).to_string() + " sets nothing (expected position, rotation, scale or active)");
      end = std::max(end, t);
    }
  }
  if (auto* events = map_get(v, "events")) {
    auto* list = events->get_if<ValueList>();
    if (!list) return fail("events: expected a list");
    for (auto& e : *list) {
      if (!map_is_map(e)) return fail("an event: expected {time, op}");
      AnimEvent ev;
      ev.time = map_number(e, "time");
      ev.op = map_string(e, "op");
      if (ev.op.empty()) return fail("an event needs an op (the operation to call)");
      if (ev.time < 0) return fail("an event's time cannot be negative");
      if (auto* a = map_get(e, "arg")) ev.arg = *a;
      end = std::max(end, ev.time);
      c.events.push_back(std::move(ev));
    }
  }
  // A given length wins over the last key: length 1 with keys at 0 and 2 is accepted, and playback
  // ends halfway between them.
  c.length = map_get(v, "length") ? map_number(v, "length") : end;
  if (c.length < 0) return fail("length cannot be negative");
  // Animator::advance subtracts the length once per pass, so with length 0 and a positive step its
  // loop would not finish.
  if (c.loop && c.length <= 0) return fail("a looping clip needs a length above 0");
  // Stable, so keys with equal times keep their order in the scene; for active the later one then
  // wins.
  for (auto& tr : c.tracks)
    std::stable_sort(tr.keys.begin(), tr.keys.end(), [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
  std::stable_sort(c.events.begin(), c.events.end(), [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  out = std::move(c);
  return true;
}

Value AnimationClip::to_value() const {
  ValueList events_out;
  for (auto& e : events) events_out.push_back(make_map({{"time", Value(e.time)}, {"op", Value(e.op)}, {"arg", e.arg}}));
  return make_map({{"name", Value(name)},
                   {"when", Value(when)},
                   {"loop", Value(loop)},
                   {"length", Value(length)},
                   {"events", Value(std::move(events_out))}});
}

}  // namespace engine

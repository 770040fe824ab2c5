#pragma once
// Reading and writing map-valued fields. A map value, as the content loader
// hands it over, is a list of [key, value] pairs in file order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

inline const Value* map_get(const Value& map, std::string_view key) {
  auto* l = map.get_if<ValueList>();
  if (!l) return nullptr;
  for (auto& e : *l) {
    auto* pair = e.get_if<ValueList>();
    if (!pair || pair->size() != 2) continue;
    auto* k = (*pair)[0].get_if<std::string>();
    if (k && *k == key) return &(*pair)[1];
  }
  return nullptr;
}

inline std::string map_string(const Value& map, std::string_view key, std::string def = {}) {
  auto* v = map_get(map, key);
  auto* s = v ? v->get_if<std::string>() : nullptr;
  return s ? *s : def;
}

inline double map_number(const Value& map, std::string_view key, double def = 0) {
  auto* v = map_get(map, key);
  return v && (v->is<double>() || v->is<bool>()) ? v->number() : def;
}

inline bool map_is_map(const Value& v) {
  auto* l = v.get_if<ValueList>();
  if (!l) return false;
  for (auto& e : *l) {
    auto* pair = e.get_if<ValueList>();
    if (!pair || pair->size() != 2 || !(*pair)[0].is<std::string>()) return false;
  }
  return true;
}

// Builds a map value from pairs (for reading a field back).
inline Value make_map(std::vector<std::pair<std::string, Value>> entries) {
  ValueList l;
  l.reserve(entries.size());
  for (auto& [k, v] : entries) l.push_back(Value(ValueList{Value(k), std::move(v)}));
  return Value(std::move(l));
}

}  // namespace engine

#pragma once
// The live components a system serves. Components join in on_enable and
// leave in on_disable/on_destroy; a component may leave (or another join)
// while the system walks the list, so removal during a walk only blanks the
// slot and the list is compacted once the walk ends. No allocation once the
// list has grown to the scene's size.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ComponentList {
 public:
  void add(T* c) {
    if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
  }
  void remove(T* c) {
    auto it = std::find(items_.begin(), items_.end(), c);
    if (it == items_.end()) return;
    if (walking_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
  }
  bool contains(const T* c) const { return std::find(items_.begin(), items_.end(), c) != items_.end(); }

  // Calls fn for every member, including those that join during the walk.
  template <class F>
  void for_each(F&& fn) {
    ++walking_;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (T* c = items_[i]) fn(*c);
    if (--walking_ == 0 && holes_) {
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      holes_ = false;
    }
  }
  // The members; may hold null slots while a walk is under way.
  const std::vector<T*>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
  bool holes_ = false;
};

}  // namespace engine

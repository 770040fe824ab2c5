#pragma once
// References that cannot dangle.
//
// A field, a cached lookup or an engine system that refers to a scene object
// or a component holds an engine::Ref<T>, never a raw pointer. A Ref reads as
// null once its target is destroyed (at the end of the frame for destroy(),
// at once for destroy_immediate()), so code written as
//
//   if (door) door->set_active(false);
//
// is safe whatever happened to the door since the reference was taken.
//
// Every scene object and component owns, on demand, a small shared
// "lifeline": a liveness flag and a count of the references that share it.
// The target clears the flag when it is destroyed; the lifeline itself is
// freed by whoever lets go of it last. Taking a reference allocates a
// lifeline only the first time its target is referred to; copying,
// reading and comparing references never allocate. The count is not atomic:
// everything runs on the engine's main thread.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Engine;

struct Lifeline {
  std::uint32_t refs = 1;  // the target's own hold counts as one
  bool alive = true;
};

inline void lifeline_retain(Lifeline* l) {
  if (l) ++l->refs;
}
// The last holder frees the record. Where two releases of one record are
// inlined into one function (two references to one target going out of
// scope together), GCC 12 cannot see that the first leaves the count above
// zero and warns of a use after delete in the second: the count is what
// keeps that from happening, so exactly that warning is silenced here.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
inline void lifeline_release(Lifeline* l) {
  if (l && --l->refs == 0) delete l;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

// The base of everything a Ref can point at (SceneObject, Component).
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  // The shared liveness record, made on first use; null once the target is
  // gone, so no new reference to a destroyed target can be taken.
  Lifeline* lifeline() const {
    if (gone_) return nullptr;
    if (!lifeline_) lifeline_ = new Lifeline();
    return lifeline_;
  }
  // True once mark_gone() has run: the target is destroyed.
  bool gone() const { return gone_; }

 protected:
  friend class Engine;
  ~Referable() { mark_gone(); }
  // Every Ref to this target reads null from now on.
  void mark_gone() {
    gone_ = true;
    if (lifeline_) {
      lifeline_->alive = false;
      lifeline_release(lifeline_);
      lifeline_ = nullptr;
    }
  }

 private:
  mutable Lifeline* lifeline_ = nullptr;
  bool gone_ = false;
};

template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { bind(target); }
  Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { lifeline_retain(life_); }
  Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) {
    o.ptr_ = nullptr;
    o.life_ = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    bind(o.get());
  }
  ~Ref() { lifeline_release(life_); }

  Ref& operator=(const Ref& o) {
    if (this != &o) {
      lifeline_retain(o.life_);
      lifeline_release(life_);
      ptr_ = o.ptr_;
      life_ = o.life_;
    }
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      lifeline_release(life_);
      ptr_ = o.ptr_;
      life_ = o.life_;
      o.ptr_ = nullptr;
      o.life_ = nullptr;
    }
    return *this;
  }
  Ref& operator=(T* target) {
    if (target != get() || !target) {
      lifeline_release(life_);
      ptr_ = nullptr;
      life_ = nullptr;
      bind(target);
    }
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // The target, or null if it was never set or has been destroyed.
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() {
    lifeline_release(life_);
    ptr_ = nullptr;
    life_ = nullptr;
  }
  // Set once and since destroyed (as opposed to never set).
  bool expired() const { return life_ && !life_->alive; }

 private:
  void bind(T* target) {
    if (!target) return;
    Lifeline* l = static_cast<const Referable*>(target)->lifeline();
    if (!l) return;  // already destroyed: the reference reads null
    ++l->refs;
    ptr_ = target;
    life_ = l;
  }

  T* ptr_ = nullptr;
  Lifeline* life_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  return a.get() == b.get();
}

}  // namespace engine

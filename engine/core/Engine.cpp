/*
 * Drives a game frame by frame: it owns the scene objects, calls systems and behaviour hooks in a
 * fixed order, and advances delayed calls and coroutine sequences against one clock. Component
 * hooks run through guard, so an exception becomes a log entry and a disabled component. Removal
 * has two stages: objects, components and sequences are first flagged, with their last hooks run,
 * and compact frees them later, so raw pointers in the hook lists stay valid after a destroy in
 * mid-frame. Creation has two stages as well: an object is linked into the tree, then activate
 * brings its components to life.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Registry.h"

namespace engine {

namespace {
// Slack for comparing summed frame times with a due time. With a due time of 1.0 and a clock of
// 0.9999995, the sum is 1.0000005, so the wait ends now and not a frame later.
constexpr double k_time_epsilon = 1e-6;

constexpr std::size_t k_prefetch_from = 8192;  // behaviours in a frame list
constexpr std::uint32_t k_read_ahead_after_frames = 2;

inline void prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// A lower order runs first, and a behaviour without class info counts as order 0: orders 10, none
// and -5 sort to -5, none, 10.
bool hook_before(const Behaviour* a, const Behaviour* b) {
  int oa = a->info() ? a->info()->order : 0;
  int ob = b->info() ? b->info()->order : 0;
  if (oa != ob) return oa < ob;
  return false;  // stable sort keeps scene order
}
}  // namespace

Engine::Engine(const Registry& registry, const Content* content, EngineOptions options)
    : registry_(registry), content_(content), random_(options.seed) {
  registry_.reset_records();
  if (options.echo_log) log_.echo_to(stdout);
  invokes_.reserve(64);
  invoke_scratch_.reserve(64);
  sequences_.reserve(64);
}

Engine::~Engine() {
  // Running holds plain coroutine handles, so the frames must be destroyed by hand. This comes
  // before the objects go, as the locals of a sequence may still refer to its behaviour.
  for (auto& r : sequences_)
    if (r.handle) r.handle.destroy();
  sequences_.clear();
  // Objects go without their hooks: the run is over.
  objects_.clear();
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::create_object_deferred(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *obj;
  // The object is owned and linked from here on, but on_component_added calls go_live only once
  // registered_ is set, so a loader can add components without running their hooks.
  objects_.push_back(std::move(obj));
  if (parent) {
    ref.parent_ = parent;
    parent->add_child(&ref);
  } else {
    roots_.push_back(&ref);
  }
  return ref;
}

SceneObject& Engine::create_object(std::string name, SceneObject* parent) {
  SceneObject& ref = create_object_deferred(std::move(name), parent);
  activate(ref);
  return ref;
}

// Marks the whole subtree as registered before refresh_active works out the active state, so a
// hook that enables something deeper in the tree is not turned away by on_enabled_changed. A root
// without a parent counts as having an active one.
void Engine::activate(SceneObject& root) {
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->registered_ = true;
    for (auto* ch : o->d_->children) stack.push_back(ch);
  }
  root.refresh_active(root.parent_ ? root.parent_->active_in_hierarchy_ : true);
}

void Engine::remove_root(SceneObject* obj) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end());
}

void Engine::read_ahead_scene(std::string_view name) {
  // Names are kept only when there is content, which is why end_of_frame can use content_ without
  // a null check.
  if (!content_ || std::find(read_ahead_.begin(), read_ahead_.end(), name) != read_ahead_.end()) return;
  read_ahead_.emplace_back(name);
}

void Engine::on_component_added(SceneObject& obj, Component& c) {
  // The class info must be attached first: the scene names below, and later the hook mask and
  // order, are read through c.info().
  registry_.attach_info(c);
  if (c.info())
    for (const std::string& s : c.info()->loads_scenes) read_ahead_scene(s);
  c.serial_ = ++component_serial_;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) register_behaviour(*b);
  if (obj.registered_ && obj.active_in_hierarchy_) go_live(c);
}

// Rethrowing is the way to get at the message of an exception_ptr; something not derived from
// std::exception keeps the general wording. Switching the component off may run on_disable, but
// go_dormant clears live_ before that hook, so a throw there does not call it again.
void Engine::hook_failed(Component& c, const char* hook, std::exception_ptr error) {
  std::string what = "an exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = std::string("\"") + e.what() + "\"";
  } catch (...) {
  }
  const std::string cls = c.info() ? c.info()->name : std::string("an unregistered component");
  const std::string where = c.object_ ? c.object_->path() : std::string("?");
  log_.error(cls + " on " + where + ": " + hook + " threw " + what + "; it is switched off and the game goes on");
  if (c.enabled_) c.set_enabled(false);
}

void Engine::register_behaviour(Behaviour& b) { new_behaviours_.push_back(&b); }

// on_create runs once, when the component first meets an active object, even if the component is
// disabled. on_enable follows only if the component is enabled.
void Engine::go_live(Component& c) {
  if (c.destroyed_) return;
  if (!c.created_) {
    // Set before the hook, so a nested go_live from inside on_create does not run it twice.
    c.created_ = true;
    guard(c, "on_create", [&] { c.on_create(); });
  }
  // Everything is tested again because on_create may have disabled or destroyed the component or
  // deactivated its object. A throw in on_create also ends here, since hook_failed switches the
  // component off.
  if (c.enabled_ && !c.live_ && !c.destroyed_ && c.object_->active_in_hierarchy_) {
    c.live_ = true;
    guard(c, "on_enable", [&] { c.on_enable(); });
  }
}

// live_ pairs the two hooks: on_disable runs only after a matching on_enable, however many paths
// lead here.
void Engine::go_dormant(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  guard(c, "on_disable", [&] { c.on_disable(); });
}

void Engine::on_enabled_changed(Component& c) {
  if (!c.object_->registered_ || !c.object_->active_in_hierarchy_) return;
  if (c.enabled_) go_live(c);
  else go_dormant(c);
}

void Engine::on_active_changed(SceneObject& obj, bool now_active) {
  // Index loop: hooks may add components to the object.
  for (std::size_t i = 0; i < obj.d_->components.size(); ++i) {
    Component& c = *obj.d_->components[i];
    if (c.destroyed_) continue;
    if (now_active) {
      go_live(c);
    } else {
      go_dormant(c);
      // Deactivating the object ends its sequences for good, while disabling just the behaviour
      // goes through on_enabled_changed and leaves them running. Delayed calls are kept in both
      // cases.
      if (auto* b = dynamic_cast<Behaviour*>(&c)) stop_sequences_of(*b);
    }
    if (now_active != obj.active_in_hierarchy_) break;  // a hook switched it back
  }
}

void Engine::destroy(SceneObject& obj) {
  if (obj.destroyed_) return;
  if (std::find(destroy_queue_.begin(), destroy_queue_.end(), &obj) == destroy_queue_.end())
    destroy_queue_.push_back(&obj);
}

void Engine::destroy(Component& c) {
  if (c.destroyed_) return;
  if (std::find(destroy_component_queue_.begin(), destroy_component_queue_.end(), &c) ==
      destroy_component_queue_.end())
    destroy_component_queue_.push_back(&c);
}

void Engine::destroy_immediate(SceneObject& obj) { do_destroy(obj, true); }

void Engine::do_destroy(SceneObject& obj, bool immediate) {
  if (obj.destroyed_) return;
  // Children first, as they hang from the object being removed.
  while (!obj.d_->children.empty()) {
    SceneObject* ch = obj.d_->children.back();
    do_destroy(*ch, immediate);
  }
  // Read now, because the flag is cleared below and on_disable is due only to components of an
  // object that was active.
  bool was_active = obj.active_in_hierarchy_;
  // Set before the hooks run, so a hook that destroys this same object again returns at the top.
  obj.destroyed_ = true;
  for (std::size_t i = 0; i < obj.d_->components.size(); ++i) {
    Component& c = *obj.d_->components[i];
    if (c.destroyed_) continue;
    if (was_active) go_dormant(c);
    c.destroyed_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
      // An empty name matches all pending calls of the behaviour.
      cancel_invoke(*b, {});
      stop_sequences_of(*b);
    }
    // on_destroy answers on_create: a component whose object was never active gets neither.
    if (c.created_) guard(c, "on_destroy", [&] { c.on_destroy(); });
    c.mark_gone();  // references to it read null from here on
  }
  obj.mark_gone();
  obj.active_in_hierarchy_ = false;
  if (obj.parent_) obj.detach_from_parent();
  else remove_root(&obj);
  // Memory is kept until compact, so hook lists that are being walked can still read destroyed_
  // through their pointers.
  needs_compact_ = true;
}

SceneObject* Engine::find(std::string_view name) const {
  auto slash = name.find('/');
  if (slash == std::string_view::npos) {
    for (auto& o : objects_)
      if (o->active_in_hierarchy_ && o->d_->name == name) return o.get();
    return nullptr;
  }
  std::string_view first = name.substr(0, slash);
  std::string_view rest = name.substr(slash + 1);
  if (first.empty()) return find(rest);  // "/Root/Child" means from a root
  // Several objects may share the first name, so the search goes on until one of them has the rest
  // of the path. "A/B/C" is split at the first slash into "A" and "B/C".
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && o->d_->name == first)
      if (auto* hit = o->find_child(rest); hit && hit->active_in_hierarchy_) return hit;
  return nullptr;
}

SceneObject* Engine::find_including_inactive(std::string_view name) const {
  auto slash = name.find('/');
  std::string_view first = name.substr(0, slash);
  for (auto& o : objects_) {
    if (o->destroyed_ || o->d_->name != first) continue;
    if (slash == std::string_view::npos) return o.get();
    if (auto* hit = o->find_child(name.substr(slash + 1))) return hit;
  }
  return nullptr;
}

SceneObject* Engine::find_with_tag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && o->d_->tag == tag) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Engine::find_all_with_tag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && o->d_->tag == tag) out.push_back(o.get());
  return out;
}

void Engine::for_each_object(const std::function<void(SceneObject&)>& fn) const {
  // An index is used because fn may create objects and so reallocate the vector; objects added
  // during the walk are visited too.
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (!objects_[i]->destroyed_) fn(*objects_[i]);
}

std::size_t Engine::object_count() const {
  std::size_t n = 0;
  for (auto& o : objects_)
    if (!o->destroyed_) ++n;
  return n;
}

// ----------------------------------------------------------------- scenes

void Engine::load_scene(std::string_view name) { pending_scene_ = std::string(name); }

void Engine::load_scene_now(std::string_view name) {
  // Drops an earlier request, which would otherwise replace this scene at the end of the frame.
  pending_scene_.clear();
  do_scene_load(std::string(name));
}

void Engine::do_scene_load(const std::string& name) {
  // A scene file is parsed when its scene is first loaded: what was wrong
  // in it is reported here.
  const std::size_t errors_before = content_ ? content_->errors().size() : 0;
  const SceneDesc* desc = content_ ? content_->scene(name) : nullptr;
  // A failed load returns before anything is unloaded, so the current scene keeps running. Only
  // errors added by this attempt are logged.
  if (!desc) {
    if (content_)
      for (std::size_t i = errors_before; i < content_->errors().size(); ++i) log_.error(content_->errors()[i].what());
    log_.error("no scene named \"" + name + "\" to load");
    return;
  }
  for (auto& s : systems_) s->scene_unloading(*this);
  // Collected first, since do_destroy removes entries from roots_. Only the flag of the root is
  // looked at: a child marked to be kept goes with a root that is not.
  std::vector<SceneObject*> leaving;
  for (auto* r : roots_)
    if (!r->keep_alive_) leaving.push_back(r);
  for (auto* r : leaving) do_destroy(*r, true);
  compact();
  scene_name_ = name;
  ++scene_loads_;
  time_.since_scene_load = 0;
  current_scene_ = desc;
  // What the scene left behind to read is dropped; this one names its own.
  read_ahead_.clear();
  // Both resets must come before instantiate_scene, whose new components put their own scene names
  // into read_ahead_ through on_component_added.
  frames_since_load_ = 0;
  instantiate_scene(*this, *desc);
  for (auto& s : systems_) s->scene_loaded(*this);
}

SceneObject* Engine::spawn(std::string_view path, SceneObject* parent) {
  const TemplateDesc* t = content_ ? content_->find_template(path) : nullptr;
  if (!t) {
    log_.error("no resource template at \"" + std::string(path) + "\"");
    return nullptr;
  }
  return instantiate_template(*this, *t, parent);
}

bool Engine::has_template(std::string_view path) const {
  return content_ && content_->find_template(path) != nullptr;
}

// ------------------------------------------------------------------ frame

void Engine::step(float dt) { step(dt, dt); }

void Engine::set_system_timing(bool on) {
  frame_times_.system_timing = on;
  std::fill(frame_times_.system.begin(), frame_times_.system.end(), 0.0);
  frame_times_.phase.fill(0.0);
}

template <class F>
void Engine::each_system(F&& fn) {
  if (!frame_times_.system_timing) {
    for (auto& s : systems_) fn(*s);
    return;
  }
  // The slots match systems_ by index, as add_system adds one to each. Times are summed because a
  // system is called in several phases of one step; step clears the sums at its start.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    const auto from = FrameTimes::Clock::now();
    fn(*systems_[i]);
    frame_times_.system[i] += std::chrono::duration<double>(FrameTimes::Clock::now() - from).count();
  }
}

void Engine::step(float dt, float unscaled_dt) {
  // While timing is on, each phase's time is the time since the previous
  // phase ended: one clock read a phase. Otherwise the clock is not read.
  const bool timing = frame_times_.system_timing;
  FrameTimes::Clock::time_point mark{};
  if (timing) {
    mark = FrameTimes::Clock::now();
    std::fill(frame_times_.system.begin(), frame_times_.system.end(), 0.0);
  }
  auto lap = [this, timing, &mark](FramePhase p) {
    if (!timing) return;
    const auto now = FrameTimes::Clock::now();
    frame_times_.phase[static_cast<std::size_t>(p)] = std::chrono::duration<double>(now - mark).count();
    mark = now;
  };
  // Counted at the start of the step, unlike time_.frame, which rises at its end. Sequences
  // compare it with born_step.
  ++steps_begun_;
  time_.unscaled_delta = unscaled_dt;
  // Only the scaled clock follows the time scale: with dt 0.02 and scale 0.5 it moves by 0.01. At
  // scale 0 delayed calls and scaled waits stand still while unscaled waits go on.
  time_.delta = dt * time_.scale;
  time_.clock += time_.delta;
  time_.unscaled_clock += unscaled_dt;
  time_.since_scene_load += time_.delta;

  input_.sample();
  each_system([this](System& s) { s.frame_start(*this); });
  lap(FramePhase::Input);
  each_system([this](System& s) { s.physics_phase(*this, time_.delta); });
  lap(FramePhase::Physics);
  each_system([this](System& s) { s.pointer_phase(*this); });
  lap(FramePhase::Pointer);

  // Behaviours made since the last frame join the frame lists.
  if (!new_behaviours_.empty()) {
    // Behaviours made in the input, physics and pointer phases above join in this same frame;
    // those made by later hooks wait for the next one.
    for (auto* b : new_behaviours_) {
      if (b->destroyed_) continue;
      // A class made in code without registration gets every frame hook.
      std::uint32_t m = b->info() ? b->info()->hook_mask : (hooks::Frame | hooks::FirstFrame | hooks::AfterFrame | hooks::DrawOverlay);
      // Added whatever the mask says; the mask is tested when the hook is due, so started_ is set
      // for classes without on_first_frame too.
      first_frame_list_.push_back(b);
      if (m & hooks::Frame) frame_list_.push_back(b);
      if (m & hooks::AfterFrame) after_frame_list_.push_back(b);
      if (m & hooks::DrawOverlay) overlay_list_.push_back(b);
    }
    new_behaviours_.clear();
    sort_hook_lists();
  }

  // on_first_frame, once, for every behaviour that is active and enabled.
  {
    auto& list = first_frame_list_;
    std::size_t n = list.size();
    bool any_started = false;
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = list[i];
      // A behaviour that is not live yet stays in the list and gets its first frame once it is
      // enabled.
      if (!b->live_ || b->started_) continue;
      // Set before the call, so a hook that throws is not tried again.
      b->started_ = true;
      any_started = true;
      if (!b->info() || (b->info()->hook_mask & hooks::FirstFrame)) guard(*b, "on_first_frame", [b] { b->on_first_frame(); });
    }
    if (any_started)
      list.erase(std::remove_if(list.begin(), list.end(), [](Behaviour* b) { return b->started_; }), list.end());
  }

  {
    // The list does not change while it runs (behaviours made now join at
    // the next frame, destroyed ones leave at its end): it is read once.
    Behaviour* const* list = frame_list_.data();
    const std::size_t n = frame_list_.size();
    auto call = [this](Behaviour* b) {
      if (b->runs_frames()) guard(*b, "on_frame", [b] { b->on_frame(); });
    };
    // Both loops share i. With n = 10000 the first handles 0 to 9991 and the second the last 8, so
    // list[i + 8] stays in range. The size test also keeps n - 8 from wrapping below zero.
    std::size_t i = 0;
    // The behaviours and their objects lie in order in their pools: in a
    // list too long for the caches, asking for those a few calls ahead keeps
    // the loop from waiting on memory. A short list is in the caches already.
    if (n > k_prefetch_from)
      for (const std::size_t ahead = n - 8; i < ahead; ++i) {
        prefetch(list[i + 8]);
        // Reading object_ touches the behaviour itself, which was requested four calls earlier and
        // should have arrived by now.
        prefetch(list[i + 4]->object_);
        call(list[i]);
      }
    for (; i < n; ++i) call(list[i]);
  }

  lap(FramePhase::Behaviours);

  // Delayed calls go first, so a sequence started by one is already listed when run_sequences
  // begins; born_step then holds back its next-frame wait.
  run_invokes();
  run_sequences();
  lap(FramePhase::Delayed);
  each_system([this](System& s) { s.update_phase(*this, time_.delta); });
  lap(FramePhase::Updates);

  {
    Behaviour* const* list = after_frame_list_.data();
    for (std::size_t i = 0, n = after_frame_list_.size(); i < n; ++i) {
      Behaviour* b = list[i];
      if (b->runs_frames()) guard(*b, "on_after_frame", [b] { b->on_after_frame(); });
    }
  }
  lap(FramePhase::AfterFrame);
  {
    Behaviour* const* list = overlay_list_.data();
    for (std::size_t i = 0, n = overlay_list_.size(); i < n; ++i) {
      Behaviour* b = list[i];
      if (b->runs_frames()) guard(*b, "on_draw_overlay", [b] { b->on_draw_overlay(); });
    }
  }
  each_system([this](System& s) { s.overlay_phase(*this); });
  lap(FramePhase::Overlay);

  // Systems get frame_end after destructions and any scene load, but before the frame number
  // rises.
  end_of_frame();
  each_system([this](System& s) { s.frame_end(*this); });
  ++time_.frame;
  lap(FramePhase::EndOfFrame);
}

void Engine::sort_hook_lists() {
  // A stable sort puts newcomers behind older behaviours of equal order: A(0), B(10) and a new
  // C(0) become A, C, B.
  for (auto* l : {&first_frame_list_, &frame_list_, &after_frame_list_, &overlay_list_})
    std::stable_sort(l->begin(), l->end(), hook_before);
}

void Engine::end_of_frame() {
  // Destructions queued during the frame (including ones queued by the
  // on_destroy hooks of others), then the scene load.
  for (std::size_t i = 0; i < destroy_component_queue_.size(); ++i) {
    Component* c = destroy_component_queue_[i];
    if (c->destroyed_) continue;
    go_dormant(*c);
    c->destroyed_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      cancel_invoke(*b, {});
      stop_sequences_of(*b);
    }
    if (c->created_) guard(*c, "on_destroy", [&] { c->on_destroy(); });
    c->mark_gone();
    needs_compact_ = true;
  }
  destroy_component_queue_.clear();
  // The size is read again on each turn, because on_destroy hooks may queue more objects while
  // this runs.
  for (std::size_t i = 0; i < destroy_queue_.size(); ++i) do_destroy(*destroy_queue_[i], false);
  destroy_queue_.clear();
  compact();
  // The counter moves only while names are waiting. A load resets it to 0, so names given by the
  // new scene are handed over at the end of its second step, and names added later at the end of
  // the step they came in.
  if (!read_ahead_.empty() && ++frames_since_load_ >= k_read_ahead_after_frames) {
    content_->read_ahead(read_ahead_);
    read_ahead_.clear();
  }
  if (!pending_scene_.empty()) {
    // The request is taken out before loading, so a load_scene made by a hook of the new scene is
    // kept for the next end of frame.
    std::string name = std::move(pending_scene_);
    pending_scene_.clear();
    do_scene_load(name);
  }
}

void Engine::sweep_sequences() {
  // Sequences that ended or were stopped are freed here, never while running.
  if (in_sequence_pass_) return;
  // Survivors are moved down to w in place, which keeps the order in which sequences were started.
  std::size_t w = 0;
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    auto& r = sequences_[i];
    if (r.handle.done() || r.handle.promise().cancelled) r.handle.destroy();
    else sequences_[w++] = r;
  }
  sequences_.resize(w);
}

void Engine::compact() {
  sweep_sequences();
  if (!needs_compact_) return;
  needs_compact_ = false;
  // The lists hold plain pointers, so dead behaviours must leave them before the objects that own
  // them are freed below.
  auto dead = [](Behaviour* b) { return b->destroyed_; };
  for (auto* l : {&first_frame_list_, &frame_list_, &after_frame_list_, &overlay_list_, &new_behaviours_})
    l->erase(std::remove_if(l->begin(), l->end(), dead), l->end());
  for (auto& o : objects_) {
    auto& cs = o->d_->components;
    if (!o->destroyed_)
      cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }), cs.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
                 objects_.end());
}

// --------------------------------------------------------- delayed calls

void Engine::invoke(Behaviour& b, std::string_view op, float seconds, float repeat) {
  const OpInfo* info = b.info() ? b.info()->op(op) : nullptr;
  if (!info) {
    log_.error("delayed call of unknown operation \"" + std::string(op) + "\" on " + b.object().path());
    return;
  }
  // A negative delay counts as 0. A call made from on_frame with no delay is due in this frame's
  // run_invokes; one made from on_after_frame waits for the next. A repeat of 0 or less means a
  // single call.
  invokes_.push_back(Invoke{&b, info, time_.clock + std::max(0.0f, seconds), repeat, ++invoke_order_});
}

void Engine::cancel_invoke(const Behaviour& b, std::string_view op) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [&](const Invoke& i) { return i.owner == &b && (op.empty() || i.op->name == op); }),
                 invokes_.end());
}

bool Engine::is_invoking(const Behaviour& b, std::string_view op) const {
  for (auto& i : invokes_)
    if (i.owner == &b && (op.empty() || i.op->name == op)) return true;
  return false;
}

void Engine::run_invokes() {
  if (invokes_.empty()) return;
  double now = time_.clock + k_time_epsilon;
  invoke_scratch_.clear();
  std::size_t w = 0;
  for (std::size_t i = 0; i < invokes_.size(); ++i) {
    // Due calls are moved to a separate list because the operations may call invoke or
    // cancel_invoke, which change invokes_. A single call is therefore no longer reported by
    // is_invoking while it runs.
    if (invokes_[i].due <= now) invoke_scratch_.push_back(invokes_[i]);
    else invokes_[w++] = invokes_[i];
  }
  invokes_.resize(w);
  if (invoke_scratch_.empty()) return;
  // Calls due at the same time run in the order they were scheduled.
  std::sort(invoke_scratch_.begin(), invoke_scratch_.end(),
            [](const Invoke& a, const Invoke& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  static const Value k_none;
  for (auto& call : invoke_scratch_) {
    // An earlier call of this batch may have destroyed the owner.
    if (call.owner->destroyed_) continue;
    // The next time counts from the due time, not from the clock, so lateness does not add up: due
    // 1.0, repeat 0.5, run at 1.02 gives 1.5. After a long frame the missed calls are made up one
    // per frame. Queued before the call, so the operation can cancel its own repeat.
    if (call.repeat > 0)
      invokes_.push_back(Invoke{call.owner, call.op, call.due + call.repeat, call.repeat, ++invoke_order_});
    guard(*call.owner, call.op->name.c_str(), [&] { call.op->call(*call.owner, k_none); });
  }
}

// ------------------------------------------------------------- sequences

SequenceHandle Engine::start_sequence(Behaviour& owner, Sequence s) {
  if (!s.valid()) return {};
  if (owner.destroyed_ || !owner.object_->active_in_hierarchy_) {
    log_.warning("sequence not started: " + owner.object().path() + " is inactive");
    return {};
  }
  Sequence::Handle h = s.release();
  std::uint64_t id = ++sequence_ids_;
  // Listed before its first run, so the sequence can be stopped from inside that run. The local h
  // is used afterwards because a nested start may reallocate the vector.
  sequences_.push_back(Running{id, &owner, h, steps_begun_});
  resume(h);
  return SequenceHandle{id};
}

// Only sets a flag: the sequence may be the one executing right now, and its frame cannot be
// destroyed beneath it. sweep_sequences frees it later.
void Engine::kill_sequence(Running& r) { r.handle.promise().cancelled = true; }

void Engine::stop_sequence(const Behaviour& owner, SequenceHandle h) {
  for (auto& r : sequences_)
    if (r.id == h.id && r.owner == &owner) kill_sequence(r);
}

void Engine::stop_sequences_of(const Behaviour& owner) {
  for (auto& r : sequences_)
    if (r.owner == &owner) kill_sequence(r);
}

// Runs a sequence from where it stands up to its next wait. A sequence
// that waits on a child starts the child at once.
bool Engine::resume(Sequence::Handle h) {
  auto& p = h.promise();
  for (;;) {
    // Cleared so that an old wait is not taken for a new one after the coroutine suspends.
    p.wait = Sequence::Wait::None;
    h.resume();
    if (h.done() || p.cancelled) break;
    // The length becomes a fixed end time at the moment of suspension: a wait of 2 seconds begun
    // at clock 5 ends at 7.
    if (p.wait == Sequence::Wait::Seconds) p.until = time_.clock + p.wait_seconds;
    else if (p.wait == Sequence::Wait::UnscaledSeconds) p.until = time_.unscaled_clock + p.wait_seconds;
    if (p.wait != Sequence::Wait::Child) break;
    // A child that finishes without waiting is freed and the loop resumes the parent at once, with
    // no frame lost.
    if (!resume(p.child)) break;
    p.child.destroy();
    p.child = {};
  }
  // The error is logged and cleared, and the result is still true, so a parent carries on after a
  // failed child. The owner is not switched off, unlike with a hook run through guard.
  if (h.done() && p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      log_.error(std::string("a sequence failed: ") + e.what());
    } catch (...) {
      log_.error("a sequence failed");
    }
    p.error = nullptr;
  }
  return h.done();
}

namespace {
bool wait_over(const Sequence::promise_type& p, const Time& t) {
  switch (p.wait) {
    case Sequence::Wait::None:
    case Sequence::Wait::Frame: return true;
    case Sequence::Wait::Seconds: return t.clock + k_time_epsilon >= p.until;
    case Sequence::Wait::UnscaledSeconds: return t.unscaled_clock + k_time_epsilon >= p.until;
    // tick follows the child itself, so this kind of wait never ends by time.
    case Sequence::Wait::Child: return false;
  }
  return true;
}
}  // namespace

// Advances a sequence whose wait may be over, through the child it waits on
// if it has one; true when it has finished.
bool Engine::tick(Sequence::Handle h, bool started_this_frame) {
  auto& p = h.promise();
  // Goes down to the innermost child, the one that is really waiting. When it finishes, each
  // parent is resumed in turn within the same pass.
  if (p.wait == Sequence::Wait::Child && p.child) {
    if (!tick(p.child, started_this_frame)) return false;
    // The child finished: control goes back to its parent.
    p.child.destroy();
    p.child = {};
    // The child's last run may have stopped this sequence, which must then not be resumed.
    if (p.cancelled) return false;
  } else {
    // Timed waits may end in the frame they began: for 0 seconds, until equals the clock and the
    // test passes.
    if (!wait_over(p, time_)) return false;
    // A next_frame() wait of a sequence started earlier in this frame (by
    // on_frame, a trigger, a delayed call) ends in the next frame, not in
    // this frame's pass.
    if (started_this_frame && p.wait == Sequence::Wait::Frame) return false;
  }
  return resume(h);
}

void Engine::run_sequences() {
  if (sequences_.empty()) return;
  // Keeps sweep_sequences from freeing a frame in use if compact is reached from inside a
  // sequence, for instance through load_scene_now.
  in_sequence_pass_ = true;
  // Sequences started during this pass wait for the next frame.
  std::size_t n = sequences_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The handle is copied because a sequence may start others, and the vector may then move.
    Sequence::Handle h = sequences_[i].handle;
    if (h.done() || h.promise().cancelled) continue;
    tick(h, sequences_[i].born_step == steps_begun_);
  }
  in_sequence_pass_ = false;
  sweep_sequences();
}

bool Engine::call_operation(Component& c, std::string_view op, const Value* arg) {
  const OpInfo* info = c.info() ? c.info()->op(op) : nullptr;
  if (!info) {
    log_.error("unknown operation \"" + std::string(op) + "\" on " + c.object().path());
    return false;
  }
  static const Value k_none;
  // An operation that throws is logged by guard and the result is still true: false means only
  // that the name is unknown. A null arg is passed on as an empty Value.
  guard(c, info->name.c_str(), [&] { info->call(c, arg ? *arg : k_none); });
  return true;
}

}  // namespace engine

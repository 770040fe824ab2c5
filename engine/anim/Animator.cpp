/*
 * Plays clips on an object's transforms and calls operations at event times. on_create declares
 * the parameters and binds each clip's paths and operations to live objects; on_enable registers
 * with the animation system, whose advance call each frame moves clip times, fires events and
 * writes sampled values. Bool and trigger changes start or stop the clips that listen to them.
 * states_ runs parallel to clips by index and points into their tracks, so clips must not be
 * resized or replaced after binding.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Animator::describe(Describe<Animator>& d) {
  d.scene_key("animator")
      .NS_FIELD(bools)
      .NS_FIELD(triggers)
      .NS_FIELD(ints)
      .NS_FIELD(floats)
      .NS_FIELD(clips)
      .NS_FIELD(speed)
      .NS_OP(SetTrigger)
      .NS_OP(Play);
}

Animator::Parameter* Animator::find(std::string_view name) {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

const Animator::Parameter* Animator::parameter(std::string_view name) const {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

// An existing parameter is returned whatever its kind, so the first declaration decides the kind.
// The reference points into params_ and holds only until another parameter is added.
Animator::Parameter& Animator::declare(std::string_view name, ParamKind kind, bool warn) {
  if (Parameter* p = find(name)) return *p;
  if (warn && bound_)
    engine().log().warning("animator on " + object().path() + " has no parameter \"" + std::string(name) +
                           "\"; it is added now (declare it in the scene)");
  params_.push_back(Parameter{std::string(name), kind, 0});
  return params_.back();
}

void Animator::on_create() {
  for (auto& n : bools) declare(n, ParamKind::Bool, false);
  for (auto& n : triggers) declare(n, ParamKind::Trigger, false);
  for (auto& n : ints) declare(n, ParamKind::Int, false);
  for (auto& n : floats) declare(n, ParamKind::Float, false);
  // Parameters that clips listen to exist even when the scene does not list them.
  for (auto& c : clips) {
    std::string_view w = c.when;
    if (w.empty() || w == "start") continue;
    if (w[0] == '!') w.remove_prefix(1);
    // A name already listed as a trigger keeps that kind, because declare returns what it finds;
    // only unlisted names become bools here.
    declare(w, ParamKind::Bool, false);
  }
  bind();
}

// Resolves paths and operation names once, so playback needs no searches. What cannot be found is
// logged and kept as an empty binding, so events[e] still matches event e of the clip.
void Animator::bind() {
  bound_ = true;
  states_.assign(clips.size(), ClipState{});
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const AnimationClip& c = clips[i];
    ClipState& s = states_[i];
    for (auto& tr : c.tracks) {
      SceneObject* target = tr.path.empty() ? &object() : object().find_child(tr.path);
      if (!target)
        engine().log().error("animator on " + object().path() + ", clip \"" + c.name + "\": no child object at \"" +
                             tr.path + "\"");
      s.tracks.push_back(TrackBinding{target, &tr});
    }
    for (auto& ev : c.events) {
      EventBinding b;
      for (auto& comp : object().components()) {
        // The animator leaves itself out, so an event op such as Play is looked for on the other
        // components only. The first component that has the operation gets the event.
        if (!comp->info() || comp.get() == this) continue;
        if (const OpInfo* op = comp->info()->op(ev.op)) {
          b = {comp.get(), op};
          break;
        }
      }
      if (!b.op)
        engine().log().error("animator on " + object().path() + ", clip \"" + c.name + "\": no behaviour on the object has an operation \"" +
                             ev.op + "\" for the event at " + Value(ev.time).to_string() + " s");
      s.events.push_back(b);
    }
  }
}

// Runs at each enable, so "start" clips begin again from 0 every time.
void Animator::on_enable() {
  if (auto* sys = engine().system<AnimationSystem>()) sys->add(*this);
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].when == "start") start_clip(i);
}

// Playing clips lose their place here. A later enable restarts only the "start" clips; one started
// by a bool waits for the bool to change again or for play.
void Animator::on_disable() {
  stop_all();
  if (auto* sys = engine().system<AnimationSystem>()) sys->remove(*this);
}

void Animator::on_destroy() {
  if (auto* sys = engine().system<AnimationSystem>()) sys->remove(*this);
}

void Animator::set_bool(std::string_view name, bool on) {
  Parameter& p = declare(name, ParamKind::Bool, true);
  bool was = p.value != 0;
  p.value = on ? 1.f : 0.f;
  // Only a real change reaches the clips, so setting true twice does not restart one.
  if (was != on) on_param_changed(p, was);
}

bool Animator::get_bool(std::string_view name) const {
  const Parameter* p = parameter(name);
  return p && p->value != 0;
}

void Animator::set_trigger(std::string_view name) {
  Parameter& p = declare(name, ParamKind::Trigger, true);
  bool was = p.value != 0;
  p.value = 1;
  // Unlike a bool, a trigger notifies on every set, so setting it again restarts its clip even
  // while that is playing.
  on_param_changed(p, was);
}

void Animator::reset_trigger(std::string_view name) {
  if (Parameter* p = find(name)) p->value = 0;
}

// Ints share the float storage, which is exact up to 16777216 either side of 0. Setting an int or
// a float does not notify clips.
void Animator::set_integer(std::string_view name, int v) { declare(name, ParamKind::Int, true).value = float(v); }
int Animator::get_integer(std::string_view name) const {
  const Parameter* p = parameter(name);
  return p ? int(p->value) : 0;
}
void Animator::set_float(std::string_view name, float v) { declare(name, ParamKind::Float, true).value = v; }
float Animator::get_float(std::string_view name) const {
  const Parameter* p = parameter(name);
  return p ? p->value : 0;
}

void Animator::on_param_changed(const Parameter& p, bool was_on) {
  // While the animator is off the new value is kept, but no clip reacts, and enabling does not
  // look at it again.
  if (!active_and_enabled() || !bound_) return;
  bool on = p.value != 0;
  bool consumed = false;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    std::string_view w = clips[i].when;
    if (w.empty() || w == "start") continue;
    bool negated = w[0] == '!';
    if (negated) w.remove_prefix(1);
    if (w != p.name) continue;
    if (p.kind == ParamKind::Trigger) {
      if (on && !negated) {
        start_clip(i);
        consumed = true;
      }
      // A trigger can start clips but not stop them, and a "!" clip does not react to one.
      continue;
    }
    // For "!GoDown", switching GoDown off gives on false against negated true, so the clip starts;
    // switching it on makes them equal and stops the clip.
    if (on != negated) start_clip(i);
    else if (was_on != on) states_[i].playing = false;
  }
  // A trigger stays set until a clip takes it (or reset_trigger).
  if (consumed) find(p.name)->value = 0;
}

// With duplicate names the first clip in the list answers.
int Animator::clip_index(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return int(i);
  return -1;
}

// Also rewinds a clip that is already playing. The pose at time 0 is written at once, while events
// at time 0 wait for the next advance.
void Animator::start_clip(std::size_t i) {
  if (!bound_) return;
  ClipState& s = states_[i];
  s.playing = true;
  s.fresh = true;
  s.time = 0;
  apply(i);
}

bool Animator::play(std::string_view clip) {
  int i = clip_index(clip);
  if (i < 0) {
    engine().log().warning("animator on " + object().path() + " has no clip \"" + std::string(clip) + "\"");
    return false;
  }
  // A known clip on an inactive animator is refused without a log line.
  if (!active_and_enabled()) return false;
  start_clip(std::size_t(i));
  return true;
}

void Animator::stop(std::string_view clip) {
  int i = clip_index(clip);
  if (i >= 0 && bound_) states_[std::size_t(i)].playing = false;
}

void Animator::stop_all() {
  for (auto& s : states_) s.playing = false;
}

bool Animator::is_playing(std::string_view clip) const {
  int i = clip_index(clip);
  return i >= 0 && bound_ && states_[std::size_t(i)].playing;
}

bool Animator::any_playing() const {
  for (auto& s : states_)
    if (s.playing) return true;
  return false;
}

double Animator::clip_time(std::string_view clip) const {
  int i = clip_index(clip);
  if (i < 0 || !bound_ || !states_[std::size_t(i)].playing) return -1;
  return states_[std::size_t(i)].time;
}

void Animator::advance(float dt) {
  double step = double(dt) * speed;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    ClipState& s = states_[i];
    if (!s.playing) continue;
    const AnimationClip& c = clips[i];
    double from = s.time;
    // A range normally leaves out its start, because the step before fired the events there. A
    // fresh clip had no such step, so its start counts.
    bool inclusive = s.fresh;
    s.fresh = false;
    double to = from + step;
    if (c.loop) {
      // Events of each pass through the clip, in order.
      while (to >= c.length && s.playing) {
        // With length 2, time 1.5 and step 1, to is 2.5: events after 1.5 up to 2 fire here, then
        // from becomes 0 and to 0.5, and events from 0 to 0.5 inclusive follow.
        fire_events(i, from, c.length, inclusive);
        from = 0;
        to -= c.length;
        inclusive = true;
        if (step <= 0) break;
      }
      if (!s.playing) continue;
      s.time = to;
      fire_events(i, from, to, inclusive);
    } else {
      bool ends = to >= c.length;
      // Clamped so that the final pose is exact: length 2, time 1.9 and step 0.5 give 2, not 2.4,
      // and an event at 2 still fires.
      if (ends) to = c.length;
      s.time = to;
      // A clip that does not loop is posed before its events, so an operation called at the end
      // finds the last keys applied. A looping clip fires first and is posed afterwards.
      apply(i);
      fire_events(i, from, to, inclusive);
      if (ends) s.playing = false;
      continue;
    }
    if (s.playing) apply(i);
    if (!active_and_enabled()) return;  // an event switched the animator off
  }
}

void Animator::fire_events(std::size_t i, double from, double to, bool inclusive_from) {
  const AnimationClip& c = clips[i];
  for (std::size_t e = 0; e < c.events.size(); ++e) {
    const AnimEvent& ev = c.events[e];
    bool due = inclusive_from ? (ev.time >= from && ev.time <= to) : (ev.time > from && ev.time <= to);
    if (!due) continue;
    const EventBinding& b = states_[i].events[e];
    // The component may have been destroyed since bind; its events are then skipped and later ones
    // still run.
    if (!b.op || b.component->destroyed()) continue;
    b.op->call(*b.component, ev.arg);
    // An event may stop this clip or switch the animator off.
    if (!states_[i].playing || !active_and_enabled()) return;
  }
}

namespace {
// Hands fn the two keys around t and the blend between them: keys at 0 and 2 with t 1.5 give 0.75.
// Before the first key or after the last, that key is held. The search relies on the time order
// made by from_value.
template <class K, class F>
void sample(const std::vector<AnimKey>& keys, double t, F&& fn) {
  if (keys.empty()) return;
  if (t <= keys.front().time) return fn(keys.front(), keys.front(), 0.f);
  if (t >= keys.back().time) return fn(keys.back(), keys.back(), 0.f);
  for (std::size_t k = 1; k < keys.size(); ++k) {
    if (t <= keys[k].time) {
      const AnimKey& a = keys[k - 1];
      const AnimKey& b = keys[k];
      double span = b.time - a.time;
      float u = span > 0 ? float((t - a.time) / span) : 1.f;
      return fn(a, b, u);
    }
  }
}
}  // namespace

void Animator::apply(std::size_t i) {
  ClipState& s = states_[i];
  double t = s.time;
  for (auto& tb : s.tracks) {
    // A target that was not found at bind or has since been destroyed is skipped; the other tracks
    // go on.
    if (!tb.target || tb.target->destroyed()) continue;
    const AnimTrack& tr = *tb.track;
    SceneObject& o = *tb.target;
    switch (tr.property) {
      case AnimProperty::Position:
        sample<AnimKey>(tr.keys, t, [&](const AnimKey& a, const AnimKey& b, float u) { o.set_local_position(lerp(a.vec, b.vec, u)); });
        break;
      case AnimProperty::Scale:
        sample<AnimKey>(tr.keys, t, [&](const AnimKey& a, const AnimKey& b, float u) { o.set_local_scale(lerp(a.vec, b.vec, u)); });
        break;
      case AnimProperty::Rotation:
        sample<AnimKey>(tr.keys, t, [&](const AnimKey& a, const AnimKey& b, float u) { o.set_local_rotation(Quat::slerp(a.rot, b.rot, u)); });
        break;
      case AnimProperty::Active: {
        // A step: the last key at or before t; nothing before the first key.
        const AnimKey* last = nullptr;
        for (auto& k : tr.keys)
          if (k.time <= t) last = &k;
        // Compared with the object's own flag, so set_active runs only when the value changes.
        if (last && o.active_self() != last->flag) o.set_active(last->flag);
        break;
      }
    }
  }
}

}  // namespace engine

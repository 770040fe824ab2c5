// Session-script commands of the presentation module:
//   - click: {ui: Canvas/Start}                  a button (or toggle: flips it)
//   - click: {ui: Canvas/Volume, value: 30}      a slider or toggle set as a player would
//   - click: {ui: Canvas/Quality, option: 2}     a dropdown option
//   - expect: {text: {object: Canvas/Status, equals: "Ready"}}   (or contains:)
//   - expect: {overlay: "fps"}                   an overlay label of the last frame
//   - expect: {animator: {object: Rig, param: GoDown, equals: true}}
//   - expect: {animator: {object: Rig, playing: Descent}}
//   - expect: {audio: {object: Music, playing: true, volume: 0.5, muted: false}}
//   - expect: {audio: {master_volume: 1, paused_all: false}}
//   - expect: {particles: {object: Bubbles, playing: true}}
//   - expect: {light: {object: Lamp, enabled: true, intensity: 1.5, color: "#ffd8a0"}}
//   - expect: {ui: {object: Canvas/Volume, value: 30}}
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/EngineModules.h"
#include "engine/script/ScriptContext.h"
#include "engine/script/ValueArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// A missing node, a map and a list all come back as the empty string, so a caller that must have
// text tests for empty itself, as expect_overlay() does.
std::string str(const YAML::Node& n) { return n && n.IsScalar() ? n.Scalar() : std::string(); }

// The map test has to come first: yaml-cpp throws its own exception when a scalar is indexed by a
// key, and the message naming the command would be lost.
void need(ScriptContext& ctx, const YAML::Node& args, const char* key, const char* what) {
  if (!args.IsMap()) ctx.error(args, std::string(what) + ": expected a map");
  if (!args[key]) ctx.error(args, std::string(what) + ": expected \"" + key + "\"");
}

template <class T>
T& component_on(ScriptContext& ctx, const YAML::Node& at, SceneObject& o, const char* kind) {
  T* t = o.get<T>();
  // The dereference below counts on ctx.error() not returning, as do the handlers that go on to
  // use a pointer they have just refused as null.
  if (!t) ctx.error(at, o.path() + " has no " + kind);
  return *t;
}

// "found X" messages; nullopt when equal.
std::optional<std::string> compare(const char* what, const Value& found, const Value& want, double tol = 1e-4) {
  // The text is the bare "X is A, expected B"; expect_audio(), expect_particles() and
  // expect_light() put the object's path in front of it.
  if (values_equal(found, want, tol)) return std::nullopt;
  return std::string(what) + " is " + found.to_string() + ", expected " + want.to_string();
}

Value color_value(ScriptContext& ctx, const YAML::Node& n) {
  Color c;
  // A scalar that is no hex colour falls through to the list test, fails that too and ends at the
  // error below, so both forms share one message.
  if (n.IsScalar() && parse_hex_color(n.Scalar().c_str(), c)) return Value(c);
  if (n.IsSequence() && (n.size() == 3 || n.size() == 4)) {
    // Alpha starts at 1, so a list of three is opaque: [1, 0.5, 0] gives {1, 0.5, 0, 1}. The size
    // test above keeps i within the four elements.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < n.size(); ++i) v[i] = value_args::number(ctx, n[i], "color");
    return Value(Color{v[0], v[1], v[2], v[3]});
  }
  ctx.error(n, "color: expected \"#rrggbb\" or [r, g, b, a]");
  return Value();
}

// Why a player cannot see and press the element: faded out by its panel
// groups, off the screen, or covered at every point by another element.
std::optional<std::string> hidden_from_player(ScriptContext& ctx, SceneObject& o) {
  // nullopt lets the click go on. A text is the tail of the sentence that click() starts with the
  // object's path, which is why the reasons begin with "is".
  auto* e = o.get<UIElement>();
  auto* ui = ctx.engine().system<UISystem>();
  if (!e || !ui || !e->canvas() || !e->rect()) return std::nullopt;  // no screen element: the control itself decides
  // A small threshold instead of a test for exactly 0: an alpha of 0.005 left over from a fade
  // counts as faded out, 0.02 does not.
  if (e->alpha() <= 0.01f) return std::string("is faded out (its panel group's alpha is 0)");
  const UIRect r = e->screen_rect();
  const Device& d = ctx.engine().device();
  // Points of the element across it, on the screen: the topmost element at
  // one of them must be this one or one of its children.
  for (int iy = 1; iy <= 5; ++iy)
    for (int ix = 1; ix <= 5; ++ix) {
      // Dividing by 6 keeps the samples off the edges, where a neighbour may touch: with r.x = 60
      // and r.w = 120 the columns are at 80, 100, 120, 140 and 160.
      Vec2 p{r.x + r.w * float(ix) / 6, r.y + r.h * float(iy) / 6};
      // Points off the screen are skipped, not counted against the element, so one that is partly
      // outside can still be clicked through a point that is inside.
      if (p.x < 0 || p.y < 0 || p.x >= float(d.screen_width) || p.y >= float(d.screen_height)) continue;
      UIElement* top = ui->hit(p);
      // One good point of the 25 is enough. A child on top counts as the element itself, since a
      // label or icon may lie over its control, and so does a point where nothing is hit.
      if (!top || &top->object() == &o || top->object().is_child_of(o)) return std::nullopt;
    }
  return std::string("is off the screen or covered by another element");
}

// The checks go from the outside in: the object is active, a played script can reach it, the
// control accepts input, the argument fits. Only then is the control changed, so a refused click
// leaves it as it was. The first component found takes the click: an object with both a Button and
// a Toggle is clicked as a button.
void click(ScriptContext& ctx, const YAML::Node& args) {
  need(ctx, args, "ui", "click");
  SceneObject& o = ctx.object(args["ui"]);
  if (!o.active_in_hierarchy()) ctx.error(args["ui"], "click: " + o.path() + " is not active, so it cannot be clicked");
  // Without ctx.played a covered or faded control can still be clicked; it only has to be active
  // and interactable.
  if (ctx.played) {
    if (auto why = ctx.screen_covered()) ctx.error(args["ui"], "click: " + o.path() + ": " + *why);
    if (auto why = hidden_from_player(ctx, o)) ctx.error(args["ui"], "click: " + o.path() + " " + *why);
  }
  const YAML::Node& value = args["value"];
  const YAML::Node& option = args["option"];
  // Called first in each branch, so a control that is not interactable is reported ahead of a bad
  // or absent value.
  auto refuse = [&](Selectable& s) {
    if (!s.can_interact())
      ctx.error(args["ui"], "click: " + o.path() + " is not interactable (disabled, or under a panel group that is not)");
  };
  if (auto* b = o.get<Button>()) {
    refuse(*b);
    b->click();
  } else if (auto* t = o.get<Toggle>()) {
    refuse(*t);
    // With value: the toggle is set, so repeating the step gives the same state; without it each
    // click flips the state.
    if (value) t->set_is_on(ctx.value_of(value).truthy());
    else t->set_is_on(!t->is_on());
  } else if (auto* s = o.get<Slider>()) {
    refuse(*s);
    if (!value) ctx.error(args, "click: a slider needs a value");
    Value v = ctx.value_of(value);
    // The type test comes first so that number() is read only from a number. The range test is
    // there because converting a double beyond float's range is undefined: 1e39 is refused, as the
    // largest float is about 3.4e38.
    if (!v.is<double>() || std::fabs(v.number()) > std::numeric_limits<float>::max())
      ctx.error(value, "click: value: expected a number");
    s->set_value(float(v.number()));
  } else if (auto* d = o.get<Dropdown>()) {
    refuse(*d);
    // option: wins when both are given; value: is accepted in its place.
    const YAML::Node& n = option ? option : value;
    if (!n) ctx.error(args, "click: a dropdown needs an option (its index)");
    Value v = ctx.value_of(n);
    // An index of 2.5 differs from its floor, 2, and is refused instead of being cut to 2.
    if (!v.is<double>() || v.number() != std::floor(v.number())) ctx.error(n, "click: option: expected an index");
    // With three options 0, 1 and 2 pass and 3 is refused. This and the whole-number test make the
    // cast to int below exact.
    if (v.number() < 0 || v.number() >= double(d->options().size()))
      ctx.error(n, "click: " + o.path() + " has " + std::to_string(d->options().size()) + " options, not an option " + v.to_string());
    d->set_value(int(v.number()));
  } else if (auto* sb = o.get<ScreenButton>()) {
    refuse(*sb);
    // The press is held across an advance, so the run goes on with the button down before it is
    // let go. With the advance at the end of click() this control takes two where the others take
    // one.
    sb->pointer_down({});
    ctx.advance(1);
    sb->pointer_up({});
  } else {
    ctx.error(args["ui"], "click: " + o.path() + " has no button, toggle, slider, dropdown or on-screen button");
  }
  // Moves the run on after the change, so that the next step of the script meets its effects.
  ctx.advance(1);
}

// equals: wins when contains: is given too. Both compare byte for byte, so case and spaces matter.
std::optional<std::string> expect_text(ScriptContext& ctx, const YAML::Node& args) {
  need(ctx, args, "object", "text");
  SceneObject& o = ctx.object(args["object"]);
  // Points at the component's own string, without a copy; nothing below advances the run, so it
  // stays valid until the return.
  const std::string* text = nullptr;
  if (auto* t = o.get<Text>()) text = &t->text;
  else if (auto* m = o.get<TextMesh>()) text = &m->text;
  else ctx.error(args["object"], "text: " + o.path() + " has no text label or 3D text");
  if (args["equals"]) {
    std::string want = str(args["equals"]);
    if (*text != want) return "\"" + o.path() + "\" reads \"" + *text + "\", expected \"" + want + "\"";
  } else if (args["contains"]) {
    std::string want = str(args["contains"]);
    if (text->find(want) == std::string::npos) return "\"" + o.path() + "\" reads \"" + *text + "\", which lacks \"" + want + "\"";
  } else {
    ctx.error(args, "text: expected equals: or contains:");
  }
  return std::nullopt;
}

// The argument is the bare text, not a map, so need() is not used here.
std::optional<std::string> expect_overlay(ScriptContext& ctx, const YAML::Node& args) {
  Overlay* ov = Overlay::of(ctx.engine());
  std::string want = str(args);
  if (want.empty()) ctx.error(args, "overlay: expected the text a label holds");
  if (ov && ov->find(want)) return std::nullopt;
  std::string seen;
  // The failure lists the labels that were there, to show a near miss. A run without an overlay
  // and an overlay without labels both read "none".
  if (ov)
    for (auto& l : ov->labels()) seen += (seen.empty() ? "" : ", ") + ("\"" + l.text + "\"");
  return "no overlay label holds \"" + want + "\" (labels: " + (seen.empty() ? "none" : seen) + ")";
}

std::optional<std::string> expect_animator(ScriptContext& ctx, const YAML::Node& args) {
  need(ctx, args, "object", "animator");
  SceneObject& o = ctx.object(args["object"]);
  Animator& a = component_on<Animator>(ctx, args["object"], o, "animator");
  // playing: settles the check alone; param: and equals: beside it are not read.
  if (args["playing"]) {
    std::string clip = str(args["playing"]);
    if (!a.is_playing(clip)) return o.path() + ": clip \"" + clip + "\" is not playing";
    return std::nullopt;
  }
  if (!args["param"] || !args["equals"]) ctx.error(args, "animator: expected param: and equals: (or playing: CLIP)");
  std::string name = str(args["param"]);
  const Animator::Parameter* p = a.parameter(name);
  // An unknown parameter is a mistake in the script, so it is raised as an error and not returned
  // as an expectation that failed.
  if (!p) ctx.error(args["param"], "animator: " + o.path() + " has no parameter \"" + name + "\"");
  // Bool and trigger parameters are held as numbers too. They become a bool here, so that a stored
  // 1 is compared with `equals: true` as true; the other kinds are compared as numbers.
  Value found = (p->kind == ParamKind::Bool || p->kind == ParamKind::Trigger) ? Value(p->value != 0) : Value(double(p->value));
  return compare(("parameter " + name).c_str(), found, ctx.value_of(args["equals"]));
}

// object: is optional here, unlike in the checks that call need(): the system-wide values are
// compared first, and the first mismatch ends the check.
std::optional<std::string> expect_audio(ScriptContext& ctx, const YAML::Node& args) {
  if (!args.IsMap()) ctx.error(args, "audio: expected a map");
  AudioSystem* sys = ctx.engine().system<AudioSystem>();
  if (!sys) ctx.error(args, "audio: the run has no audio system");
  if (args["master_volume"])
    if (auto r = compare("master volume", Value(sys->master_volume()), ctx.value_of(args["master_volume"]))) return r;
  if (args["paused_all"])
    if (auto r = compare("pause of all audio", Value(sys->paused_all()), ctx.value_of(args["paused_all"]))) return r;
  // Without an object at least one system-wide key must have been given, or the expectation would
  // pass without checking anything.
  if (!args["object"]) {
    if (!args["master_volume"] && !args["paused_all"]) ctx.error(args, "audio: expected object: (or master_volume:, paused_all:)");
    return std::nullopt;
  }
  SceneObject& o = ctx.object(args["object"]);
  AudioSource& s = component_on<AudioSource>(ctx, args["object"], o, "audio source");
  std::string who = o.path() + ": ";
  if (args["playing"])
    if (auto r = compare("playing", Value(s.playing()), ctx.value_of(args["playing"]))) return who + *r;
  if (args["paused"])
    if (auto r = compare("paused", Value(s.paused()), ctx.value_of(args["paused"]))) return who + *r;
  if (args["muted"])
    if (auto r = compare("mute", Value(s.mute), ctx.value_of(args["muted"]))) return who + *r;
  if (args["volume"])
    if (auto r = compare("volume", Value(s.volume()), ctx.value_of(args["volume"]), 1e-3)) return who + *r;
  if (args["clip"])
    if (auto r = compare("clip", Value(s.clip), ctx.value_of(args["clip"]))) return who + *r;
  return std::nullopt;
}

std::optional<std::string> expect_particles(ScriptContext& ctx, const YAML::Node& args) {
  need(ctx, args, "object", "particles");
  SceneObject& o = ctx.object(args["object"]);
  // With object: alone the check passes as soon as the component is there; the keys below are
  // compared only when given.
  ParticleEffect& p = component_on<ParticleEffect>(ctx, args["object"], o, "particle effect");
  if (args["playing"])
    if (auto r = compare("playing", Value(p.playing()), ctx.value_of(args["playing"]))) return o.path() + ": " + *r;
  if (args["emission_rate"])
    if (auto r = compare("emission rate", Value(p.emission_rate), ctx.value_of(args["emission_rate"]))) return o.path() + ": " + *r;
  return std::nullopt;
}

std::optional<std::string> expect_light(ScriptContext& ctx, const YAML::Node& args) {
  need(ctx, args, "object", "light");
  SceneObject& o = ctx.object(args["object"]);
  Light& l = component_on<Light>(ctx, args["object"], o, "light");
  if (args["enabled"])
    if (auto r = compare("on", Value(l.active_and_enabled()), ctx.value_of(args["enabled"]))) return o.path() + ": " + *r;
  if (args["intensity"])
    if (auto r = compare("intensity", Value(l.intensity), ctx.value_of(args["intensity"]), 1e-3)) return o.path() + ": " + *r;
  // Read with color_value(), so hex text works. The tolerance is wider than for intensity because
  // hex colours are coarse: one step of an 8-bit channel is 1/255, about 0.0039.
  if (args["color"])
    if (auto r = compare("colour", Value(l.color), color_value(ctx, args["color"]), 1e-2)) return o.path() + ": " + *r;
  return std::nullopt;
}

std::optional<std::string> expect_ui(ScriptContext& ctx, const YAML::Node& args) {
  need(ctx, args, "object", "ui");
  SceneObject& o = ctx.object(args["object"]);
  if (!args["value"]) ctx.error(args, "ui: expected value:");
  Value want = ctx.value_of(args["value"]);
  // Slider, toggle and dropdown are tried in this order, and the first one found decides what
  // value: is compared with.
  if (auto* s = o.get<Slider>()) return compare("slider value", Value(s->value()), want);
  if (auto* t = o.get<Toggle>()) return compare("toggle", Value(t->is_on()), want);
  if (auto* d = o.get<Dropdown>()) return compare("dropdown value", Value(d->value()), want);
  ctx.error(args["object"], "ui: " + o.path() + " has no slider, toggle or dropdown");
  return std::nullopt;
}

// expect: {quality: 4}: the current graphics quality level.
std::optional<std::string> expect_quality(ScriptContext& ctx, const YAML::Node& args) {
  auto* q = ctx.engine().system<QualitySettings>();
  if (!q) ctx.error(args, "quality: this run has no quality settings");
  return compare("quality level", Value(q->level()), ctx.value_of(args));
}

}  // namespace

// A step acts and returns nothing; an expectation returns nullopt when it holds and otherwise the
// text of the failure. Mistakes in the script itself go through ctx.error() in both.
void add_presentation_script_commands(ScriptCommands& commands) {
  commands.add_step("click", click, Played::yes);
  commands.add_expectation("text", expect_text);
  commands.add_expectation("overlay", expect_overlay);
  commands.add_expectation("animator", expect_animator);
  commands.add_expectation("audio", expect_audio);
  commands.add_expectation("particles", expect_particles);
  commands.add_expectation("light", expect_light);
  commands.add_expectation("ui", expect_ui);
  commands.add_expectation("quality", expect_quality);
}

}  // namespace engine

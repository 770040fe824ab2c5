// The inspector's model without a window: the object tree, the rows of a
// component's registered fields and state read through `describe`, edits
// written back through the registered setters (and refused when the value
// does not fit), class-wide records, the object's own properties and the
// log filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/InspectorModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

using app::desktop::InspectorModel;
using app::desktop::LogView;
using app::desktop::ValueRow;
using engine::FieldKind;
using engine::SceneObject;
using engine::Value;

namespace {

// One field of each kind the inspector has to show, so a single component drives the row, edit and
// record tests below.
class Probe : public engine::Behaviour {
 public:
  float speed = 1.5f;
  int count = 3;
  bool armed = false;
  std::string label = "hello";
  engine::Vec3 offset{1, 2, 3};
  engine::Quat turn{};
  engine::Ref<engine::SceneObject> target;
  std::vector<int> steps{1, 2};
  int hits = 0;
  // One value for the whole process: a write through the inspector outlives the Rig that made it,
  // unlike the other members, which start afresh with each Probe.
  inline static int Total = 4;
  float hidden = 0;

  // The order of registration here is the order of the rows the tests expect, so a new entry also
  // changes the list of labels in the field test.
  static void describe(engine::Describe<Probe>& d) {
    d.NS_FIELD(speed)
        .NS_FIELD(count)
        .NS_FIELD(armed)
        .NS_FIELD(label)
        .NS_FIELD(offset)
        .NS_FIELD(turn)
        .NS_FIELD(target)
        .NS_FIELD(steps)
        .NS_STATE(hits)
        .NS_RECORD(Total);
    // A field that scenes can set but nothing reads back.
    d.field_fn<float>("blind", [](Probe& p, const float& v) { p.hidden = v; });
  }
};

// Members are destroyed from the last to the first, so the model goes before the engine it is
// attached to, and the engine before the registry it was built from.
struct Rig {
  engine::Registry registry;
  std::unique_ptr<engine::Engine> engine;
  InspectorModel model;
  SceneObject* root = nullptr;
  SceneObject* child = nullptr;
  SceneObject* grandchild = nullptr;
  SceneObject* other = nullptr;
  Probe* probe = nullptr;

  // Builds Root > Child > Lamp with a separate top-level Other Lamp. The two names share a word so
  // that one filter can match at different depths. Probe is registered before the engine is made
  // and before an object adds it.
  Rig() {
    registry.add<Probe>("Probe");
    engine = std::make_unique<engine::Engine>(registry, nullptr);
    root = &engine->create_object("Root");
    child = &engine->create_object("Child", root);
    grandchild = &engine->create_object("Lamp", child);
    other = &engine->create_object("Other Lamp");
    probe = &root->add<Probe>();
    probe->target = other;
    model.attach(engine.get());
  }

  // Rebuilds the tree on each call and shows depth as two spaces a level, so a row at depth 2
  // reads "    Lamp". Comparing the strings checks order and nesting together.
  std::vector<std::string> tree_names() {
    std::vector<std::string> out;
    for (auto& r : model.refresh_tree()) out.push_back(std::string(r.depth * 2, ' ') + r.object->name());
    return out;
  }
  // Refreshes before it searches, so the row shows the present value. The result refers into the
  // model's own list; a test that keeps it makes no further refresh until it is done with it.
  ValueRow& field(const std::string& name) {
    for (auto& c : model.refresh_components())
      for (auto& r : c.fields)
        if (r.label == name) return r;
    ADD_FAILURE() << "no row " << name;
    // ADD_FAILURE does not end the test, so a reference must still be returned; being static, this
    // row outlives the call.
    static ValueRow none;
    return none;
  }
  bool logged(const std::string& text) { return engine->log().contains(text); }
};

using Names = std::vector<std::string>;

TEST(InspectorTree, ShowsTheHierarchyAsExpandedAndFilters) {
  Rig w;
  EXPECT_EQ(w.tree_names(), (Names{"Root", "Other Lamp"}));
  w.model.set_expanded(*w.root, true);
  EXPECT_EQ(w.tree_names(), (Names{"Root", "  Child", "Other Lamp"}));
  // Root is already open; revealing the grandchild has to open Child as well, or Lamp would have
  // no row.
  w.model.reveal(*w.grandchild);
  EXPECT_EQ(w.tree_names(), (Names{"Root", "  Child", "    Lamp", "Other Lamp"}));
  // tree() is read as the last refresh left it: row 0 is Root, row 2 the childless Lamp.
  EXPECT_TRUE(w.model.tree()[0].has_children && w.model.tree()[0].expanded);
  EXPECT_FALSE(w.model.tree()[2].has_children);

  // A name filter lists every object that holds it, flat, in any case.
  w.model.set_tree_filter("lAMP");
  // Lamp sits at depth 2 in the hierarchy but is listed without indent, and its closed or open
  // parents no longer matter.
  EXPECT_EQ(w.tree_names(), (Names{"Lamp", "Other Lamp"}));
  w.model.set_tree_filter("");

  // Destroyed objects leave the tree.
  w.engine->destroy_immediate(*w.child);
  // Lamp goes too, as it was below Child. The filter was cleared first, so this is the hierarchy
  // view again.
  EXPECT_EQ(w.tree_names(), (Names{"Root", "Other Lamp"}));
}

TEST(InspectorTree, ActiveToggleSetsTheFlagAndIsLogged) {
  Rig w;
  w.model.set_active(*w.root, false);
  EXPECT_FALSE(w.root->active_self());
  // Only Root's own flag was cleared; the grandchild is inactive through its ancestor, which is
  // why setting Root again is enough to bring it back.
  EXPECT_FALSE(w.grandchild->active_in_hierarchy());
  EXPECT_TRUE(w.logged("inspector: Root made inactive"));
  w.model.set_active(*w.root, true);
  EXPECT_TRUE(w.grandchild->active_in_hierarchy());
}

TEST(InspectorFields, RowsComeFromTheRegisteredDescriptors) {
  Rig w;
  w.model.select(w.root);
  auto& comps = w.model.refresh_components();
  ASSERT_EQ(comps.size(), 1u);
  EXPECT_EQ(comps[0].title, "Probe");
  std::vector<std::string> labels;
  for (auto& r : comps[0].fields) labels.push_back(r.label);
  // State and write-only entries share the list with plain fields, while Total is missing because
  // it belongs to the class and is listed with the records.
  EXPECT_EQ(labels, (Names{"speed", "count", "armed", "label", "offset", "turn", "target", "steps", "hits", "blind"}));

  struct Case {
    const char* name;
    FieldKind kind;
    const char* text;
    bool editable;
    bool state;
  };
  // Editable and state are separate marks: hits is state and can be edited, while target and steps
  // are plain fields that cannot.
  const Case cases[] = {
      {"speed", FieldKind::Float, "1.5", true, false},
      {"count", FieldKind::Int, "3", true, false},
      {"armed", FieldKind::Bool, "false", true, false},
      {"label", FieldKind::String, "hello", true, false},
      {"offset", FieldKind::Vec3, "[1, 2, 3]", true, false},
      {"turn", FieldKind::Quat, "euler[0, 0, 0]", true, false},
      {"target", FieldKind::Object, "Other Lamp", false, false},  // a reference shows its target's name
      {"steps", FieldKind::List, "[1, 2]", false, false},
      {"hits", FieldKind::Int, "0", true, true},
      {"blind", FieldKind::Float, "(not readable)", false, false},
  };
  for (const Case& c : cases) {
    ValueRow& r = w.field(c.name);
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.text, c.text) << c.name;
    EXPECT_EQ(r.editable, c.editable) << c.name;
    EXPECT_EQ(r.state, c.state) << c.name;
  }

  // Read live: a change made by the game shows at the next refresh, and a
  // destroyed target reads "none".
  w.probe->hits = 7;
  // The probe's reference is not reset by hand; the row itself has to notice that the target is
  // gone.
  w.engine->destroy_immediate(*w.other);
  EXPECT_EQ(w.field("hits").text, "7");
  EXPECT_EQ(w.field("target").text, "none");
}

TEST(InspectorFields, EditsGoThroughTheRegisteredSetter) {
  Rig w;
  w.model.select(w.root);
  EXPECT_TRUE(w.model.write(w.field("speed"), Value(4.25)));
  EXPECT_FLOAT_EQ(w.probe->speed, 4.25f);
  EXPECT_TRUE(w.logged("inspector: Probe.speed on Root set to 4.25"));

  EXPECT_TRUE(w.model.write(w.field("armed"), Value(true)));
  EXPECT_TRUE(w.probe->armed);
  EXPECT_TRUE(w.model.write(w.field("label"), Value("changed")));
  EXPECT_EQ(w.probe->label, "changed");
  EXPECT_TRUE(w.model.write(w.field("offset"), Value(engine::Vec3{0, 5, 0})));
  EXPECT_FLOAT_EQ(w.probe->offset.y, 5);
  // Rotations are edited as Euler degrees.
  EXPECT_TRUE(w.model.write(w.field("turn"), Value(engine::Vec3{0, 90, 0})));
  // The angle goes from degrees to a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(w.probe->turn.to_euler().y, 90, 1e-3);
  EXPECT_TRUE(w.model.write(w.field("hits"), Value(12)));
  EXPECT_EQ(w.probe->hits, 12);
  // A write-only field is still written through its setter.
  EXPECT_TRUE(w.model.write(w.field("blind"), Value(2.0)));
  EXPECT_FLOAT_EQ(w.probe->hidden, 2);

  // A drag writes quietly and is logged once, when it ends.
  const std::size_t lines = w.engine->log().size();
  // One row is kept for the whole drag, as each field() call would refresh the list.
  ValueRow& speed = w.field("speed");
  EXPECT_TRUE(w.model.write(speed, Value(5.0), true));
  EXPECT_TRUE(w.model.write(speed, Value(6.0), true));
  EXPECT_EQ(w.engine->log().size(), lines);
  // Logs the value as it stands now, so the line says 6 and the passing 5 is never mentioned.
  w.model.log_written(speed);
  EXPECT_TRUE(w.logged("inspector: Probe.speed on Root set to 6"));
}

TEST(InspectorFields, RefusedEditsLeaveTheValueAndSayWhy) {
  Rig w;
  w.model.select(w.root);
  EXPECT_FALSE(w.model.write(w.field("speed"), Value("fast")));
  EXPECT_FLOAT_EQ(w.probe->speed, 1.5f);
  EXPECT_EQ(w.model.last_error(), "Probe.speed on Root does not take \"fast\"");
  // Searches for the prefix that a successful write logs, so a refused edit must not leave a line
  // that looks like a change.
  EXPECT_FALSE(w.logged("inspector: Probe.speed"));

  // The component went since the row was read: nothing is written.
  ValueRow& count = w.field("count");
  // The row was taken before this and is not refreshed, so write() itself has to find out that its
  // target is gone.
  w.engine->destroy_immediate(*w.root);
  EXPECT_FALSE(w.model.write(count, Value(9)));
  EXPECT_EQ(w.model.last_error(), "count: its object or component is gone");
  // Nobody deselected Root: the selection empties by itself once the object is destroyed.
  EXPECT_EQ(w.model.selected(), nullptr);
  EXPECT_TRUE(w.model.refresh_components().empty());
}

TEST(InspectorObject, OwnPropertiesAreEditedInPlace) {
  Rig w;
  w.model.select(w.child);
  auto& rows = w.model.refresh_object();
  // Returns a reference so that write() gets the model's own row and not a copy.
  auto row = [&](const char* name) -> ValueRow& {
    for (auto& r : rows)
      if (r.label == name) return r;
    ADD_FAILURE() << name;
    return rows[0];
  };
  EXPECT_TRUE(w.model.write(row("position"), Value(engine::Vec3{1, 2, 3})));
  EXPECT_FLOAT_EQ(w.child->local_position().z, 3);
  EXPECT_TRUE(w.model.write(row("tag"), Value("Player")));
  EXPECT_EQ(w.child->tag(), "Player");
  EXPECT_TRUE(w.model.write(row("active"), Value(false)));
  EXPECT_FALSE(w.grandchild->active_in_hierarchy());
  EXPECT_FALSE(w.model.write(row("layer"), Value(40)));  // layers are 0..31
  EXPECT_EQ(w.child->layer(), 0);
  // Object properties are logged with the full path, Root/Child, whereas component fields name
  // just the object.
  EXPECT_TRUE(w.logged("inspector: position of Root/Child set to [1, 2, 3]"));
}

TEST(InspectorRecords, RecordsAreListedFilteredAndEdited) {
  Rig w;
  // Nothing is selected here: records belong to classes and need no object.
  auto& all = w.model.refresh_records();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].label, "Probe.Total");
  EXPECT_EQ(all[0].text, "4");
  EXPECT_TRUE(w.model.write(all[0], Value(11)));
  EXPECT_EQ(Probe::Total, 11);
  EXPECT_TRUE(w.logged("inspector: Probe.Total set to 11"));
  w.model.set_record_filter("nothing like it");
  EXPECT_TRUE(w.model.refresh_records().empty());
  // The filter is matched against the whole label, class and dot included, in any case: "probe.t"
  // is found in "Probe.Total".
  w.model.set_record_filter("probe.t");
  EXPECT_EQ(w.model.refresh_records().size(), 1u);
}

TEST(InspectorLog, FilterKeepsTheLastMatchingLines) {
  engine::Log log;
  for (int i = 0; i < 10; ++i) log.info("step " + std::to_string(i));
  log.warning("Door stuck");
  log.error("no such template UI/box");
  log.info("door opened");

  // The view hands out indices and not text, so they must be looked up in the same log that
  // update() was given.
  auto lines_of = [&](const LogView& v, std::size_t limit) {
    Names out;
    for (std::size_t i : v.last(limit)) out.push_back(log.lines()[i]);
    return out;
  };
  LogView v;
  v.update(log);
  // Ten steps and three later lines make 13. The count covers all matches, however few last() is
  // asked for.
  EXPECT_EQ(v.match_count(), 13u);
  EXPECT_EQ(lines_of(v, 2), (Names{"error: no such template UI/box", "door opened"}));

  v.set_filter("DOOR");
  v.update(log);
  EXPECT_EQ(lines_of(v, 10), (Names{"warning: Door stuck", "door opened"}));
  // Both filters apply together: "door opened" still matches the text but is plain info, so it
  // drops out.
  v.set_problems_only(true);
  v.update(log);
  EXPECT_EQ(lines_of(v, 10), (Names{"warning: Door stuck"}));
  // An empty text matches every line, yet problems-only stays on, which leaves the warning and the
  // error.
  v.set_filter("");
  v.update(log);
  EXPECT_EQ(lines_of(v, 10), (Names{"warning: Door stuck", "error: no such template UI/box"}));

  // New lines are taken in as they come; a cleared log starts again.
  log.error("late");
  v.update(log);
  EXPECT_EQ(v.match_count(), 3u);
  log.clear();
  log.warning("fresh");
  v.update(log);
  EXPECT_EQ(lines_of(v, 10), (Names{"warning: fresh"}));
}

}  // namespace

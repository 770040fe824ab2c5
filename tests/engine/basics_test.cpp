// Math, transforms, the random source, input edges and values.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/input/Input.h"

using namespace engine;

TEST(Math, EulerRoundTripsAndFollowsTheAxes) {
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{80, 270, 0}, Vec3{0, 90, 0}, Vec3{350, 5, 15}}) {
    // The rotations are compared, not the angles, because different Euler triples can name the
    // same rotation: a pitch of 350 and one of -10 are equal.
    Vec3 back = Quat::euler(e).to_euler();
    EXPECT_LT(angle_between(Quat::euler(back), Quat::euler(e)), 1e-2f) << e.x << "," << e.y << "," << e.z;
  }
  // Yaw 90 turns forward (+z) to the right (+x); a positive pitch looks down.
  Vec3 f = Quat::euler(0, 90, 0) * Vec3::forward();
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  Vec3 down = Quat::euler(30, 0, 0) * Vec3::forward();
  EXPECT_LT(down.y, 0);
  // Equal x and z put the yaw halfway between forward and right, at 45 degrees. The direction
  // given has length 1.41, so it need not be normalized.
  Quat look = Quat::look_rotation({1, 0, 1});
  EXPECT_NEAR(look.to_euler().y, 45, 1e-3);
}

TEST(Random, IntegerUpperEndExcludedFloatBothEndsIncluded) {
  Random r(7);
  bool saw_lo = false;
  // With three possible values, 2000 draws that all miss 0 are practically impossible, and the
  // fixed seed gives the same draws on every run.
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    saw_lo |= v == 0;
    float f = r.range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(saw_lo);
  // An empty range returns its lower end, although the upper end is otherwise excluded.
  EXPECT_EQ(r.range(5, 5), 5);
  // Two sources with one seed must give the same sequence.
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(Input, PressedAndReleasedLastOneFrame) {
  Input in;
  in.press(Key::Space);
  // Each sample() call begins a new frame: what was pressed or released since the last one becomes
  // this frame's edges.
  in.sample();
  EXPECT_TRUE(in.key_pressed(Key::Space));
  EXPECT_TRUE(in.key(Key::Space));
  EXPECT_TRUE(in.any_key());
  // With no new event the edge is gone, but the key still counts as held until its release.
  in.sample();
  EXPECT_FALSE(in.key_pressed(Key::Space));
  EXPECT_TRUE(in.key(Key::Space));
  in.release(Key::Space);
  in.sample();
  EXPECT_TRUE(in.key_released(Key::Space));
  EXPECT_FALSE(in.key(Key::Space));
  in.sample();
  EXPECT_FALSE(in.key_released(Key::Space));
  // A tap shows both edges in one frame.
  in.tap(Key::Mouse0);
  // The press and the release both arrive before this one sample, so both edges show while the
  // held state is already false.
  in.sample();
  EXPECT_TRUE(in.pointer_pressed());
  EXPECT_TRUE(in.pointer_released());
  EXPECT_FALSE(in.pointer_held());
}

TEST(Input, AxesHoldTheirLevelAndDeltasLastOneFrame) {
  Input in;
  in.set_axis("Vertical", 1);
  in.add_axis_delta("Mouse X", 3);
  in.sample();
  EXPECT_EQ(in.axis("Vertical"), 1);
  EXPECT_EQ(in.axis("Mouse X"), 3);
  // The level set with set_axis stays at 1, while the delta of 3 was used up by the first sample.
  // An axis that was never set reads 0.
  in.sample();
  EXPECT_EQ(in.axis("Vertical"), 1);
  EXPECT_EQ(in.axis("Mouse X"), 0);
  EXPECT_EQ(in.axis("Nothing"), 0);
}

TEST(Value, LooseEqualityForScripts) {
  // Numbers compare with a tolerance: a difference of 0.00001 passes and 0.1 does not. A bool
  // compares as a number, so true equals 1.
  EXPECT_TRUE(values_equal(Value(2), Value(2.00001)));
  EXPECT_FALSE(values_equal(Value(2), Value(2.1)));
  EXPECT_TRUE(values_equal(Value(true), Value(1)));
  EXPECT_TRUE(values_equal(Value(Vec3{0, 0.4f, 0}), Value(Vec3{0, 0.4f, 0})));
  EXPECT_FALSE(values_equal(Value("a"), Value("b")));
  EXPECT_EQ(Value(ValueList{Value(1), Value("x")}).to_string(), "[1, \"x\"]");
}

#include "engine/device/DeviceLocale.h"

TEST(DeviceLanguage, ComesFromTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* language;
  } cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "German"},
      {nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "Russian"},
      {"ja_JP.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", "Japanese"},
      {"", nullptr, "tr_TR", "Turkish"},           // an empty variable counts as unset
      {nullptr, nullptr, "es", "Spanish"},
      {nullptr, nullptr, "fr_FR@euro", "French"},
      {nullptr, nullptr, "C.UTF-8", "English"},    // no language named
      {nullptr, nullptr, "xx_YY", "English"},      // an unknown code
      {"POSIX", nullptr, "de_DE.UTF-8", "English"},  // LC_ALL decides even when it names none
      {nullptr, nullptr, nullptr, "English"},
  };
  for (const auto& c : cases) {
    // Stands in for the process environment, so the result does not depend on the machine's own
    // locale. Null means the variable is unset, and any name but these three is unset too.
    auto env = [&](const char* v) -> const char* {
      std::string n = v;
      return n == "LC_ALL" ? c.lc_all : n == "LC_MESSAGES" ? c.lc_messages : n == "LANG" ? c.lang : nullptr;
    };
    EXPECT_EQ(engine::language_from_environment(env), c.language)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

#include "engine/core/Registry.h"
#include "engine/core/Behaviour.h"

namespace {
class Lantern : public engine::Behaviour {
 public:
  static void describe(engine::Describe<Lantern>&) {}
};
}  // namespace

TEST(Registry, AClassIsRegisteredUnderItsOwnNameOnly) {
  engine::Registry registry;
  // The name given must match the class's own, or add throws. The refused call leaves no entry
  // behind, under the wrong name at least, as the next line checks.
  EXPECT_THROW(registry.add<Lantern>("Lamp"), std::logic_error);
  EXPECT_EQ(registry.find("Lamp"), nullptr);
  EXPECT_EQ(registry.add<Lantern>("Lantern").name, "Lantern");
  EXPECT_NE(registry.find("Lantern"), nullptr);
}

#include <cstdint>
#include <limits>

#include "engine/core/LayerMask.h"

namespace {
// Tries to store d in a fresh T and returns whether the field took it. The value is copied to
// `out` even after a refusal, so it is worth reading only when the result is true.
template <class T>
bool sets(double d, T* out = nullptr) {
  T f{};
  const bool ok = engine::FieldTraits<T>::set(f, engine::Value(d));
  if (out) *out = f;
  return ok;
}
}  // namespace

// A number that a field's C++ type cannot hold is refused, never converted
// (9e18 into an int wraps, 1e400 into one is undefined, 1e39 into a float is
// infinite); the ends of each range still go in.
TEST(Registry, FieldsTakeOnlyTheNumbersTheirTypeHolds) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  int i = 0;
  EXPECT_TRUE(sets<int>(2147483647, &i));
  EXPECT_EQ(i, 2147483647);
  EXPECT_TRUE(sets<int>(-2147483648.0, &i));
  EXPECT_EQ(i, std::numeric_limits<int>::min());
  // A fraction is cut toward zero, giving -2; rounding down would give -3.
  EXPECT_TRUE(sets<int>(-2.5, &i));
  EXPECT_EQ(i, -2);
  // The first two lie one past each end of int. NaN compares false with both ends, so a check for
  // "below the minimum or above the maximum" alone would let it through.
  for (double d : {2147483648.0, -2147483649.0, 9e18, 1e300, inf, -inf, nan}) EXPECT_FALSE(sets<int>(d)) << d;
  for (double d : {256.0, -1.0, nan}) EXPECT_FALSE(sets<std::uint8_t>(d)) << d;
  EXPECT_TRUE(sets<std::uint8_t>(255));
  EXPECT_TRUE(sets<std::int64_t>(-9e18));
  // This is 2^63, one past the largest int64. That largest value itself rounds up to 2^63 as a
  // double, so a plain "not greater than the maximum" check would accept it.
  EXPECT_FALSE(sets<std::int64_t>(9223372036854775808.0));
  // The key count is itself out of range, as is any negative number tried here.
  EXPECT_FALSE(sets<engine::Key>(double(engine::k_key_count)));
  EXPECT_FALSE(sets<engine::Key>(-1));
  float f = 0;
  // Just under the largest float, about 3.4028e38.
  EXPECT_TRUE(sets<float>(3.4e38, &f));
  EXPECT_FLOAT_EQ(f, 3.4e38f);
  for (double d : {1e39, -1e39, inf, nan}) EXPECT_FALSE(sets<float>(d)) << d;
  EXPECT_TRUE(sets<double>(1e300));
  // A double could hold infinity, but a field takes finite numbers only.
  EXPECT_FALSE(sets<double>(inf));
  // A plain C++ conversion would turn NaN into true.
  EXPECT_FALSE(sets<bool>(nan));
  // This is 2^32 - 1, a mask with all 32 bits set; one more no longer fits.
  EXPECT_TRUE(sets<engine::LayerMask>(4294967295.0));
  for (double d : {4294967296.0, -1.0, nan}) EXPECT_FALSE(sets<engine::LayerMask>(d)) << d;
  engine::Vec3 v{};
  // One infinite component is enough to refuse the whole vector.
  EXPECT_FALSE(engine::FieldTraits<engine::Vec3>::set(v, engine::Value(engine::Vec3{0, float(inf), 0})));
  // An operation's number argument never converts past its type either.
  EXPECT_EQ(engine::op_number<int>(engine::Value(1e30)), std::numeric_limits<int>::max());
  // Unlike a field, an operation's argument is not refused: 1e30 is held at the int maximum, and
  // NaN, which has no nearest end, becomes 0.
  EXPECT_EQ(engine::op_number<int>(engine::Value(nan)), 0);
}

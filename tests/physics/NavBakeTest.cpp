// Baked navigation meshes: a build is the same on any number of threads, a
// bake reads back as the mesh it was written from, a stale, missing or
// damaged bake is refused and rebuilt with a log line, and a current one is
// read without building; a scene with nothing walkable is baked as such. A
// mesh rebuilt after a change builds only the tiles the change touches and
// comes out as a whole build of the new geometry.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/PlayerNav.h"
#include "engine/physics/CharacterMover.h"
#include "engine/runtime/EngineModules.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A floor with a grid of walls: several tiles at a small tile size.
NavGeometry walled_floor() {
  NavGeometry g;
  g.add_box({0, -0.5f, 0}, Quat{}, {30, 0.5f, 30});
  for (int i = -2; i <= 2; ++i) g.add_box({i * 10.0f, 1.5f, 3}, Quat{}, {0.2f, 1.5f, 8});
  g.add_box({5, 0.5f, -12}, Quat::euler({0, 30, 0}), {2, 0.5f, 1});
  return g;
}

NavSettings small_tiles() {
  NavSettings s;
  s.tile_size = 32;
  return s;
}

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("navbake-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

float path_length(NavMesh& m, Vec3 a, Vec3 b) {
  unsigned int pa = 0, pb = 0;
  Vec3 na, nb;
  if (!m.nearest(a, 1, na, &pa) || !m.nearest(b, 1, nb, &pb)) return -1;
  dtPolyRef path[256];
  int n = 0;
  m.query().findPath(pa, pb, &na.x, &nb.x, &m.filter(), path, &n, 256);
  float straight[256 * 3];
  int ns = 0;
  m.query().findStraightPath(&na.x, &nb.x, path, n, straight, nullptr, nullptr, &ns, 256);
  float len = 0;
  for (int i = 1; i < ns; ++i) {
    float dx = straight[i * 3] - straight[i * 3 - 3], dz = straight[i * 3 + 2] - straight[i * 3 - 1];
    len += std::sqrt(dx * dx + dz * dz);
  }
  return len;
}

TEST(NavBake, ParallelBuildEqualsOneThreadAndReadsBackWhole) {
  TempDir dir;
  NavGeometry g = walled_floor();
  NavSettings s = small_tiles();
  std::string err;
  auto one = NavMesh::build(g, s, &err, 1);
  ASSERT_TRUE(one) << err;
  auto many = NavMesh::build(g, s, &err, 4);
  ASSERT_TRUE(many) << err;
  EXPECT_GT(one->tile_count(), 4);
  const std::uint64_t key = nav_key(g, s);
  ASSERT_TRUE(one->save(dir.path / "one.nav", key, &err)) << err;
  ASSERT_TRUE(many->save(dir.path / "many.nav", key, &err)) << err;
  EXPECT_EQ(read_all(dir.path / "one.nav"), read_all(dir.path / "many.nav"));
  EXPECT_FALSE(fs::exists(dir.path / "one.nav.tmp"));

  std::string why;
  auto loaded = NavMesh::load(dir.path / "one.nav", key, s, &why);
  ASSERT_TRUE(loaded) << why;
  EXPECT_EQ(loaded->tile_count(), one->tile_count());
  EXPECT_EQ(loaded->polygon_count(), one->polygon_count());
  // Around a wall, the same way on the loaded mesh as on the built one.
  Vec3 a{-5, 0, 3}, b{5, 0, 3};
  float built = path_length(*one, a, b);
  EXPECT_GT(built, 12.0f);
  EXPECT_NEAR(path_length(*loaded, a, b), built, 1e-4f);
}

// The bytes a mesh is saved as: every tile's data in the mesh's order.
std::string saved(const NavMesh& m, const fs::path& file) {
  std::string err;
  EXPECT_TRUE(m.save(file, 1, &err)) << err;
  return read_all(file);
}

TEST(NavBake, RebuildingTheChangedTilesGivesTheWholeBuildsMesh) {
  TempDir dir;
  NavSettings s = small_tiles();
  std::string err;
  const NavGeometry open = walled_floor();
  // Doors shut at both ends of the middle wall: the way round it grows longer.
  NavGeometry shut = open;
  shut.add_box({0, 1.5f, -8}, Quat{}, {0.2f, 1.5f, 3});
  shut.add_box({0, 1.5f, 14}, Quat{}, {0.2f, 1.5f, 3});
  auto before = NavMesh::build(open, s, &err);
  ASSERT_TRUE(before) << err;
  auto whole = NavMesh::build(shut, s, &err);
  ASSERT_TRUE(whole) << err;
  const std::string whole_bytes = saved(*whole, dir.path / "whole.nav");
  const std::string before_bytes = saved(*before, dir.path / "before.nav");

  auto changed = before->rebuilt(shut, &err);
  ASSERT_TRUE(changed) << err;
  EXPECT_GT(changed->tiles_built(), 0);
  EXPECT_LE(changed->tiles_built(), 8);  // the tiles the doors' boxes touch, not the 49 of the floor
  EXPECT_EQ(whole->tiles_built(), 49);
  EXPECT_EQ(saved(*changed, dir.path / "changed.nav"), whole_bytes);
  const Vec3 a{-5, 0, 3}, b{5, 0, 3};
  EXPECT_GT(path_length(*changed, a, b), path_length(*before, a, b) + 4);
  EXPECT_NEAR(path_length(*changed, a, b), path_length(*whole, a, b), 1e-5f);

  // Opened again: back to the first mesh, from the tiles it had, and shut
  // once more: the tiles of the shut doors come back too.
  auto reopened = changed->rebuilt(open, &err);
  ASSERT_TRUE(reopened) << err;
  EXPECT_EQ(reopened->tiles_built(), 0);
  EXPECT_EQ(saved(*reopened, dir.path / "reopened.nav"), before_bytes);
  auto reshut = reopened->rebuilt(shut, &err);
  ASSERT_TRUE(reshut) << err;
  EXPECT_EQ(reshut->tiles_built(), 0);
  EXPECT_EQ(saved(*reshut, dir.path / "reshut.nav"), whole_bytes);
  // A door shut elsewhere is built, not mistaken for one seen before.
  NavGeometry other = open;
  other.add_box({0, 1.5f, -20}, Quat{}, {0.2f, 1.5f, 3});
  auto elsewhere = reshut->rebuilt(other, &err);
  ASSERT_TRUE(elsewhere) << err;
  auto other_whole = NavMesh::build(other, s, &err);
  ASSERT_TRUE(other_whole) << err;
  EXPECT_GT(elsewhere->tiles_built(), 0);
  EXPECT_EQ(saved(*elsewhere, dir.path / "elsewhere.nav"), saved(*other_whole, dir.path / "other_whole.nav"));

  // Unchanged: nothing built.
  auto same = before->rebuilt(open, &err);
  ASSERT_TRUE(same) << err;
  EXPECT_EQ(same->tiles_built(), 0);
  EXPECT_EQ(saved(*same, dir.path / "same.nav"), before_bytes);

  // A box beyond the floor moves the bounds, and so every tile.
  NavGeometry wider = open;
  wider.add_box({40, -0.5f, 0}, Quat{}, {2, 0.5f, 2});
  auto grown = before->rebuilt(wider, &err);
  ASSERT_TRUE(grown) << err;
  auto grown_whole = NavMesh::build(wider, s, &err);
  ASSERT_TRUE(grown_whole) << err;
  EXPECT_EQ(grown->tiles_built(), grown_whole->tiles_built());
  EXPECT_EQ(saved(*grown, dir.path / "grown.nav"), saved(*grown_whole, dir.path / "grown_whole.nav"));

  // A mesh read from a bake knows its tiles once told its geometry.
  std::string why;
  auto loaded = NavMesh::load(dir.path / "before.nav", 1, s, &why);
  ASSERT_TRUE(loaded) << why;
  auto unknown = loaded->rebuilt(shut, &err);
  ASSERT_TRUE(unknown) << err;
  EXPECT_EQ(unknown->tiles_built(), 49);
  loaded->remember_geometry(open);
  auto from_bake = loaded->rebuilt(shut, &err);
  ASSERT_TRUE(from_bake) << err;
  EXPECT_EQ(from_bake->tiles_built(), changed->tiles_built());
  EXPECT_EQ(saved(*from_bake, dir.path / "from_bake.nav"), whole_bytes);
}

TEST(NavBake, RefusesMissingStaleAndDamagedBakes) {
  TempDir dir;
  NavGeometry g = walled_floor();
  NavSettings s = small_tiles();
  std::string err;
  auto mesh = NavMesh::build(g, s, &err);
  ASSERT_TRUE(mesh) << err;
  const std::uint64_t key = nav_key(g, s);
  const fs::path file = dir.path / "m.nav";
  ASSERT_TRUE(mesh->save(file, key, &err)) << err;
  const std::string good = read_all(file);

  NavSettings bigger = s;
  bigger.agent_radius = 0.6f;
  NavGeometry moved = g;
  moved.vertices[0] += 0.01f;
  EXPECT_NE(nav_key(g, bigger), key);
  EXPECT_NE(nav_key(moved, s), key);

  auto write = [&](const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  };
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x5a;
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
    std::uint64_t key;
    const char* why;
  } cases[] = {
      {"missing", "", key, "missing"},
      {"other settings", good, nav_key(g, bigger), "stale"},
      {"other geometry", good, nav_key(moved, s), "stale"},
      {"a flipped byte", flipped, key, "unreadable: damaged"},
      {"cut short", good.substr(0, good.size() - 100), key, "unreadable: damaged"},
      {"only a header", good.substr(0, 40), key, "unreadable"},
      {"not a bake", "scene: T\nobjects: []\n", key, "unreadable: not a navigation bake"},
  };
  for (auto& c : cases) {
    fs::remove(file);
    if (!c.bytes.empty()) write(c.bytes);
    std::string why;
    EXPECT_EQ(NavMesh::load(file, c.key, s, &why), nullptr) << c.name;
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.name << ": " << why;
  }
}

// A scene file in a folder of its own, loaded by an engine with the
// navigation system, as a run loads it.
struct SceneRun {
  Registry registry;
  Content content{registry};
  std::unique_ptr<Engine> engine;
  SceneRun(const fs::path& scene_file) {
    register_engine_components(registry);
    EXPECT_TRUE(content.load_scene_file(scene_file));
    engine = std::make_unique<Engine>(registry, &content);
    install_engine_systems(*engine);
    engine->load_scene_now("Yard");
  }
  NavigationSystem& nav() { return *engine->system<NavigationSystem>(); }
  bool logged(const std::string& text) const { return engine->log().contains(text); }
};

void write_scene(const fs::path& file, float radius) {
  std::ofstream(file) << "scene: Yard\nsettings: {nav_agent_radius: " << radius << "}\nobjects:\n"
                      << "  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [40, 1, 40]}}]}\n"
                      << "  - {name: Wall, position: [0, 1.5, 0], components: [{collider: {box: [1, 3, 20]}}]}\n";
}

TEST(NavBake, SceneLoadReadsACurrentBakeAndRebuildsAStaleOne) {
  TempDir dir;
  const fs::path scene = dir.path / "yard.yaml";
  const fs::path bake = dir.path / "yard.nav";
  write_scene(scene, 0.5f);
  {
    SceneRun run(scene);
    EXPECT_EQ(run.nav().bake_path(), bake);
    ASSERT_TRUE(run.nav().mesh()) << run.nav().last_error();
    EXPECT_FALSE(run.nav().mesh_from_bake());
    EXPECT_TRUE(run.logged("baked mesh of scene \"Yard\" (yard.nav) is missing; built"));
    std::string err;
    ASSERT_TRUE(run.nav().mesh()->save(bake, run.nav().mesh_key(), &err)) << err;
  }
  int polys = 0;
  {
    SceneRun run(scene);
    ASSERT_TRUE(run.nav().mesh());
    EXPECT_TRUE(run.nav().mesh_from_bake());
    EXPECT_FALSE(run.logged("navigation:"));
    polys = run.nav().mesh()->polygon_count();
  }
  write_scene(scene, 0.8f);  // a bigger agent: the bake no longer fits
  {
    SceneRun run(scene);
    ASSERT_TRUE(run.nav().mesh());
    EXPECT_FALSE(run.nav().mesh_from_bake());
    EXPECT_TRUE(run.logged("(yard.nav) is stale; built"));
    EXPECT_GT(polys, 0);
  }
}

// A player whose rig crouches, and a low roof only the crouched capsule
// fits under.
void write_crouching_yard(const fs::path& file, float roof_x) {
  std::ofstream(file) << "scene: Yard\nobjects:\n"
                      << "  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [20, 1, 20]}}]}\n"
                      << "  - {name: Roof, position: [" << roof_x
                      << ", 1.1, 0], components: [{collider: {box: [3, 0.2, 6]}}]}\n"
                      << "  - name: Player\n    tag: Player\n    position: [-6, 0.9, -6]\n    components:\n"
                      << "      - {collider: {capsule: [0.4, 1.8]}}\n"
                      << "      - {mover: {height: 1.8, radius: 0.4, step_height: 0.3, crouch_height: 0.2}}\n";
}

TEST(NavBake, ThePlayersCrouchedMeshIsReadFromItsOwnBakeAndIsWhatABuildGives) {
  TempDir dir;
  const fs::path scene = dir.path / "yard.yaml";
  write_crouching_yard(scene, 4);
  NavSettings standing, crouched;
  std::string err;
  {
    SceneRun run(scene);
    CharacterMover* mover = nullptr;
    ASSERT_TRUE(find_player(*run.engine, &mover));
    standing = player_nav_settings(*mover);
    ASSERT_TRUE(crouched_nav_settings(*mover, crouched));
    EXPECT_FLOAT_EQ(crouched.agent_height, 0.8f);  // no lower than the capsule is wide
    EXPECT_EQ(run.nav().player_bake_path(true), dir.path / "yard.player-crouched.nav");
    // What the bake does: each capsule's mesh saved under its own name.
    for (const bool low : {false, true}) {
      NavMesh* mesh = run.nav().player_mesh(low ? crouched : standing, &err);
      ASSERT_TRUE(mesh) << err;
      EXPECT_GT(mesh->tiles_built(), 0);
      ASSERT_TRUE(mesh->save(run.nav().player_bake_path(low), run.nav().player_mesh_key(), &err)) << err;
    }
  }
  {
    // The player crouched, as the game crouches him: his live capsule is
    // the crouched one, read from its bake and built no more.
    SceneRun run(scene);
    CharacterMover* mover = nullptr;
    ASSERT_TRUE(find_player(*run.engine, &mover));
    mover->height = mover->crouch_height;
    NavMesh* low = run.nav().player_mesh(player_nav_settings(*mover), &err);
    ASSERT_TRUE(low) << err;
    EXPECT_TRUE(run.nav().player_mesh_from_bake());
    EXPECT_EQ(low->tiles_built(), 0);
    auto fresh = NavMesh::build(collect_player_geometry(*run.engine), crouched, &err);
    ASSERT_TRUE(fresh) << err;
    EXPECT_EQ(saved(*low, dir.path / "low.bytes"), saved(*fresh, dir.path / "fresh.bytes"));
    // Under the roof: ground for him crouched, none for him standing.
    Vec3 at;
    EXPECT_TRUE(low->nearest({4, 0, 0}, 0.2f, at));
    NavMesh* high = run.nav().player_mesh(standing, &err);
    ASSERT_TRUE(high) << err;
    EXPECT_TRUE(run.nav().player_mesh_from_bake());
    EXPECT_FALSE(high->nearest({4, 0, 0}, 0.2f, at));
  }
  write_crouching_yard(scene, -4);  // the roof moved: the crouched bake is stale
  {
    SceneRun run(scene);
    NavMesh* low = run.nav().player_mesh(crouched, &err);
    ASSERT_TRUE(low) << err;
    EXPECT_FALSE(run.nav().player_mesh_from_bake());
    EXPECT_GT(low->tiles_built(), 0);
  }
}

}  // namespace

TEST(NavBake, ASceneWithNothingWalkableIsBakedSoAndNotBuiltAgain) {
  TempDir dir;
  const fs::path scene = dir.path / "yard.yaml";
  const fs::path bake = dir.path / "yard.nav";
  const std::string warning = "navigation: no mesh for scene \"Yard\": no surface is walkable for an agent of this size";
  write_scene(scene, 30.0f);  // an agent wider than the yard
  {
    SceneRun run(scene);
    EXPECT_EQ(run.nav().mesh(), nullptr);
    EXPECT_TRUE(run.nav().nothing_walkable());
    EXPECT_FALSE(run.nav().nothing_walkable_from_bake());
    EXPECT_TRUE(run.logged(warning));
    std::string err;
    ASSERT_TRUE(NavMesh::save_nothing_walkable(bake, run.nav().geometry_key(), &err)) << err;
  }
  {
    SceneRun run(scene);
    EXPECT_EQ(run.nav().mesh(), nullptr);
    EXPECT_TRUE(run.nav().nothing_walkable_from_bake());
    EXPECT_EQ(run.nav().last_error(), NavMesh::k_nothing_walkable);
    EXPECT_TRUE(run.logged(warning));  // what the run says is as before
  }
  write_scene(scene, 0.5f);  // now walkable: the bake is stale and the mesh is built
  {
    SceneRun run(scene);
    ASSERT_TRUE(run.nav().mesh()) << run.nav().last_error();
    EXPECT_FALSE(run.nav().nothing_walkable());
    EXPECT_TRUE(run.logged("baked mesh of scene \"Yard\" (yard.nav) is stale; built"));
  }
}

TEST(NavBake, ThePlayersMeshesAreKeptPerCapsuleAndRebuiltByTheTilesAChangeTouches) {
  TempDir dir;
  const fs::path scene = dir.path / "yard.yaml";
  std::ofstream(scene) << "scene: Yard\nobjects:\n"
                       << "  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [40, 1, 40]}}]}\n"
                       << "  - {name: Wall, position: [0, 1.5, 0], components: [{collider: {box: [1, 3, 20]}}]}\n"
                       << "  - {name: Tower, position: [18, 3, 18], components: [{collider: {box: [2, 6, 2]}}]}\n";
  SceneRun run(scene);
  NavSettings standing = small_tiles(), crouched = small_tiles();
  crouched.agent_height = 1.0f;
  NavMesh* stand = run.nav().player_mesh(standing);
  ASSERT_TRUE(stand);
  EXPECT_EQ(stand->tiles_built(), 25);
  NavMesh* crouch = run.nav().player_mesh(crouched);
  ASSERT_TRUE(crouch);
  EXPECT_NE(crouch, stand);
  // Standing again: the same mesh, not built again.
  EXPECT_EQ(run.nav().player_mesh(standing), stand);

  // The wall taken away: the tiles along it are built again, and the mesh
  // is what a whole build of the yard without it gives.
  run.engine->find("Wall")->set_active(false);
  NavMesh* opened = run.nav().player_mesh(standing);
  ASSERT_TRUE(opened);
  EXPECT_GT(opened->tiles_built(), 0);
  EXPECT_LE(opened->tiles_built(), 8);
  std::string err;
  auto whole = NavMesh::build(collect_player_geometry(*run.engine), standing, &err);
  ASSERT_TRUE(whole) << err;
  EXPECT_EQ(saved(*opened, dir.path / "opened.nav"), saved(*whole, dir.path / "whole.nav"));
  const Vec3 a{-5, 0, 3}, b{5, 0, 3};
  EXPECT_NEAR(path_length(*opened, a, b), 10.0f, 0.5f);
}

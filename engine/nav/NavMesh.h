#pragma once
// A navigation mesh (Detour), built with Recast from walkable triangles in
// square tiles (on several threads), and the query object that agents share.
// A mesh can be written to a bake file and read back; the file carries the
// key of the geometry and settings it was built from, so a stale bake is
// told apart from a current one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtNavMeshParams;

namespace engine {

struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each, counter-clockwise seen from outside
  void add_box(Vec3 center, Quat rotation, Vec3 half);
  bool empty() const { return triangles.empty(); }
};

// A hash of the walkable geometry, the agent settings and the bake format:
// equal keys build equal meshes.
std::uint64_t nav_key(const NavGeometry& geometry, const NavSettings& settings);

class NavMesh {
 public:
  ~NavMesh();
  // Builds from the geometry, its tiles on `threads` threads (0: one per
  // processor); null (with `error` set) when nothing walkable results. The
  // mesh is the same whatever the number of threads.
  static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavSettings& settings, std::string* error,
                                        int threads = 0);

  // The mesh build() gives for `geometry` with this mesh's settings, made
  // from this one: only the tiles whose triangles changed are built again,
  // the others' data is reused, and so is a tile's data from an earlier
  // state of the geometry (a door shut again). A whole build when the
  // geometry's bounds changed (every tile then lies elsewhere) or this mesh
  // does not know the geometry it was made from. The tiles of earlier
  // states move to the new mesh.
  std::unique_ptr<NavMesh> rebuilt(const NavGeometry& geometry, std::string* error, int threads = 0);
  // Records the geometry a mesh read from a bake was built from, so that
  // rebuilt() can reuse its tiles.
  void remember_geometry(const NavGeometry& geometry);
  // How many tiles the build that made this mesh ran Recast for.
  int tiles_built() const { return tiles_built_; }

  // Why a build of geometry that has no surface an agent can stand on fails.
  static constexpr const char* k_nothing_walkable = "no surface is walkable for an agent of this size";

  // Reads a bake file written for `key`. Null, with `why` set, when the file
  // is missing ("missing"), was baked from other geometry or settings
  // ("stale"), cannot be read ("unreadable: ...") or records that nothing
  // is walkable there (k_nothing_walkable).
  static std::unique_ptr<NavMesh> load(const std::filesystem::path& file, std::uint64_t key,
                                       const NavSettings& settings, std::string* why);
  // Writes the mesh to a bake file under `key` (through a temporary file
  // renamed into place, so a reader never sees half a file).
  bool save(const std::filesystem::path& file, std::uint64_t key, std::string* error) const;
  // Writes a bake file under `key` that records a build finding nothing
  // walkable, so that a load knows it without building again.
  static bool save_nothing_walkable(const std::filesystem::path& file, std::uint64_t key, std::string* error);

  int tile_count() const;

  dtNavMesh& mesh() { return *mesh_; }
  dtNavMeshQuery& query() { return *query_; }
  const dtQueryFilter& filter() const { return *filter_; }
  const NavSettings& settings() const { return settings_; }
  int polygon_count() const;
  // The nearest point of the mesh within `reach` (horizontal) and twice that
  // vertically; false when none.
  bool nearest(Vec3 p, float reach, Vec3& out, unsigned int* poly = nullptr) const;

 private:
  NavMesh();
  // A mesh with its Detour objects allocated and set up for `params`.
  static std::unique_ptr<NavMesh> create(const dtNavMeshParams& params, std::string* error);
  // A build of `geometry`, reusing the tiles of `from` whose input is the same.
  static std::unique_ptr<NavMesh> make(const NavGeometry& geometry, const NavSettings& settings, NavMesh* from,
                                       std::string* error, int threads);
  // Where the tiles lie: the geometry's bounds and the tile counts.
  struct Grid {
    float bmin[3] = {}, bmax[3] = {};
    int tw = 0, th = 0;
    bool operator==(const Grid&) const;
  };
  Grid grid_;
  std::vector<std::uint64_t> tile_keys_;  // a hash of each tile's input, row by row; empty when unknown
  int tiles_built_ = 0;
  // Tiles of earlier states of the geometry, by place and input hash, the
  // oldest first; no bytes for a tile with nothing walkable.
  struct SpareTile {
    int index;
    std::uint64_t key;
    std::vector<unsigned char> data;
  };
  static constexpr std::size_t k_max_spares = 48;
  std::vector<SpareTile> spares_;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  NavSettings settings_;
};

}  // namespace engine

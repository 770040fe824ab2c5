#pragma once
// A navigation mesh (Detour), built with Recast from walkable triangles in
// square tiles, and the query object that agents share.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each, counter-clockwise seen from outside
  void add_box(Vec3 center, Quat rotation, Vec3 half);
  bool empty() const { return triangles.empty(); }
};

class NavMesh {
 public:
  ~NavMesh();
  // Builds from the geometry; null (with `error` set) when nothing walkable results.
  static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavSettings& settings, std::string* error);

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
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  NavSettings settings_;
};

}  // namespace engine

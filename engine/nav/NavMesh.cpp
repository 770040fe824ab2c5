#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/content/Content.h"

namespace engine {

namespace {
constexpr unsigned short k_walk_flag = 1;

unsigned int next_pow2(unsigned int v) {
  v--;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return v + 1;
}
unsigned int ilog2(unsigned int v) {
  unsigned int r = 0;
  while (v >>= 1) ++r;
  return r;
}

// Recast's heightfields, freed on every path out of a tile build.
struct TileParts {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  ~TileParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};
}  // namespace

NavSettings NavSettings::from_scene(const SceneDesc* scene) {
  NavSettings s;
  if (!scene) return s;
  auto num = [&](const char* key, float& out) {
    if (const Value* v = scene->setting(key); v && v->is<double>() && v->number() > 0) out = float(v->number());
  };
  num("nav_agent_radius", s.agent_radius);
  num("nav_agent_height", s.agent_height);
  num("nav_agent_climb", s.agent_climb);
  num("nav_agent_slope", s.agent_slope);
  num("nav_cell_size", s.cell_size);
  num("nav_cell_height", s.cell_height);
  float tile = float(s.tile_size);
  num("nav_tile_size", tile);
  s.tile_size = std::max(16, int(tile));
  s.agent_slope = std::min(s.agent_slope, 89.0f);
  return s;
}

void NavGeometry::add_box(Vec3 c, Quat q, Vec3 h) {
  int base = int(vertices.size() / 3);
  for (int i = 0; i < 8; ++i) {
    Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    Vec3 p = c + q * local;
    vertices.push_back(p.x);
    vertices.push_back(p.y);
    vertices.push_back(p.z);
  }
  // Faces by corner bits; each quad is made of two triangles wound so that
  // their normal points out of the box.
  static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  auto vert = [&](int i) {
    return Vec3{vertices[(base + i) * 3], vertices[(base + i) * 3 + 1], vertices[(base + i) * 3 + 2]};
  };
  for (auto& f : faces) {
    Vec3 a = vert(f[0]), b = vert(f[1]), d = vert(f[2]);
    Vec3 mid = (vert(f[0]) + vert(f[1]) + vert(f[2]) + vert(f[3])) * 0.25f;
    bool flip = dot(cross(b - a, d - a), mid - c) < 0;
    int t[6] = {f[0], f[1], f[2], f[0], f[2], f[3]};
    if (flip) std::swap(t[1], t[2]), std::swap(t[4], t[5]);
    for (int k : t) triangles.push_back(base + k);
  }
}

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

int NavMesh::polygon_count() const {
  int n = 0;
  const dtNavMesh* m = mesh_;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* t = m->getTile(i);
    if (t && t->header) n += t->header->polyCount;
  }
  return n;
}

bool NavMesh::nearest(Vec3 p, float reach, Vec3& out, unsigned int* poly) const {
  const float ext[3] = {reach, reach * 2, reach};
  const float c[3] = {p.x, p.y, p.z};
  dtPolyRef ref = 0;
  float pt[3];
  if (dtStatusFailed(query_->findNearestPoly(c, ext, filter_.get(), &ref, pt)) || !ref) return false;
  out = {pt[0], pt[1], pt[2]};
  if (poly) *poly = ref;
  return true;
}

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& g, const NavSettings& s, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<NavMesh> {
    if (error) *error = why;
    return nullptr;
  };
  if (g.empty()) return fail("no walkable geometry (no static solid colliders)");
  const int nv = int(g.vertices.size() / 3);
  const int nt = int(g.triangles.size() / 3);
  float bmin[3], bmax[3];
  rcCalcBounds(g.vertices.data(), nv, bmin, bmax);

  const float cs = s.effective_cell_size();
  const float ch = s.cell_height;
  const int walkable_height = int(std::ceil(s.agent_height / ch));
  const int walkable_climb = int(std::floor(s.agent_climb / ch));
  const int walkable_radius = int(std::ceil(s.agent_radius / cs));
  const int ts = s.tile_size;
  const int border = walkable_radius + 3;
  const float tile_world = ts * cs;
  int gw = 0, gh = 0;
  rcCalcGridSize(bmin, bmax, cs, &gw, &gh);
  const int tw = (gw + ts - 1) / ts, th = (gh + ts - 1) / ts;

  auto nav = std::unique_ptr<NavMesh>(new NavMesh());
  nav->settings_ = s;
  nav->mesh_ = dtAllocNavMesh();
  nav->query_ = dtAllocNavMeshQuery();
  nav->filter_ = std::make_unique<dtQueryFilter>();
  unsigned int tile_bits = std::min(ilog2(next_pow2(unsigned(tw * th))), 14u);
  unsigned int poly_bits = 22 - tile_bits;
  dtNavMeshParams params{};
  std::memcpy(params.orig, bmin, sizeof(bmin));
  params.tileWidth = tile_world;
  params.tileHeight = tile_world;
  params.maxTiles = 1 << tile_bits;
  params.maxPolys = 1 << poly_bits;
  if (dtStatusFailed(nav->mesh_->init(&params))) return fail("the navigation mesh could not be set up");

  // Triangle bounds, to hand each tile only what touches it.
  std::vector<float> tri_bounds(std::size_t(nt) * 4);
  for (int i = 0; i < nt; ++i) {
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[std::size_t(g.triangles[i * 3 + k]) * 3];
      lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
    }
    tri_bounds[i * 4] = lo[0], tri_bounds[i * 4 + 1] = lo[1], tri_bounds[i * 4 + 2] = hi[0], tri_bounds[i * 4 + 3] = hi[1];
  }
  std::vector<int> tile_tris;
  std::vector<unsigned char> areas;
  rcContext ctx(false);
  int tiles_built = 0;

  for (int ty = 0; ty < th; ++ty) {
    for (int tx = 0; tx < tw; ++tx) {
      rcConfig cfg{};
      cfg.cs = cs;
      cfg.ch = ch;
      cfg.walkableSlopeAngle = s.agent_slope;
      cfg.walkableHeight = walkable_height;
      cfg.walkableClimb = walkable_climb;
      cfg.walkableRadius = walkable_radius;
      cfg.maxEdgeLen = int(12.0f / cs);
      cfg.maxSimplificationError = 1.3f;
      cfg.minRegionArea = 8 * 8;
      cfg.mergeRegionArea = 20 * 20;
      cfg.maxVertsPerPoly = 6;
      cfg.tileSize = ts;
      cfg.borderSize = border;
      cfg.width = ts + border * 2;
      cfg.height = ts + border * 2;
      cfg.detailSampleDist = cs * 6;
      cfg.detailSampleMaxError = ch;
      cfg.bmin[0] = bmin[0] + tx * tile_world - border * cs;
      cfg.bmin[1] = bmin[1];
      cfg.bmin[2] = bmin[2] + ty * tile_world - border * cs;
      cfg.bmax[0] = bmin[0] + (tx + 1) * tile_world + border * cs;
      cfg.bmax[1] = bmax[1];
      cfg.bmax[2] = bmin[2] + (ty + 1) * tile_world + border * cs;

      tile_tris.clear();
      for (int i = 0; i < nt; ++i) {
        const float* b = &tri_bounds[std::size_t(i) * 4];
        if (b[2] < cfg.bmin[0] || b[0] > cfg.bmax[0] || b[3] < cfg.bmin[2] || b[1] > cfg.bmax[2]) continue;
        tile_tris.push_back(g.triangles[i * 3]);
        tile_tris.push_back(g.triangles[i * 3 + 1]);
        tile_tris.push_back(g.triangles[i * 3 + 2]);
      }
      const int ntt = int(tile_tris.size() / 3);
      if (ntt == 0) continue;

      TileParts t;
      t.solid = rcAllocHeightfield();
      if (!t.solid || !rcCreateHeightfield(&ctx, *t.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cs, ch))
        return fail("out of memory for the navigation heightfield");
      areas.assign(std::size_t(ntt), 0);
      rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, tile_tris.data(), ntt,
                              areas.data());
      if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nv, tile_tris.data(), areas.data(), ntt, *t.solid,
                                cfg.walkableClimb))
        return fail("the walkable geometry could not be rasterised");
      rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *t.solid);
      rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid);
      rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *t.solid);
      t.chf = rcAllocCompactHeightfield();
      if (!t.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid, *t.chf))
        return fail("the navigation heightfield could not be compacted");
      if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *t.chf)) return fail("erosion of the walkable area failed");
      if (!rcBuildDistanceField(&ctx, *t.chf)) return fail("the navigation distance field failed");
      if (!rcBuildRegions(&ctx, *t.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("the navigation regions failed");
      t.cset = rcAllocContourSet();
      if (!t.cset || !rcBuildContours(&ctx, *t.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *t.cset))
        return fail("the navigation contours failed");
      if (t.cset->nconts == 0) continue;
      t.pmesh = rcAllocPolyMesh();
      if (!t.pmesh || !rcBuildPolyMesh(&ctx, *t.cset, cfg.maxVertsPerPoly, *t.pmesh))
        return fail("the navigation polygons failed");
      t.dmesh = rcAllocPolyMeshDetail();
      if (!t.dmesh || !rcBuildPolyMeshDetail(&ctx, *t.pmesh, *t.chf, cfg.detailSampleDist,
                                             cfg.detailSampleMaxError, *t.dmesh))
        return fail("the navigation detail mesh failed");
      if (t.pmesh->npolys == 0) continue;
      for (int i = 0; i < t.pmesh->npolys; ++i)
        t.pmesh->flags[i] = t.pmesh->areas[i] == RC_WALKABLE_AREA ? k_walk_flag : 0;

      dtNavMeshCreateParams p{};
      p.verts = t.pmesh->verts;
      p.vertCount = t.pmesh->nverts;
      p.polys = t.pmesh->polys;
      p.polyAreas = t.pmesh->areas;
      p.polyFlags = t.pmesh->flags;
      p.polyCount = t.pmesh->npolys;
      p.nvp = t.pmesh->nvp;
      p.detailMeshes = t.dmesh->meshes;
      p.detailVerts = t.dmesh->verts;
      p.detailVertsCount = t.dmesh->nverts;
      p.detailTris = t.dmesh->tris;
      p.detailTriCount = t.dmesh->ntris;
      p.walkableHeight = s.agent_height;
      p.walkableRadius = s.agent_radius;
      p.walkableClimb = s.agent_climb;
      p.tileX = tx;
      p.tileY = ty;
      p.tileLayer = 0;
      std::memcpy(p.bmin, t.pmesh->bmin, sizeof(p.bmin));
      std::memcpy(p.bmax, t.pmesh->bmax, sizeof(p.bmax));
      p.cs = cs;
      p.ch = ch;
      p.buildBvTree = true;
      unsigned char* data = nullptr;
      int size = 0;
      if (!dtCreateNavMeshData(&p, &data, &size)) return fail("a navigation tile could not be made");
      if (dtStatusFailed(nav->mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return fail("a navigation tile could not be added");
      }
      ++tiles_built;
    }
  }
  if (tiles_built == 0) return fail("no surface is walkable for an agent of this size");
  if (dtStatusFailed(nav->query_->init(nav->mesh_, 4096))) return fail("the navigation query could not be set up");
  nav->filter_->setIncludeFlags(k_walk_flag);
  return nav;
}

}  // namespace engine

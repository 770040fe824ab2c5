/*
 * Turns triangle geometry into a tiled Detour navigation mesh, and writes and reads that mesh as a
 * bake file. make plans a tile grid, hashes the triangles each tile reads, and runs build_tile on
 * worker threads for the tiles it cannot copy from an earlier mesh; the calling thread then adds
 * the results in tile order. save writes the finished tiles under a key, which nav_key derives
 * from geometry and settings, and load restores the mesh when that key matches. A loaded mesh
 * needs remember_geometry before rebuilt can reuse its tiles.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Files.h"
#include "engine/core/Hash.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <span>
#include <thread>

#include "engine/content/Content.h"

namespace engine {

namespace {
// build_tile sets this on walkable polygons and create's filter asks for it. It is stored in baked
// tiles too, so a new value would make queries miss the polygons of older bakes.
constexpr unsigned short k_walk_flag = 1;

// Rounds up to a power of two by copying the top bit of v - 1 into every lower bit: 5 becomes 4,
// then 7, then 8. Stepping down first leaves 8 at 8. Zero wraps round and gives 0.
unsigned int next_pow2(unsigned int v) {
  v--;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return v + 1;
}
// The whole part of the base-2 logarithm: 8 gives 3, 9 also gives 3, and 0 gives 0.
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
  // Recast's free functions accept null, so a build may return after any step with the later parts
  // unallocated.
  ~TileParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};
}  // namespace

namespace {
// Detour refuses a query with more than 65535 nodes, so the setting is held inside that range.
int settings_nodes(const NavSettings& s) { return std::clamp(s.query_nodes, 64, 65535); }
}  // namespace

// Starts from the defaults and overrides them with the scene's settings. A setting that is absent,
// not a number, zero or negative leaves its default in place, so the divisions by cell size
// further on never see a zero from the scene.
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
  // The fraction is dropped (40.9 gives 40 cells), and a tile has at least 16 cells a side.
  s.tile_size = std::max(16, int(tile));
  // Below 90 degrees, a vertical wall cannot pass the slope test as walkable.
  s.agent_slope = std::min(s.agent_slope, 89.0f);
  return s;
}

// Appends a box with centre c, rotation q and half extents h. Bits 0, 1 and 2 of a corner's number
// choose the positive side in x, y and z, so corner 5 is (+x, -y, +z). `base` shifts the indices
// past the vertices already there, which lets many boxes share the arrays.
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
    // The table's order alone does not decide the winding. On an unrotated box the top face's
    // corners 2, 3, 7 give a downward normal, so its triangles are flipped; Recast would otherwise
    // take the top for a ceiling and leave it unwalkable.
    bool flip = dot(cross(b - a, d - a), mid - c) < 0;
    int t[6] = {f[0], f[1], f[2], f[0], f[2], f[3]};
    if (flip) std::swap(t[1], t[2]), std::swap(t[4], t[5]);
    for (int k : t) triangles.push_back(base + k);
  }
}

NavMesh::NavMesh() = default;

// The tiles go with the mesh, which took ownership of their data when they were added.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

// Slots without a tile have a null header and are skipped.
int NavMesh::polygon_count() const {
  int n = 0;
  const dtNavMesh* m = mesh_;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* t = m->getTile(i);
    if (t && t->header) n += t->header->polyCount;
  }
  return n;
}

// Finds the closest walkable polygon in a box around p. Detour reports success with a zero
// reference when the box holds none, so both are tested. On false, neither `out` nor `poly` is
// written.
bool NavMesh::nearest(Vec3 p, float reach, Vec3& out, unsigned int* poly) const {
  // Half extents, twice as far vertically: a reach of 2 searches 2 units to each side and 4 up and
  // down.
  const float ext[3] = {reach, reach * 2, reach};
  const float c[3] = {p.x, p.y, p.z};
  dtPolyRef ref = 0;
  float pt[3];
  if (dtStatusFailed(query_->findNearestPoly(c, ext, filter_.get(), &ref, pt)) || !ref) return false;
  out = {pt[0], pt[1], pt[2]};
  if (poly) *poly = ref;
  return true;
}

namespace {

// What every tile of one build shares.
struct BuildJob {
  // Borrowed, like the settings below: both must outlive the job. Worker threads read the job at
  // the same time, so it must not change once building starts.
  const NavGeometry* g;
  const NavSettings* s;
  int nv, nt;
  float bmin[3], bmax[3];
  float cs, ch;
  // Agent sizes in cells: height and climb count cells of height ch, the radius counts cells of
  // width cs.
  int walkable_height, walkable_climb, walkable_radius;
  int ts, border;
  float tile_world;
  // Tiles along x and along z; tile (tx, ty) has the index ty * tw + tx everywhere in the build.
  int tw, th;
  std::vector<float> tri_bounds;  // x/z bounds of each triangle, to hand a tile only what touches it
};

// One thread's scratch space, kept from tile to tile.
struct TileScratch {
  // Each thread has its own context, with logging and timing switched off.
  rcContext ctx{false};
  std::vector<int> tris;
  std::vector<unsigned char> areas;
};

struct TileResult {
  unsigned char* data = nullptr;  // Detour tile data (dtAlloc'd), null for an empty tile
  int size = 0;
  std::string error;
};

// The x/z box a tile's build reads triangles from: the tile grown by its
// border.
void tile_reach(const BuildJob& j, int tx, int ty, float lo[2], float hi[2]) {
  // Must agree with the bounds build_tile gives Recast, because tile_keys uses this box to decide
  // what a tile depends on. With the origin at 0, tiles 16 units wide and a border of 5 cells of
  // 0.25, tile 1 reaches from 14.75 to 33.25.
  lo[0] = j.bmin[0] + tx * j.tile_world - j.border * j.cs;
  lo[1] = j.bmin[2] + ty * j.tile_world - j.border * j.cs;
  hi[0] = j.bmin[0] + (tx + 1) * j.tile_world + j.border * j.cs;
  hi[1] = j.bmin[2] + (ty + 1) * j.tile_world + j.border * j.cs;
}

// Whether a triangle's x/z bounds (min x, min z, max x, max z) touch a box.
bool touches(const float* b, const float lo[2], const float hi[2]) {
  // Bounds that merely meet the box count as touching, so a triangle on the edge goes to the tiles
  // on both sides.
  return !(b[2] < lo[0] || b[0] > hi[0] || b[3] < lo[1] || b[1] > hi[1]);
}

// Builds the Detour data of tile (tx, ty); empty data for a tile with
// nothing walkable, an error when Recast fails.
void build_tile(const BuildJob& j, int tx, int ty, TileScratch& w, TileResult& out) {
  // Leaves out.data null, so a failed tile differs from an empty one by its error text alone.
  auto fail = [&](const char* why) { out.error = why; };
  const NavSettings& s = *j.s;
  const NavGeometry& g = *j.g;
  const float cs = j.cs, ch = j.ch;
  rcConfig cfg{};
  cfg.cs = cs;
  cfg.ch = ch;
  cfg.walkableSlopeAngle = s.agent_slope;
  cfg.walkableHeight = j.walkable_height;
  cfg.walkableClimb = j.walkable_climb;
  cfg.walkableRadius = j.walkable_radius;
  // Given in cells: 12 world units are 48 cells of 0.25.
  cfg.maxEdgeLen = int(12.0f / cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas are in cells. An isolated patch under 64 cells, which is 4 square units at a cell size
  // of 0.25, is dropped unless it reaches the tile's border, where it may go on in the next tile.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Six is the most vertices a Detour polygon can hold.
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = j.ts;
  cfg.borderSize = j.border;
  // The border is added on both sides: 64 cells with a border of 5 make 74.
  cfg.width = j.ts + j.border * 2;
  cfg.height = j.ts + j.border * 2;
  cfg.detailSampleDist = cs * 6;
  cfg.detailSampleMaxError = ch;
  // The heightfield covers the tile plus its border, so that erosion and regions near the edge see
  // the neighbour's geometry and adjoining tiles meet.
  cfg.bmin[0] = j.bmin[0] + tx * j.tile_world - j.border * cs;
  cfg.bmin[1] = j.bmin[1];
  cfg.bmin[2] = j.bmin[2] + ty * j.tile_world - j.border * cs;
  cfg.bmax[0] = j.bmin[0] + (tx + 1) * j.tile_world + j.border * cs;
  cfg.bmax[1] = j.bmax[1];
  cfg.bmax[2] = j.bmin[2] + (ty + 1) * j.tile_world + j.border * cs;

  w.tris.clear();
  float lo[2], hi[2];
  tile_reach(j, tx, ty, lo, hi);
  for (int i = 0; i < j.nt; ++i) {
    if (!touches(&j.tri_bounds[std::size_t(i) * 4], lo, hi)) continue;
    w.tris.push_back(g.triangles[i * 3]);
    w.tris.push_back(g.triangles[i * 3 + 1]);
    w.tris.push_back(g.triangles[i * 3 + 2]);
  }
  const int ntt = int(w.tris.size() / 3);
  // No triangles leave null data and no error, which callers take as an empty tile.
  if (ntt == 0) return;

  rcContext* ctx = &w.ctx;
  TileParts t;
  t.solid = rcAllocHeightfield();
  if (!t.solid || !rcCreateHeightfield(ctx, *t.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cs, ch))
    return fail("out of memory for the navigation heightfield");
  // Cleared for each tile because the marking below sets the walkable triangles and leaves the
  // others as they were.
  w.areas.assign(std::size_t(ntt), 0);
  rcMarkWalkableTriangles(ctx, cfg.walkableSlopeAngle, g.vertices.data(), j.nv, w.tris.data(), ntt, w.areas.data());
  if (!rcRasterizeTriangles(ctx, g.vertices.data(), j.nv, w.tris.data(), w.areas.data(), ntt, *t.solid,
                            cfg.walkableClimb))
    return fail("the walkable geometry could not be rasterised");
  // The order matters: this pass makes low steps walkable again, so it has to run before the ledge
  // filter or it would undo that filter's work. The last pass removes floor with too little
  // headroom.
  rcFilterLowHangingWalkableObstacles(ctx, cfg.walkableClimb, *t.solid);
  rcFilterLedgeSpans(ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid);
  rcFilterWalkableLowHeightSpans(ctx, cfg.walkableHeight, *t.solid);
  t.chf = rcAllocCompactHeightfield();
  if (!t.chf || !rcBuildCompactHeightfield(ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid, *t.chf))
    return fail("the navigation heightfield could not be compacted");
  // Pulls the area back from walls and drops by the agent's radius, so a path can treat the agent
  // as a point.
  if (!rcErodeWalkableArea(ctx, cfg.walkableRadius, *t.chf)) return fail("erosion of the walkable area failed");
  // The region step below grows its regions from this distance field, so it has to be built first.
  if (!rcBuildDistanceField(ctx, *t.chf)) return fail("the navigation distance field failed");
  if (!rcBuildRegions(ctx, *t.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return fail("the navigation regions failed");
  t.cset = rcAllocContourSet();
  if (!t.cset || !rcBuildContours(ctx, *t.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *t.cset))
    return fail("the navigation contours failed");
  // Everything was filtered or eroded away, which is an empty tile and not a failure.
  if (t.cset->nconts == 0) return;
  t.pmesh = rcAllocPolyMesh();
  if (!t.pmesh || !rcBuildPolyMesh(ctx, *t.cset, cfg.maxVertsPerPoly, *t.pmesh))
    return fail("the navigation polygons failed");
  t.dmesh = rcAllocPolyMeshDetail();
  if (!t.dmesh ||
      !rcBuildPolyMeshDetail(ctx, *t.pmesh, *t.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *t.dmesh))
    return fail("the navigation detail mesh failed");
  if (t.pmesh->npolys == 0) return;
  // Detour's filter works on these flags: a polygon left at 0 is invisible to the queries.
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
  // Detour takes these in world units, unlike the cell counts in cfg.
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
  // Allocates the block with Detour's allocator. It stays with the TileResult until the mesh
  // accepts it or make frees it.
  if (!dtCreateNavMeshData(&p, &out.data, &out.size)) return fail("a navigation tile could not be made");
}

}  // namespace

namespace {

// Lays out the tiles of geometry `g`: its bounds, the cells, the tile grid
// and each triangle's x/z bounds.
void plan(const NavGeometry& g, const NavSettings& s, BuildJob& j) {
  j.g = &g;
  j.s = &s;
  j.nv = int(g.vertices.size() / 3);
  j.nt = int(g.triangles.size() / 3);
  // Needs at least one vertex; both callers return early on empty geometry.
  rcCalcBounds(g.vertices.data(), j.nv, j.bmin, j.bmax);
  j.cs = s.effective_cell_size();
  j.ch = s.cell_height;
  // Rounded against the agent: with cells of 0.25, a height of 1.9 needs 8 cells, a climb of 0.9
  // allows 3 and a radius of 0.6 takes 3.
  j.walkable_height = int(std::ceil(s.agent_height / j.ch));
  j.walkable_climb = int(std::floor(s.agent_climb / j.ch));
  j.walkable_radius = int(std::ceil(s.agent_radius / j.cs));
  j.ts = s.tile_size;
  // The radius covers what erosion can reach across the edge, with three cells to spare: a radius
  // of 3 gives a border of 6.
  j.border = j.walkable_radius + 3;
  j.tile_world = j.ts * j.cs;
  int gw = 0, gh = 0;
  rcCalcGridSize(j.bmin, j.bmax, j.cs, &gw, &gh);
  // Rounds up so the last, partly filled tile counts: 130 cells in tiles of 64 make (130 + 63) /
  // 64 = 3.
  j.tw = (gw + j.ts - 1) / j.ts;
  j.th = (gh + j.ts - 1) / j.ts;
  j.tri_bounds.resize(std::size_t(j.nt) * 4);
  for (int i = 0; i < j.nt; ++i) {
    // Starts inside out, so the first corner sets both ends.
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &g.vertices[std::size_t(g.triangles[i * 3 + k]) * 3];
      lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
    }
    float* b = &j.tri_bounds[std::size_t(i) * 4];
    b[0] = lo[0], b[1] = lo[1], b[2] = hi[0], b[3] = hi[1];
  }
}

// A hash per tile of what its build reads: the corners of the triangles
// that touch it, in the order the build takes them. Within one tile grid,
// a tile whose hash is unchanged builds the same data.
std::vector<std::uint64_t> tile_keys(const BuildJob& j) {
  // A tile that no triangle touches keeps the bare seed, so two empty states compare equal.
  std::vector<std::uint64_t> keys(std::size_t(j.tw * j.th), k_hash_seed);
  const float reach = j.border * j.cs;
  for (int i = 0; i < j.nt; ++i) {
    const float* b = &j.tri_bounds[std::size_t(i) * 4];
    // The tiles near the triangle, each then tested as its build tests it.
    const int x0 = std::max(0, int(std::floor((b[0] - reach - j.bmin[0]) / j.tile_world)) - 1);
    // The range is widened by a tile on each side, so rounding in the division cannot leave out a
    // tile that the exact test would accept.
    const int x1 = std::min(j.tw - 1, int(std::floor((b[2] + reach - j.bmin[0]) / j.tile_world)) + 1);
    const int y0 = std::max(0, int(std::floor((b[1] - reach - j.bmin[2]) / j.tile_world)) - 1);
    const int y1 = std::min(j.th - 1, int(std::floor((b[3] + reach - j.bmin[2]) / j.tile_world)) + 1);
    // Coordinates are hashed and not vertex indices, so geometry added or removed elsewhere, which
    // renumbers the vertices, leaves this tile's key alone.
    float corners[9];
    for (int k = 0; k < 3; ++k)
      std::memcpy(&corners[k * 3], &j.g->vertices[std::size_t(j.g->triangles[i * 3 + k]) * 3], 3 * sizeof(float));
    for (int ty = y0; ty <= y1; ++ty)
      for (int tx = x0; tx <= x1; ++tx) {
        float lo[2], hi[2];
        tile_reach(j, tx, ty, lo, hi);
        if (touches(b, lo, hi)) {
          std::uint64_t& k = keys[std::size_t(ty * j.tw + tx)];
          k = hash_bytes(k, corners, sizeof corners);
        }
      }
  }
  return keys;
}

// Builds the tiles `which` (indices in the grid) on up to `threads` threads.
void build_tiles(const BuildJob& j, const std::vector<int>& which, int threads, std::vector<TileResult>& results) {
  const int count = int(which.size());
  // hardware_concurrency may answer 0 when the count is unknown, hence the floor of 1.
  int workers = threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
  // No more workers than tiles. With no tiles one worker remains, and its loop ends at once.
  workers = std::max(1, std::min(workers, count));
  // Hands each position in `which` to exactly one worker. Every tile has its own slot in
  // `results`, which must already have its full size, so the slots need no lock.
  std::atomic<int> next{0};
  auto work = [&] {
    TileScratch scratch;
    for (int n; (n = next.fetch_add(1)) < count;) {
      const int i = which[std::size_t(n)];
      build_tile(j, i % j.tw, i / j.tw, scratch, results[std::size_t(i)]);
    }
  };
  if (workers == 1) {
    work();
  } else {
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(workers - 1));
    // The calling thread works as well, so one thread fewer is started. All are joined before the
    // locals they refer to go away.
    for (int w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
  }
}

// A copy of a tile's Detour data as Detour made it: the links, which the
// mesh wrote into the data when the tile was added, cleared again.
TileResult copy_tile(const dtMeshTile& t) {
  TileResult r;
  // Detour's allocator is required, as the mesh releases the block with dtFree.
  r.data = static_cast<unsigned char*>(dtAlloc(std::size_t(t.dataSize), DT_ALLOC_PERM));
  if (!r.data) {
    r.error = "out of memory for a navigation tile";
    return r;
  }
  r.size = t.dataSize;
  std::memcpy(r.data, t.data, std::size_t(t.dataSize));
  const dtMeshHeader& h = *t.header;
  // The links follow the header, the vertices (three floats each) and the polygons, each part
  // rounded up to four bytes. This has to match the layout Detour gives a tile, or the clearing
  // would hit other data.
  const std::size_t links_at = std::size_t(dtAlign4(int(sizeof(dtMeshHeader))) + dtAlign4(int(sizeof(float)) * 3 * h.vertCount) +
                                           dtAlign4(int(sizeof(dtPoly)) * h.polyCount));
  std::memset(r.data + links_at, 0, std::size_t(dtAlign4(int(sizeof(dtLink)) * h.maxLinkCount)));
  return r;
}

// Detour data for a tile from kept bytes; no data for none.
TileResult copy_bytes(const std::vector<unsigned char>& bytes) {
  TileResult r;
  // Yields null data without an error, as build_tile does for an empty tile.
  if (bytes.empty()) return r;
  r.data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
  if (!r.data) {
    r.error = "out of memory for a navigation tile";
    return r;
  }
  r.size = int(bytes.size());
  std::memcpy(r.data, bytes.data(), bytes.size());
  return r;
}

}  // namespace

bool NavMesh::Grid::operator==(const Grid& o) const {
  // Compares bit for bit; a difference such as -0 against 0 merely costs a full build. The bounds
  // include the heights because they enter each tile's heightfield but not its key.
  return std::memcmp(bmin, o.bmin, sizeof bmin) == 0 && std::memcmp(bmax, o.bmax, sizeof bmax) == 0 && tw == o.tw &&
         th == o.th;
}

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& g, const NavSettings& s, std::string* error, int threads) {
  return make(g, s, nullptr, error, threads);
}

// Passes this mesh's own settings on purpose: tile keys do not cover the settings, so reuse holds
// only while these stay the same. When the grids match, the new mesh also takes over the spare
// tiles kept here.
std::unique_ptr<NavMesh> NavMesh::rebuilt(const NavGeometry& g, std::string* error, int threads) {
  return make(g, settings_, this, error, threads);
}

// load restores neither the grid nor the tile keys, and this computes them. It must be given the
// geometry the mesh was built from; otherwise rebuilt would match keys against tiles made from
// something else.
void NavMesh::remember_geometry(const NavGeometry& g) {
  if (g.empty()) return;
  BuildJob j;
  plan(g, settings_, j);
  std::memcpy(grid_.bmin, j.bmin, sizeof j.bmin);
  std::memcpy(grid_.bmax, j.bmax, sizeof j.bmax);
  grid_.tw = j.tw, grid_.th = j.th;
  tile_keys_ = tile_keys(j);
}

// Builds a whole mesh when `from` is null, and otherwise reuses what it can of that mesh. Every
// failure returns null with the reason in `error`, if given.
std::unique_ptr<NavMesh> NavMesh::make(const NavGeometry& g, const NavSettings& s, NavMesh* from,
                                       std::string* error, int threads) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<NavMesh> {
    if (error) *error = why;
    return nullptr;
  };
  if (g.empty()) return fail("no walkable geometry (no static solid colliders)");
  BuildJob j;
  plan(g, s, j);

  // Tile and polygon numbers share 22 bits of a 32-bit reference, and Detour needs the remaining
  // 10 for its salt. Nine tiles round up to 16, which takes 4 bits and leaves 18, or 262144
  // polygons a tile; at the cap of 14 bits a tile has 256.
  unsigned int tile_bits = std::min(ilog2(next_pow2(unsigned(j.tw * j.th))), 14u);
  unsigned int poly_bits = 22 - tile_bits;
  dtNavMeshParams params{};
  std::memcpy(params.orig, j.bmin, sizeof(j.bmin));
  params.tileWidth = j.tile_world;
  params.tileHeight = j.tile_world;
  params.maxTiles = 1 << tile_bits;
  params.maxPolys = 1 << poly_bits;
  auto nav = create(params, error);
  if (!nav) return nullptr;
  nav->settings_ = s;
  std::memcpy(nav->grid_.bmin, j.bmin, sizeof j.bmin);
  std::memcpy(nav->grid_.bmax, j.bmax, sizeof j.bmax);
  nav->grid_.tw = j.tw, nav->grid_.th = j.th;
  nav->tile_keys_ = tile_keys(j);

  // Within the same grid, a tile whose input is unchanged keeps its data,
  // one whose input is that of an earlier state takes that state's data,
  // and the rest are built. Tiles are independent: worker threads take them
  // in turn, and the main thread adds every tile to a new mesh in tile
  // order, so the mesh is the same as a whole build's, whatever was kept.
  const int tiles = j.tw * j.th;
  // Another grid moves the tile borders, so no tile of the old mesh would fit.
  const bool keep = from && from->grid_ == nav->grid_ && from->tile_keys_.size() == nav->tile_keys_.size();
  if (keep) nav->spares_ = std::move(from->spares_);
  std::vector<TileResult> results(std::size_t(std::max(tiles, 0)));
  std::vector<int> which;
  for (int i = 0; i < tiles; ++i) {
    const std::uint64_t key = nav->tile_keys_[std::size_t(i)];
    const dtMeshTile* t = keep ? from->mesh_->getTileAt(i % j.tw, i / j.tw, 0) : nullptr;
    const bool has_data = t && t->header && t->dataSize > 0;
    // An unchanged empty tile leaves its result without data and is not built again.
    if (keep && from->tile_keys_[std::size_t(i)] == key) {
      if (has_data) results[std::size_t(i)] = copy_tile(*t);
      continue;
    }
    auto& spares = nav->spares_;
    // Matches the position as well as the key, because tile data carries its own place in the
    // grid.
    auto spare = std::find_if(spares.begin(), spares.end(), [&](const SpareTile& x) { return x.index == i && x.key == key; });
    if (spare != spares.end()) {
      results[std::size_t(i)] = copy_bytes(spare->data);
      // The tile is in use again; if it changes later, its state is stored anew.
      spares.erase(spare);
    } else {
      which.push_back(i);
    }
    if (keep) {
      // The state this tile leaves, for when the geometry comes back to it.
      SpareTile old{i, from->tile_keys_[std::size_t(i)], {}};
      if (has_data) {
        TileResult c = copy_tile(*t);
        if (c.data) old.data.assign(c.data, c.data + c.size);
        dtFree(c.data);
      }
      // The front holds the oldest spare, which makes way when the list is full.
      if (spares.size() >= k_max_spares) spares.erase(spares.begin());
      spares.push_back(std::move(old));
    }
  }
  // Counts the tiles really built, leaving out copies and spares.
  nav->tiles_built_ = int(which.size());
  build_tiles(j, which, threads, results);

  std::string failure;
  int tiles_added = 0;
  for (auto& r : results) {
    // Keeps the first error in tile order. The loop still runs to the end, since the blocks not
    // handed to the mesh have to be freed here.
    if (failure.empty() && !r.error.empty()) failure = r.error;
    if (!r.data) continue;
    if (!failure.empty() || dtStatusFailed(nav->mesh_->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(r.data);
      if (failure.empty()) failure = "a navigation tile could not be added";
      continue;
    }
    ++tiles_added;
  }
  if (!failure.empty()) return fail(failure);
  if (tiles_added == 0) return fail(k_nothing_walkable);
  if (dtStatusFailed(nav->query_->init(nav->mesh_, settings_nodes(nav->settings_)))) return fail("the navigation query could not be set up");
  return nav;
}

namespace {

// The bake file: a header, the mesh parameters, then each tile's Detour
// data as Detour made it (its own header carries Detour's magic and
// version, checked when the tile is added).
constexpr char k_bake_magic[8] = {'N', 'S', 'N', 'A', 'V', 'M', 'S', 'H'};
// Goes into both the file header and nav_key. Raise it when the file layout or the way tiles are
// built changes, so that load turns older bakes away as stale.
constexpr std::uint32_t k_bake_version = 1;

// Written and read as raw memory, so the order, sizes and padding of the fields are the file
// format.
struct BakeHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t tiles;
  std::uint64_t key;
  std::uint64_t checksum;  // of the tile records, so a damaged file is refused before Detour reads it
  float orig[3];
  float tile_width, tile_height;
  std::int32_t max_tiles, max_polys;
};

std::uint64_t checksum(std::uint64_t h, const unsigned char* p, std::size_t n) { return hash_bytes(h, p, n); }
constexpr std::uint64_t k_checksum_seed = k_hash_seed;

}  // namespace

// Shared by make and load: allocates the mesh and query and sets the filter. The query is not
// ready yet; both callers initialise it after adding their tiles.
std::unique_ptr<NavMesh> NavMesh::create(const dtNavMeshParams& params, std::string* error) {
  auto nav = std::unique_ptr<NavMesh>(new NavMesh());
  nav->mesh_ = dtAllocNavMesh();
  nav->query_ = dtAllocNavMeshQuery();
  nav->filter_ = std::make_unique<dtQueryFilter>();
  nav->filter_->setIncludeFlags(k_walk_flag);
  if (!nav->mesh_ || !nav->query_ || dtStatusFailed(nav->mesh_->init(&params))) {
    if (error) *error = "the navigation mesh could not be set up";
    return nullptr;
  }
  return nav;
}

// Identifies the input of a bake: any changed byte of vertices, indices or these settings should
// give another key. A new setting that affects tile data has to be mixed in here. query_nodes is
// left out because it sizes the query and does not touch the tiles.
std::uint64_t nav_key(const NavGeometry& g, const NavSettings& s) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&](const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  mix(&k_bake_version, sizeof k_bake_version);
  mix(g.vertices.data(), g.vertices.size() * sizeof(float));
  mix(g.triangles.data(), g.triangles.size() * sizeof(int));
  const float fields[6] = {s.agent_radius, s.agent_height, s.agent_climb, s.agent_slope, s.cell_size, s.cell_height};
  mix(fields, sizeof fields);
  mix(&s.tile_size, sizeof s.tile_size);
  return h;
}

// Must count by the same test as the loop in save, because the header promises load this many
// records.
int NavMesh::tile_count() const {
  int n = 0;
  const dtNavMesh* m = mesh_;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* t = m->getTile(i);
    if (t && t->header && t->dataSize > 0) ++n;
  }
  return n;
}

// Records that the input under this key has no walkable ground, so a later load can answer with
// k_nothing_walkable instead of "missing".
bool NavMesh::save_nothing_walkable(const std::filesystem::path& file, std::uint64_t key, std::string* error) {
  if (std::string e; !make_parent_folder(file, &e)) {
    if (error) *error = e;
    return false;
  }
  // No tiles and no mesh parameters: what no mesh that can be built has.
  BakeHeader h{};
  std::memcpy(h.magic, k_bake_magic, sizeof h.magic);
  h.version = k_bake_version;
  h.key = key;
  // The checksum of no bytes, which load computes the same way to recognise this case.
  h.checksum = checksum(k_checksum_seed, nullptr, 0);
  return replace_file(file, std::string(reinterpret_cast<const char*>(&h), sizeof h), error);
}

// Gathers the whole file in memory and hands it to replace_file in one piece, with the checksum
// taken once all the tile records are in.
bool NavMesh::save(const std::filesystem::path& file, std::uint64_t key, std::string* error) const {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (std::string e; !make_parent_folder(file, &e)) return fail(e);
  const dtNavMesh* m = mesh_;
  const dtNavMeshParams* params = m->getParams();
  BakeHeader h{};
  std::memcpy(h.magic, k_bake_magic, sizeof h.magic);
  h.version = k_bake_version;
  h.tiles = std::uint32_t(tile_count());
  h.key = key;
  std::memcpy(h.orig, params->orig, sizeof h.orig);
  h.tile_width = params->tileWidth;
  h.tile_height = params->tileHeight;
  h.max_tiles = params->maxTiles;
  h.max_polys = params->maxPolys;
  // The tile records: each tile's size, then its bytes.
  std::vector<unsigned char> body;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* t = m->getTile(i);
    if (!t || !t->header || t->dataSize <= 0) continue;
    std::int32_t size = t->dataSize;
    const auto* sp = reinterpret_cast<const unsigned char*>(&size);
    body.insert(body.end(), sp, sp + sizeof size);
    body.insert(body.end(), t->data, t->data + size);
  }
  h.checksum = checksum(k_checksum_seed, body.data(), body.size());

  std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
  bytes.append(reinterpret_cast<const char*>(body.data()), body.size());
  return replace_file(file, bytes, error);
}

// Returns null with a reason the caller can tell apart: "missing", "stale", k_nothing_walkable, or
// "unreadable" with a detail. The key is compared before the checksum, so an outdated file is
// called stale even when it is also damaged.
std::unique_ptr<NavMesh> NavMesh::load(const std::filesystem::path& file, std::uint64_t key,
                                       const NavSettings& settings, std::string* why) {
  auto fail = [&](const std::string& w) -> std::unique_ptr<NavMesh> {
    if (why) *why = w;
    return nullptr;
  };
  // A regular file of a bounded size, read whole: a pipe or a device under
  // the bake's name is unreadable, never waited on.
  std::string bytes, read_why;
  if (!read_whole_file(file, bytes, k_max_bake_bytes, &read_why)) {
    std::error_code ec;
    // Looks at the name itself without following a link, so a link to nowhere is reported as
    // unreadable and not as missing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return fail("missing");
    return fail("unreadable: " + read_why);
  }
  BakeHeader h{};
  if (bytes.size() < sizeof h) return fail("unreadable: not a navigation bake");
  // Copied out because the string's buffer need not be aligned for the header.
  std::memcpy(&h, bytes.data(), sizeof h);
  if (std::memcmp(h.magic, k_bake_magic, sizeof h.magic) != 0) return fail("unreadable: not a navigation bake");
  if (h.version != k_bake_version || h.key != key) return fail("stale");
  if (h.tiles == 0 && h.max_tiles == 0 && h.max_polys == 0 && bytes.size() == sizeof h &&
      h.checksum == checksum(k_checksum_seed, nullptr, 0))
    return fail(k_nothing_walkable);
  dtNavMeshParams params{};
  std::memcpy(params.orig, h.orig, sizeof h.orig);
  params.tileWidth = h.tile_width;
  params.tileHeight = h.tile_height;
  params.maxTiles = h.max_tiles;
  params.maxPolys = h.max_polys;
  // The checksum does not cover the header, so its numbers are tested on their own before the mesh
  // is sized by them.
  if (h.max_tiles <= 0 || h.max_polys <= 0 || h.tiles > std::uint32_t(h.max_tiles))
    return fail("unreadable: bad mesh parameters");
  // The tile records are checked whole before Detour sees any.
  const std::span<const unsigned char> body(reinterpret_cast<const unsigned char*>(bytes.data()) + sizeof h,
                                            bytes.size() - sizeof h);
  if (checksum(k_checksum_seed, body.data(), body.size()) != h.checksum) return fail("unreadable: damaged");
  std::string error;
  auto nav = create(params, &error);
  if (!nav) return fail("unreadable: " + error);
  // The file does not store the settings; the matching key ties the caller's to those of the bake.
  nav->settings_ = settings;
  std::size_t at = 0;
  for (std::uint32_t i = 0; i < h.tiles; ++i) {
    std::int32_t size = 0;
    // `at` never passes the end of the body, so the subtraction cannot wrap. Comparing what is
    // left, instead of adding to `at`, keeps a huge size from overflowing.
    if (body.size() - at < sizeof size) return fail("unreadable: truncated");
    std::memcpy(&size, body.data() + at, sizeof size);
    at += sizeof size;
    if (size <= 0 || std::size_t(size) > body.size() - at) return fail("unreadable: truncated");
    auto* data = static_cast<unsigned char*>(dtAlloc(std::size_t(size), DT_ALLOC_PERM));
    if (!data) return fail("unreadable: out of memory");
    std::memcpy(data, body.data() + at, std::size_t(size));
    at += std::size_t(size);
    if (dtStatusFailed(nav->mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      // A refused block still belongs to the caller; an accepted one is freed by the mesh.
      dtFree(data);
      return fail("unreadable: a tile was refused");
    }
  }
  // Bytes left over mean that the tile count and the records disagree.
  if (at != body.size()) return fail("unreadable: trailing bytes");
  if (dtStatusFailed(nav->query_->init(nav->mesh_, settings_nodes(nav->settings_)))) return fail("unreadable: the query could not be set up");
  return nav;
}

}  // namespace engine

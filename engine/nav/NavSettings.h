#pragma once
// How the navigation mesh of a scene is built. The agent size comes from
// the scene's settings:
//   settings: {nav_agent_radius: 0.5, nav_agent_height: 2, nav_agent_climb: 0.4,
//              nav_agent_slope: 45, nav_cell_size: 0.3, nav_cell_height: 0.2, nav_tile_size: 64}
namespace engine {

struct SceneDesc;

struct NavSettings {
  float agent_radius = 0.5f;
  float agent_height = 2.0f;
  float agent_climb = 0.4f;   // highest ledge an agent steps up
  float agent_slope = 45.0f;  // steepest walkable slope, degrees
  float cell_size = 0.0f;     // 0: 0.6 of the agent radius (0.3 for the default agent)
  float cell_height = 0.2f;
  int tile_size = 64;         // cells per tile side
  // Nodes of the path search (not part of the mesh: a bake does not depend
  // on it). A search that runs out of them ends in a partial path.
  int query_nodes = 4096;

  // The defaults above with the scene's nav_* settings applied.
  static NavSettings from_scene(const SceneDesc* scene);
  bool operator==(const NavSettings&) const = default;
  float effective_cell_size() const { return cell_size > 0 ? cell_size : agent_radius * 0.6f; }
};

}  // namespace engine

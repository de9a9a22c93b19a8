#pragma once
// A tiled navigation mesh baked with Recast from a triangle soup, queried with Detour.
//
// Input: walkable triangles in world space (faces pointing up within the slope limit become
// walkable ground; steeper ones block) and blocked areas: upright prisms over a convex outline
// whose ground is cut out of the mesh (a pond's grid, a house). The ground next to a blocked
// area or a ledge is shrunk by the agent radius, so an agent's centre on the mesh keeps its
// body clear of it.
//
// The mesh is cut into square tiles over the geometry's bounds, so a change in one place (a
// pond grows) rebuilds only the tiles it touches (`RebuildTiles`); agents on a rebuilt tile
// find their way again on the next crowd update. Deterministic and single-threaded.
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct Matrix4x4;

struct NavMeshBuildSettings {
    float agentRadius = 0.35f; // metres kept clear of walls and blocked areas
    float agentHeight = 1.8f;  // clearance needed under an overhang
    float agentClimb = 0.4f;   // highest step
    float agentSlope = 45.f;   // steepest walkable slope, degrees
    float cellSize = 0.2f;     // horizontal voxel size
    float cellHeight = 0.1f;   // vertical voxel size
    int tileSize = 64;         // tile edge in cells
};

// A blocked area: an upright prism over a convex outline (x and z of `outline`, any winding)
// from `minY` to `maxY`.
struct NavBlockArea {
    std::vector<Vector3> outline;
    float minY = 0.f;
    float maxY = 0.f;
};

// What a bake reads.
struct NavMeshGeometry {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices per triangle, facing Cross(b - a, c - a)
    std::vector<NavBlockArea> blocks;

    // Adds a mesh taken into world space by `localToWorld` (a mirroring matrix keeps faces up).
    void AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld);
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    // A box of `size` round `center` in the local space of `localToWorld`, as a blocked area.
    void AddBlockBox(Vector3 center, Vector3 size, const Matrix4x4& localToWorld);
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    Bounds bounds() const;
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Bakes every tile of the geometry. False (and an empty mesh) when nothing is walkable or a
    // step of the bake fails (logged).
    bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
    // Rebuilds the tiles that `area` touches from new geometry (same tile grid as the last
    // Build; parts of `area` outside it are ignored). A tile whose triangles and blocked areas are
    // the ones it was last baked from is kept as it is. The number of tiles rebuilt.
    int RebuildTiles(const NavMeshGeometry& geometry, const Bounds& area);
    void Clear();

    bool empty() const { return polygonCount() == 0; }
    int tileCount() const;    // tiles holding polygons
    int polygonCount() const; // over every tile
    int tilesWide() const { return tilesX_; }
    int tilesDeep() const { return tilesZ_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    // The box the tile grid covers.
    const Bounds& gridBounds() const { return grid_; }

    // The nearest point of the mesh within `halfExtents` of `point`; false when none.
    bool SamplePosition(Vector3 point, Vector3 halfExtents, Vector3& hit, uint32_t* polygon = nullptr) const;
    // The nearest point of the mesh at any distance (searching outwards); false only for an
    // empty mesh.
    bool ClosestPoint(Vector3 point, Vector3& hit, uint32_t* polygon = nullptr) const;
    // Corner points of the shortest path from `from` to `to` (both moved onto the mesh);
    // empty when either end has no mesh near it. The last point is the nearest reachable one.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;
    static float PathLength(const std::vector<Vector3>& corners);

    // For the crowd.
    dtNavMesh* detour() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const;

private:
    // `keepIfSame`: leave the tile when its input is the one it was baked from (`kept` then true).
    bool buildTile(const NavMeshGeometry& geometry, int tx, int tz, bool keepIfSame = false,
                   bool* kept = nullptr);

    NavMeshBuildSettings settings_;
    Bounds grid_;
    int tilesX_ = 0, tilesZ_ = 0;
    std::vector<uint64_t> tileInput_; // per tile, a digest of what it was last baked from
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
};

} // namespace engine

/*
 * Bakes walkable triangles into a tiled Detour navigation mesh through Recast, then answers
 * nearest-point and path queries on it. A NavMeshGeometry gathers triangles and blocked areas in
 * world space. Build fixes the tile grid, allocates the mesh and its query, and runs buildTile for
 * each cell; RebuildTiles later runs the same step for the cells near a changed area, within that
 * same grid. A digest stored per tile lets a rebuild skip tiles whose input did not change.
 * FindPath snaps both ends with ClosestPoint, which repeats SamplePosition with a growing box.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/core/Matrix4x4.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// buildTile gives this bit to walkable polygons and the filter asks for it, so a polygon without
// it is invisible to every query.
constexpr unsigned short WalkFlag = 1;
// Caps both the polygons in a path and the corners returned by FindPath.
constexpr int MaxPathPolys = 512;
// Size of the query's search node pool. A search that uses it up ends with a partial path.
constexpr int QueryNodes = 4096;

// Recast objects have their own free functions. With these as deleters, each early return in
// buildTile releases what was allocated so far.
template <class T, void (*Free)(T*)> struct Freer {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Smallest power of two not below v: 5 gives 8, and 0 or 1 gives 1.
unsigned int nextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}
// Position of the highest set bit: 8 gives 3, and 1 gives 0.
unsigned int log2Floor(unsigned int v) {
    unsigned int r = 0;
    while (v >>= 1)
        ++r;
    return r;
}

// Convex hull of points on the x-z plane (Andrew's monotone chain), counter-clockwise.
std::vector<Vector3> hullXZ(std::vector<Vector3> pts) {
    // The chain passes below rely on this order; ties in x are broken by z.
    std::sort(pts.begin(), pts.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    if (pts.size() < 3) return pts;
    // Positive when b lies to the left of the line from o to a, with x to the right and z up.
    auto cross = [](Vector3 o, Vector3 a, Vector3 b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> h(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Drops the last point while it makes no left turn. The small tolerance also removes
        // duplicates and points in the middle of a straight edge.
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 1e-7f)
            --k;
        h[k++] = pts[i];
    }
    // The way back adds the other side of the hull. The limit t stops it from popping points of
    // the first side.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 1e-7f)
            --k;
        h[k++] = pts[i - 1];
    }
    // The second pass ends on the starting point again, so that last entry is cut. Points all on
    // one line leave just two.
    h.resize(k - 1);
    return h;
}

// Compares x and z and ignores height. Boxes that merely touch count as overlapping.
bool overlapsXZ(const float* amin, const float* amax, const float* bmin, const float* bmax) {
    return amin[0] <= bmax[0] && amax[0] >= bmin[0] && amin[2] <= bmax[2] && amax[2] >= bmin[2];
}

void toFloats(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 fromFloats(const float* f) {
    return {f[0], f[1], f[2]};
}

} // namespace

// ---------------------------------------------------------------- geometry

void NavMeshGeometry::AddMesh(const Mesh& mesh, const Matrix4x4& m) {
    // A mesh's indices start at 0, so they are shifted by the vertices already stored: with 12
    // floats present, base is 4 and triangle 0, 1, 2 becomes 4, 5, 6.
    const int base = static_cast<int>(vertices.size() / 3);
    for (Vector3 v : mesh.vertices()) {
        Vector3 w = m.MultiplyPoint3x4(v);
        vertices.insert(vertices.end(), {w.x, w.y, w.z});
    }
    const bool mirrored = m.Determinant3x3() < 0;
    const auto& tris = mesh.triangles();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        int a = base + static_cast<int>(tris[i]);
        int b = base + static_cast<int>(tris[i + 1]);
        int c = base + static_cast<int>(tris[i + 2]);
        // A mirroring matrix reverses the winding, which would turn floors face down. Recast
        // judges walkability by the triangle's normal, so the swap restores the direction.
        if (mirrored) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
}

// The order of the corners decides which way the triangle faces, and so whether it can be walked
// on. Vertices are not shared with earlier triangles.
void NavMeshGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    const int base = static_cast<int>(vertices.size() / 3);
    for (Vector3 v : {a, b, c})
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

// Stores a box as a convex outline on the x-z plane plus a height range. A tilted box therefore
// blocks the whole upright prism around it, which is more than its own volume.
void NavMeshGeometry::AddBlockBox(Vector3 center, Vector3 size, const Matrix4x4& m) {
    NavBlockArea area;
    std::vector<Vector3> corners;
    area.minY = INFINITY;
    area.maxY = -INFINITY;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on each axis: i = 5 is +x, -y, +z.
        Vector3 local = center + Vector3{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                                         (i & 4 ? 0.5f : -0.5f) * size.z};
        Vector3 w = m.MultiplyPoint3x4(local);
        corners.push_back(w);
        area.minY = std::min(area.minY, w.y);
        area.maxY = std::max(area.maxY, w.y);
    }
    area.outline = hullXZ(std::move(corners));
    // A box that projects to a line or a point has no area to block and is dropped.
    if (area.outline.size() >= 3) blocks.push_back(std::move(area));
}

Bounds NavMeshGeometry::bounds() const {
    Bounds b;
    if (vertices.empty()) return b;
    // Starts from the first vertex and not from zero, so the origin is not pulled into the box.
    Vector3 lo{vertices[0], vertices[1], vertices[2]}, hi = lo;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        lo = {std::min(lo.x, vertices[i]), std::min(lo.y, vertices[i + 1]), std::min(lo.z, vertices[i + 2])};
        hi = {std::max(hi.x, vertices[i]), std::max(hi.y, vertices[i + 1]), std::max(hi.z, vertices[i + 2])};
    }
    b.SetMinMax(lo, hi);
    return b;
}

// ---------------------------------------------------------------- mesh

NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(WalkFlag);
    filter_->setExcludeFlags(0);
}

NavMesh::~NavMesh() {
    Clear();
}

void NavMesh::Clear() {
    // The query refers to the mesh, so it is freed first. Both pointers are then nulled, which
    // makes a second Clear harmless.
    if (query_) dtFreeNavMeshQuery(query_);
    if (mesh_) dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
    tilesX_ = tilesZ_ = 0;
    tileInput_.clear();
    grid_ = {};
}

const dtQueryFilter& NavMesh::filter() const {
    return *filter_;
}

bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    Clear();
    settings_ = settings;
    if (geometry.triangleCount() == 0) {
        Log::Warning("Navigation: nothing walkable to bake");
        return false;
    }
    Bounds b = geometry.bounds();
    const float tileWorld = settings_.tileSize * settings_.cellSize;
    Vector3 lo = b.min(), hi = b.max();
    // Leaves room below the lowest ground and headroom above the highest, since the heightfield
    // clips what lies outside its bounds.
    lo.y -= 1.f;
    hi.y += settings_.agentHeight;
    // At least one tile, even for geometry without width. With tiles 12 units wide, ground 30
    // units wide gives ceil(2.5) = 3.
    tilesX_ = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
    tilesZ_ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));
    // Stretches the grid to whole tiles, 36 units in that example, so the bounds agree with the
    // tile counts when RebuildTiles maps positions to cells.
    hi.x = lo.x + tilesX_ * tileWorld;
    hi.z = lo.z + tilesZ_ * tileWorld;
    grid_.SetMinMax(lo, hi);

    // A 32-bit Detour reference holds tile, polygon and salt bits. Tile and polygon share 22,
    // leaving the 10 salt bits that init demands. A grid of 5 by 3 has 15 tiles, rounded up to 16,
    // so 4 tile bits and 18 polygon bits.
    const unsigned int tileBits =
        std::min(14u, log2Floor(nextPow2(static_cast<unsigned>(tilesX_ * tilesZ_))));
    const unsigned int polyBits = 22 - tileBits;
    dtNavMeshParams params{};
    toFloats(lo, params.orig);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    if (!mesh_ || !query_ || dtStatusFailed(mesh_->init(&params)) ||
        dtStatusFailed(query_->init(mesh_, QueryNodes))) {
        Log::Error("Navigation: could not set up the navigation mesh");
        Clear();
        return false;
    }
    for (int z = 0; z < tilesZ_; ++z)
        for (int x = 0; x < tilesX_; ++x)
            buildTile(geometry, x, z);
    // One failed or empty tile does not fail the build; a mesh with no polygon at all does.
    return polygonCount() > 0;
}

// Needs the complete current geometry and not just the changed part, because each affected tile is
// baked again from all triangles that reach it. Returns how many tiles were not skipped as
// unchanged, including those that ended up empty.
int NavMesh::RebuildTiles(const NavMeshGeometry& geometry, const Bounds& area) {
    if (!mesh_) return 0;
    const float tileWorld = settings_.tileSize * settings_.cellSize;
    // Tiles hold ground up to their border (the agent radius and a margin) beyond their edge.
    const float reach = (std::ceil(settings_.agentRadius / settings_.cellSize) + 3) * settings_.cellSize;
    auto cell = [&](float v, float origin, int count) {
        return Mathf::Clamp(static_cast<int>(std::floor((v - origin) / tileWorld)), 0, count - 1);
    };
    Vector3 lo = area.min() - Vector3{reach, 0, reach}, hi = area.max() + Vector3{reach, 0, reach};
    // Has to come before the clamping in cell, which would otherwise map an area outside the grid
    // to an edge tile.
    if (hi.x < grid_.min().x || lo.x > grid_.max().x || hi.z < grid_.min().z || lo.z > grid_.max().z)
        return 0;
    int x0 = cell(lo.x, grid_.min().x, tilesX_), x1 = cell(hi.x, grid_.min().x, tilesX_);
    int z0 = cell(lo.z, grid_.min().z, tilesZ_), z1 = cell(hi.z, grid_.min().z, tilesZ_);
    int count = 0;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            bool kept = false;
            buildTile(geometry, x, z, true, &kept);
            count += kept ? 0 : 1;
        }
    return count;
}

// Replaces one tile and returns whether the mesh holds a tile there afterwards. kept is written
// only when the old tile is reused, so the caller must start it at false.
bool NavMesh::buildTile(const NavMeshGeometry& geo, int tx, int tz, bool keepIfSame, bool* kept) {
    const NavMeshBuildSettings& s = settings_;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius are rounded up and climb down, so the agent never gets more freedom than
    // asked. With cells 0.3 high, height 2 becomes 7 cells and climb 0.4 becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // The extra cells let erosion and region building see the ground next to the tile, so that
    // neighbouring tiles line up. A tileSize of 48 with a border of 6 gives a field 60 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const float tileWorld = s.tileSize * s.cellSize;
    const Vector3 gmin = grid_.min(), gmax = grid_.max();
    cfg.bmin[0] = gmin.x + tx * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[1] = gmin.y;
    cfg.bmin[2] = gmin.z + tz * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = gmin.x + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[1] = gmax.y;
    cfg.bmax[2] = gmin.z + (tz + 1) * tileWorld + cfg.borderSize * cfg.cs;

    // The triangles that reach into this tile (with its border).
    std::vector<int> tris;
    const float* v = geo.vertices.data();
    for (std::size_t i = 0; i + 2 < geo.triangles.size(); i += 3) {
        float tmin[3] = {INFINITY, INFINITY, INFINITY}, tmax[3] = {-INFINITY, -INFINITY, -INFINITY};
        for (int k = 0; k < 3; ++k) {
            const float* p = v + geo.triangles[i + k] * 3;
            for (int a = 0; a < 3; ++a) {
                tmin[a] = std::min(tmin[a], p[a]);
                tmax[a] = std::max(tmax[a], p[a]);
            }
        }
        if (overlapsXZ(tmin, tmax, cfg.bmin, cfg.bmax))
            tris.insert(tris.end(), {geo.triangles[i], geo.triangles[i + 1], geo.triangles[i + 2]});
    }
    // What the tile is baked from, in the order it is read: its triangles' corners and the
    // blocked areas reaching into it.
    uint64_t digest = 0xcbf29ce484222325ull;
    auto mix = [&digest](float f) {
        uint32_t bits;
        // Hashes the exact bit pattern, so any change in a coordinate counts, however small.
        std::memcpy(&bits, &f, sizeof bits);
        digest = (digest ^ bits) * 0x100000001b3ull;
    };
    // Mixes positions and not indices, so renumbering the vertices alone does not force a new
    // bake.
    for (int i : tris)
        for (int a = 0; a < 3; ++a)
            mix(v[i * 3 + a]);
    std::vector<const NavBlockArea*> blocks;
    for (const NavBlockArea& block : geo.blocks) {
        float bmin[3] = {INFINITY, block.minY, INFINITY}, bmax[3] = {-INFINITY, block.maxY, -INFINITY};
        for (Vector3 p : block.outline) {
            bmin[0] = std::min(bmin[0], p.x);
            bmin[2] = std::min(bmin[2], p.z);
            bmax[0] = std::max(bmax[0], p.x);
            bmax[2] = std::max(bmax[2], p.z);
        }
        if (!overlapsXZ(bmin, bmax, cfg.bmin, cfg.bmax)) continue;
        // Points into geo.blocks, which stays unchanged during this call.
        blocks.push_back(&block);
        mix(block.minY);
        mix(block.maxY);
        for (Vector3 p : block.outline) {
            mix(p.x);
            mix(p.z);
        }
    }
    // Tiles are numbered row by row: with 5 tiles along x, tile (2, 3) has slot 17.
    const std::size_t slot =
        static_cast<std::size_t>(tz) * static_cast<std::size_t>(tilesX_) + static_cast<std::size_t>(tx);
    // Clear empties this list, so the first tile of a build sizes it again. Zero marks a slot with
    // no recorded input.
    if (tileInput_.size() != static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesZ_))
        tileInput_.assign(static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesZ_), 0);
    const dtTileRef old = mesh_->getTileRefAt(tx, tz, 0);
    // A digest that happens to be 0 looks like an empty slot, so such a tile is baked again each
    // time.
    if (keepIfSame && tileInput_[slot] == digest && digest != 0) {
        if (kept) *kept = true;
        // A tile that is known to hold nothing is also kept, and reported as false.
        return old != 0;
    }
    // The old tile must go before the new one is added, because Detour refuses a second tile at
    // the same place and layer.
    if (old) mesh_->removeTile(old, nullptr, nullptr);
    tileInput_[slot] = digest;
    if (tris.empty()) return false;
    const int nt = static_cast<int>(tris.size() / 3);
    // Counts all vertices of the geometry, since the chosen triangles still index the full array.
    const int nv = static_cast<int>(geo.vertices.size() / 3);

    // False turns off Recast's own logging and timers.
    rcContext ctx(false);
    HeightfieldPtr hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Log::Error("Navigation: out of memory for a tile's heightfield");
        return false;
    }
    // Zero is the unwalkable area. The marking step changes only triangles that are flat enough
    // for the slope limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, v, nv, tris.data(), areas.data(), nt, *hf, cfg.walkableClimb))
        return false;
    // This first filter can make spans walkable again, such as low steps. The next two only take
    // walkability away, so restored spans still have to pass the ledge and headroom tests.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return false;
    // The compact field has its own copy of what is needed, so the large heightfield is released
    // before the remaining steps.
    hf.reset();
    // Blocked areas are cut out before the erosion, so the agent radius is kept clear of them too.
    const float margin = s.agentClimb + cfg.ch;
    for (const NavBlockArea* b : blocks) {
        const NavBlockArea& block = *b;
        std::vector<float> outline;
        for (Vector3 p : block.outline)
            outline.insert(outline.end(), {p.x, block.minY, p.z});
        // Recast expects a convex outline here, which hullXZ provides.
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(block.outline.size()),
                             block.minY - margin, block.maxY, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    // rcBuildRegions grows its regions from this distance field, so it has to be built first.
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    ContoursPtr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return false;
    if (cset->nconts == 0) return false;
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return false;
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    // dtCreateNavMeshData rejects an input without polygons. Leaving here treats that as an empty
    // tile and not as an error to log.
    if (pmesh->npolys == 0) return false;
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? WalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tx;
    // Detour calls the second grid axis y; here it is the row along z.
    params.tileY = tz;
    params.tileLayer = 0;
    // The bounds come from the polygon mesh and not from cfg, because Recast has already taken the
    // border off them.
    std::memcpy(params.bmin, pmesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, pmesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("Navigation: could not make tile data");
        return false;
    }
    // With DT_TILE_FREE_DATA the mesh owns the data once addTile succeeds and frees it with the
    // tile. After a failure it still belongs to this function, hence the dtFree.
    if (dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Log::Error("Navigation: could not add a tile");
        return false;
    }
    return true;
}

int NavMesh::tileCount() const {
    if (!mesh_) return 0;
    // Goes through a const pointer because Detour's non-const getTile is private.
    const dtNavMesh* m = mesh_;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        // The mesh has a slot for each possible tile; unused slots have no header.
        if (t && t->header && t->header->polyCount > 0) ++n;
    }
    return n;
}

int NavMesh::polygonCount() const {
    if (!mesh_) return 0;
    const dtNavMesh* m = mesh_;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (t && t->header) n += t->header->polyCount;
    }
    return n;
}

// Searches the box of halfExtents around the point. On false, hit and polygon keep their old
// values.
bool NavMesh::SamplePosition(Vector3 point, Vector3 halfExtents, Vector3& hit, uint32_t* polygon) const {
    if (!query_) return false;
    float c[3], e[3], out[3];
    toFloats(point, c);
    toFloats(halfExtents, e);
    dtPolyRef ref = 0;
    // Detour reports success even when the box holds no polygon, so the reference has to be
    // checked as well.
    if (dtStatusFailed(query_->findNearestPoly(c, e, filter_.get(), &ref, out)) || !ref) return false;
    hit = fromFloats(out);
    if (polygon) *polygon = ref;
    return true;
}

bool NavMesh::ClosestPoint(Vector3 point, Vector3& hit, uint32_t* polygon) const {
    if (empty()) return false;
    // Outwards from a small box until the box covers the whole grid from where the point is.
    const Vector3 far =
        Vector3{std::max(std::fabs(point.x - grid_.min().x), std::fabs(point.x - grid_.max().x)),
                std::max(std::fabs(point.y - grid_.min().y), std::fabs(point.y - grid_.max().y)),
                std::max(std::fabs(point.z - grid_.min().z), std::fabs(point.z - grid_.max().z))};
    Vector3 e{1.f, 2.f, 1.f};
    for (;;) {
        if (SamplePosition(point, e, hit, polygon)) return true;
        // Tested after the sample, so a box that covers the grid is still tried once. With far at
        // (5, 1, 3), the x half sizes tried are 1, 2, 4 and 8.
        if (e.x >= far.x && e.y >= far.y && e.z >= far.z) return false;
        e = e * 2.f;
    }
}

// Returns the corners from the mesh point nearest from to the one nearest to, or an empty list
// when either end cannot be placed or the search fails.
std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) const {
    std::vector<Vector3> out;
    Vector3 a, b;
    uint32_t ra = 0, rb = 0;
    if (!ClosestPoint(from, a, &ra) || !ClosestPoint(to, b, &rb)) return out;
    float fa[3], fb[3];
    toFloats(a, fa);
    toFloats(b, fb);
    dtPolyRef path[MaxPathPolys];
    int n = 0;
    if (dtStatusFailed(query_->findPath(ra, rb, fa, fb, filter_.get(), path, &n, MaxPathPolys)) || n == 0)
        return out;
    // A partial path ends on the polygon nearest the goal.
    if (path[n - 1] != rb) query_->closestPointOnPoly(path[n - 1], fb, fb, nullptr);
    float corners[MaxPathPolys * 3];
    int nc = 0;
    // Reduces the chain of polygons to the start, the points where the path turns, and the end.
    query_->findStraightPath(fa, fb, path, n, corners, nullptr, nullptr, &nc, MaxPathPolys);
    for (int i = 0; i < nc; ++i)
        out.push_back(fromFloats(corners + i * 3));
    return out;
}

// Fewer than two corners give 0, so a failed path has to be recognised by its empty list. Corners
// (0, 0, 0), (3, 0, 0), (3, 0, 4) give 3 + 4 = 7.
float NavMesh::PathLength(const std::vector<Vector3>& corners) {
    float d = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        d += Vector3::Distance(corners[i - 1], corners[i]);
    return d;
}

} // namespace engine

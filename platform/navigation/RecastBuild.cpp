/*
 * Turns the collected triangles and solid boxes into one byte blob: a header, then the Detour data
 * of each tile that has polygons. RecastBuild checks the input, fixes the grid and marks walkable
 * triangles once; worker threads then run BuildTile on separate tiles, which calls FillVolume for
 * the boxes. The workers share the geometry, areas and configuration read-only and write only to
 * their own tile's slots, apart from a few atomics. The blob is put together after all of them
 * have joined, in tile order, so thread timing does not change its layout.
 */
#include "platform/navigation/RecastBuild.h"

#include <thread>

#include "platform/navigation/NavMeshBlob.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace eng {

namespace {

// Cells along a tile's side; tiles are built in parallel and a moving agent's queries stay
// within a few of them.
constexpr int kTileCells = 128;
constexpr int kMaxThreads = 8;

// The free function is part of the type, so the pointer carries no extra state and each early
// return in BuildTile releases what Recast allocated.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Fills a solid box into the height field, column by column: the part of the vertical line
// through each cell centre that lies inside the box becomes one span, walkable on top when
// the face it leaves through is flat enough.
void FillVolume(rcContext& ctx, rcHeightfield& hf, const NavVolume& v, float cosSlope, int flagMergeThr) {
    // The box is axis-aligned only in its own space. Its eight corners are taken to the world to
    // bound the columns worth testing; the bits of `i` pick min or max per axis, so i = 5 is max
    // x, min y, max z.
    const Matrix4 toWorld = glm::inverse(v.worldToLocal);
    Vector3 lo{1e30f}, hi{-1e30f};
    for (int i = 0; i < 8; ++i) {
        Vector3 c{i & 1 ? v.max.x : v.min.x, i & 2 ? v.max.y : v.min.y, i & 4 ? v.max.z : v.min.z};
        Vector3 w = Vector3(toWorld * Vector4(c, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    // Clamped to the grid, so a box wholly outside gives an empty range. A rotated box fills only
    // part of these bounds; the columns it misses are dropped by the `inside` test.
    const int x0 = std::max(0, int(std::floor((lo.x - hf.bmin[0]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, int(std::floor((hi.x - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, int(std::floor((lo.z - hf.bmin[2]) / hf.cs)));
    const int z1 = std::min(hf.height - 1, int(std::floor((hi.z - hf.bmin[2]) / hf.cs)));
    // World up seen from the box, with w = 0 so that translation stays out. It is not normalised
    // on purpose: together with an origin at world height 0, this makes every `t` below a world
    // height.
    const Vector3 d = Vector3(v.worldToLocal * Vector4(0, 1, 0, 0));
    const glm::mat3 normalToWorld = glm::transpose(glm::mat3(v.worldToLocal));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const float wx = hf.bmin[0] + (x + 0.5f) * hf.cs, wz = hf.bmin[2] + (z + 0.5f) * hf.cs;
            const Vector3 o = Vector3(v.worldToLocal * Vector4(wx, 0, wz, 1));
            float tmin = -1e30f, tmax = 1e30f;
            int exitAxis = 1;
            float exitSign = 1.0f;
            bool inside = true;
            // Narrows the line to the stretch between each pair of faces. For a box with local y
            // from -0.5 to 0.5, scaled by 2 and centred at height 1, o.y is -0.5 and d.y is 0.5,
            // which gives t from 0 to 2: the box's bottom and top in the world.
            for (int k = 0; k < 3 && inside; ++k) {
                // The line runs along these two faces and never crosses them, so it is either
                // between them for its whole length or misses the box. Dividing by d[k] here would
                // give infinities or NaN.
                if (std::abs(d[k]) < 1e-9f) {
                    inside = o[k] >= v.min[k] && o[k] <= v.max[k];
                    continue;
                }
                float t0 = (v.min[k] - o[k]) / d[k], t1 = (v.max[k] - o[k]) / d[k];
                // An upward line leaves through the max face when it climbs along this axis and
                // through the min face otherwise. The nearest exit over the three axes is the top
                // surface of this column.
                float sign = d[k] > 0 ? 1.0f : -1.0f;
                if (t0 > t1) std::swap(t0, t1);
                tmin = std::max(tmin, t0);
                if (t1 < tmax) {
                    tmax = t1;
                    exitAxis = k;
                    exitSign = sign;
                }
                inside = tmin <= tmax;
            }
            if (!inside || tmax < hf.bmin[1] || tmin > hf.bmax[1]) continue;
            Vector3 n{0.0f};
            n[exitAxis] = exitSign;
            // Normals go to the world by the transposed inverse of the box's transform, which
            // keeps them perpendicular to the face under uneven scale.
            n = glm::normalize(normalToWorld * n);
            // Rounded outwards, so a slab thinner than a cell still takes one. With ch = 0.2 and
            // the field's floor at 0, a stretch from 0.25 to 0.95 gives smin 1 and smax 5.
            const int smin = std::clamp(int(std::floor((tmin - hf.bmin[1]) / hf.ch)), 0, RC_SPAN_MAX_HEIGHT);
            const int smax = std::clamp(int(std::ceil((tmax - hf.bmin[1]) / hf.ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
            rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      n.y >= cosSlope ? RC_WALKABLE_AREA : RC_NULL_AREA, flagMergeThr);
        }
}

// One tile of the mesh: the Recast pipeline on the part of the geometry that overlaps the
// tile and its border. An empty tile (nothing walkable) gives no data and is not an error.
bool BuildTile(const NavGeometry& g, const std::vector<unsigned char>& areas, const rcConfig& base, int tx, int tz,
               float cosSlope, std::vector<unsigned char>& out, std::string& error) {
    out.clear();
    // A context for each tile, with logging and timers off, so threads share none.
    rcContext ctx(false);
    rcConfig cfg = base;
    // The tile's own square grown by the border on each side; height bounds stay those of the
    // whole mesh. With the default settings a tile is 38.4 wide and the border 5 cells or 1.5, so
    // tile 1 samples x from 36.9 to 78.3 past the origin, in 138 cells. Neighbours thus see the
    // same geometry along their common edge.
    const float tileWorld = cfg.tileSize * cfg.cs;
    cfg.bmin[0] = base.bmin[0] + tx * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[2] = base.bmin[2] + tz * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = base.bmin[0] + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[2] = base.bmin[2] + (tz + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return false;
    }
    const int ntris = static_cast<int>(g.triangles.size() / 3);
    for (int t = 0; t < ntris; ++t) {
        const float* v[3] = {&g.vertices[3 * g.triangles[3 * t]], &g.vertices[3 * g.triangles[3 * t + 1]],
                             &g.vertices[3 * g.triangles[3 * t + 2]]};
        const float minX = std::min({v[0][0], v[1][0], v[2][0]}), maxX = std::max({v[0][0], v[1][0], v[2][0]});
        const float minZ = std::min({v[0][2], v[1][2], v[2][2]}), maxZ = std::max({v[0][2], v[1][2], v[2][2]});
        if (maxX < cfg.bmin[0] || minX > cfg.bmax[0] || maxZ < cfg.bmin[2] || minZ > cfg.bmax[2]) continue;
        if (!rcRasterizeTriangle(&ctx, v[0], v[1], v[2], areas[t], *solid, cfg.walkableClimb)) {
            error = "rasterising failed";
            return false;
        }
    }
    // Boxes go in as solids after the triangles, so the ground inside one is buried and cannot
    // become a walkable floor.
    for (const NavVolume& vol : g.volumes) FillVolume(ctx, *solid, vol, cosSlope, cfg.walkableClimb);
    // This first filter can make spans walkable; the next two only take that away. They must run
    // after it to have the last word on ledges and low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "compacting the height field failed";
        return false;
    }
    // The compact field holds its own copy of what later steps need, so the larger memory can go
    // now.
    solid.reset();
    if (chf->spanCount == 0) return true;
    // Erosion comes first because the distance field and the regions are made from the walkable
    // area it leaves. It pulls that area back by the agent's radius, so that a path for the
    // agent's centre keeps its body clear of walls.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building regions failed";
        return false;
    }
    Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "building contours failed";
        return false;
    }
    if (cset->nconts == 0) return true;
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "building polygons failed";
        return false;
    }
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "building the detail mesh failed";
        return false;
    }
    if (pmesh->npolys == 0) return true;
    // Vertex indices are 16 bits and 0xffff marks an unused polygon corner, so it cannot also be a
    // vertex.
    if (pmesh->nverts >= 0xffff) {
        error = "too many vertices in a navigation tile";
        return false;
    }
    // Detour's default query filter passes only polygons with some flag set; without this the mesh
    // would load but no query would find a polygon.
    for (int i = 0; i < pmesh->npolys; ++i)
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = 1;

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
    // Back from cells to world units, so Detour gets the rounded values the mesh was really built
    // with: a climb of 0.5 at ch = 0.2 became 2 cells and is given as 0.4.
    params.walkableHeight = cfg.walkableHeight * cfg.ch;
    params.walkableRadius = cfg.walkableRadius * cfg.cs;
    params.walkableClimb = cfg.walkableClimb * cfg.ch;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // Bounds come from the polygon mesh, not from cfg: building the contours has already taken the
    // border off them.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "creating the Detour data failed";
        return false;
    }
    // Detour allocated this buffer, so it goes back through dtFree once copied.
    out.assign(data, data + size);
    dtFree(data);
    return true;
}

}  // namespace

// Blocks until the whole mesh is built. On failure `out` is empty and `error` says why, since
// nothing is written to `out` until every check has passed.
bool RecastBuild(const NavGeometry& g, const NavMeshBuildSettings& s, std::atomic<float>& progress,
                 std::vector<unsigned char>& out, std::string& error) {
    out.clear();
    const int nverts = static_cast<int>(g.vertices.size() / 3);
    const int ntris = static_cast<int>(g.triangles.size() / 3);
    // Boxes alone are not enough, as the grid's bounds are taken from the vertices.
    if (nverts == 0 || ntris == 0) {
        error = "no static geometry to walk on";
        return false;
    }
    // Checked once here, because the slope loop and BuildTile index the vertices without looking.
    for (int i : g.triangles)
        if (i < 0 || i >= nverts) {
            error = "triangle index outside the vertex list";
            return false;
        }
    // The first three are written as negations so that NaN is refused too.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f) {
        error = "cell sizes and agent height must be positive";
        return false;
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the grid never lets the agent through
    // where its real size would not fit. A radius of 0.5 with cells of 0.3 becomes 2 cells, or
    // 0.6.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region limits count cells, so the size of island that survives follows cellSize: 64 cells of
    // 0.3 cover 5.76 square units.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = 1.0f * cfg.ch;
    cfg.tileSize = kTileCells;
    // Erosion also eats inwards from the rim of the sampled square, by the agent's radius. The
    // border is 3 cells wider than that, which keeps the loss outside the tile proper.
    cfg.borderSize = cfg.walkableRadius + 3;
    rcCalcBounds(g.vertices.data(), nverts, cfg.bmin, cfg.bmax);
    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    // Rounded up, so a last partial tile counts: 300 cells need 3 tiles.
    const int tilesX = (gw + kTileCells - 1) / kTileCells, tilesZ = (gh + kTileCells - 1) / kTileCells;
    const int tileCount = tilesX * tilesZ;
    int tileBits = 0;
    while ((1 << tileBits) < tileCount) ++tileBits;
    // Tile and polygon numbers share 22 bits of a 32-bit Detour reference, as it wants at least 10
    // for the salt that exposes stale references. 14 tile bits allow 16384 tiles and leave 8 bits,
    // or 256 polygons, for each.
    if (tileBits > 14) {
        error = "the area is too large for the navigation mesh at this cell size";
        return false;
    }

    // Walkable by the slope of the face, whichever way it is wound.
    std::vector<unsigned char> areas(ntris, RC_NULL_AREA);
    const float cosSlope = std::cos(s.agentMaxSlope / 180.0f * 3.14159265f);
    // Triangles without area have no normal and stay unwalkable. At a 45 degree limit cosSlope is
    // about 0.707, so a face whose unit normal has a y of 0.8 can be walked on.
    for (int t = 0; t < ntris; ++t) {
        const float* a = &g.vertices[3 * g.triangles[3 * t]];
        const float* b = &g.vertices[3 * g.triangles[3 * t + 1]];
        const float* c = &g.vertices[3 * g.triangles[3 * t + 2]];
        float e0[3], e1[3], n[3];
        rcVsub(e0, b, a);
        rcVsub(e1, c, a);
        rcVcross(n, e0, e1);
        const float len = std::sqrt(rcVdot(n, n));
        if (len > 0.0f && std::abs(n[1]) / len > cosSlope) areas[t] = RC_WALKABLE_AREA;
    }

    // Tiles are independent: build them on every core we may take.
    std::vector<std::vector<unsigned char>> tiles(tileCount);
    // One slot for each tile, sized before the threads start, so workers need no lock.
    std::vector<std::string> errors(tileCount);
    std::atomic<int> next{0}, finished{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        // The shared counter hands each tile to exactly one worker. After a failure no new tile is
        // begun, but those under way run to their end. Tiles are numbered row by row: with tilesX
        // = 3, number 7 is x 1, z 2.
        for (int i = next++; i < tileCount && !failed; i = next++) {
            if (!BuildTile(g, areas, cfg, i % tilesX, i / tilesX, cosSlope, tiles[i], errors[i])) failed = true;
            // Workers finish out of order; progress only ever climbs.
            const float done = 0.95f * static_cast<float>(++finished) / static_cast<float>(tileCount);
            // A failed exchange reloads `seen`, so a worker with an older, smaller value gives up
            // instead of pulling the progress back. The last 5% is left for joining the tiles.
            float seen = progress.load();
            while (seen < done && !progress.compare_exchange_weak(seen, done)) {
            }
        }
    };
    // hardware_concurrency may return 0, hence the lower limit of 1. The calling thread works as
    // well, so the pool starts one thread fewer, and no more than there are tiles.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
    std::vector<std::thread> pool;
    for (int i = 1; i < std::min(threads, tileCount); ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    // Read only after the join. If several tiles failed, the one with the lowest number is
    // reported.
    for (int i = 0; i < tileCount; ++i)
        if (!errors[i].empty()) {
            error = errors[i];
            return false;
        }

    NavMeshBlobHeader h{};
    rcVcopy(h.origin, cfg.bmin);
    h.tileWidth = h.tileHeight = kTileCells * cfg.cs;
    // Both limits come from the same 22 bits: 10 tiles need 4 bits, which gives room for 16 tiles
    // of up to 262144 polygons.
    h.maxTiles = 1 << tileBits;
    h.maxPolysPerTile = 1 << (22 - tileBits);
    for (const auto& t : tiles)
        if (!t.empty()) ++h.tileCount;
    if (h.tileCount == 0) {
        error = "nothing is walkable";
        return false;
    }
    // The header is copied byte by byte, so its tile count has to be final by now.
    const auto* hp = reinterpret_cast<const unsigned char*>(&h);
    out.assign(hp, hp + sizeof(h));
    for (const auto& t : tiles)
        if (!t.empty()) AppendTile(out, t.data(), static_cast<int>(t.size()));
    progress = 1.0f;
    return true;
}

}  // namespace eng

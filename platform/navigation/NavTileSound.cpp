#include "platform/navigation/NavTileSound.h"

#include <DetourNavMesh.h>

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/navigation/NavMeshBlob.h"

namespace eng {

bool InWorld(const float* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!(std::abs(p[i]) <= kFarthest)) return false;
    return true;
}

namespace {

// The tile's arrays, in the order and with the 4-byte alignment Detour lays them out in.
struct TileLayout {
    size_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMeshCons, end;
};

constexpr size_t Align4(size_t n) { return (n + 3) & ~size_t{3}; }

TileLayout Layout(const dtMeshHeader& h) {
    TileLayout l{};
    size_t at = Align4(sizeof(dtMeshHeader));
    auto next = [&](size_t bytes) {
        const size_t start = at;
        at += Align4(bytes);
        return start;
    };
    // Counts are checked non-negative first, so these products fit in 64 bits.
    l.verts = next(sizeof(float) * 3 * static_cast<size_t>(h.vertCount));
    l.polys = next(sizeof(dtPoly) * static_cast<size_t>(h.polyCount));
    l.links = next(sizeof(dtLink) * static_cast<size_t>(h.maxLinkCount));
    l.detailMeshes = next(sizeof(dtPolyDetail) * static_cast<size_t>(h.detailMeshCount));
    l.detailVerts = next(sizeof(float) * 3 * static_cast<size_t>(h.detailVertCount));
    l.detailTris = next(4 * static_cast<size_t>(h.detailTriCount));
    l.bvTree = next(sizeof(dtBVNode) * static_cast<size_t>(h.bvNodeCount));
    l.offMeshCons = next(sizeof(dtOffMeshConnection) * static_cast<size_t>(h.offMeshConCount));
    l.end = at;
    return l;
}

// The data need not be aligned for the structures; copy them out.
template <class T>
T At(const unsigned char* data, size_t offset, size_t index) {
    T v;
    std::memcpy(&v, data + offset + index * sizeof(T), sizeof(T));
    return v;
}

bool FloatsInWorld(const unsigned char* data, size_t offset, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const float f = At<float>(data, offset, i);
        if (!InWorld(&f, 1)) return false;
    }
    return true;
}

bool Refuse(std::string& why, const char* what) {
    why = what;
    return false;
}

// How far a coordinate may stray from a tile's border or bounds and still be on it: a float's
// rounding at a world's coordinates, far below a cell.
double Slack(double at) { return 1.0e-3 + 1.0e-6 * std::abs(at); }
bool Near(double a, double b) { return std::abs(a - b) <= Slack(b); }

bool HeaderSound(const dtMeshHeader& h, size_t size, const NavMeshBlobHeader& mesh, std::string& why) {
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return Refuse(why, "not a Detour tile");
    for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                      h.detailTriCount, h.bvNodeCount, h.offMeshConCount, h.offMeshBase})
        if (count < 0) return Refuse(why, "a negative count");
    // Detour chains every link slot into its free list, starting from the last one.
    if (h.maxLinkCount < 1) return Refuse(why, "no link slots");
    if (h.polyCount > mesh.maxPolysPerTile) return Refuse(why, "more polygons than the mesh allows a tile");
    if (h.offMeshBase > h.polyCount || h.offMeshConCount > h.polyCount - h.offMeshBase)
        return Refuse(why, "off-mesh links outside the polygons");
    const float floats[] = {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bmin[0], h.bmin[1], h.bmin[2],
                            h.bmax[0], h.bmax[1], h.bmax[2], h.bvQuantFactor};
    if (!InWorld(floats, std::size(floats))) return Refuse(why, "a bound out of the world");
    if (Layout(h).end > size) return Refuse(why, "counts larger than the tile");
    // Detour finds a tile's neighbours by the cell it names, and the polygons across an edge by
    // where that edge lies: the two must agree, or a border leads somewhere else.
    if (h.layer != 0) return Refuse(why, "a tile on a layer of its cell");
    const double x = mesh.origin[0] + static_cast<double>(h.x) * mesh.tileWidth;
    const double z = mesh.origin[2] + static_cast<double>(h.y) * mesh.tileHeight;
    if (!Near(h.bmin[0], x) || !Near(h.bmin[2], z) || !Near(h.bmax[0], x + mesh.tileWidth) ||
        !Near(h.bmax[2], z + mesh.tileHeight))
        return Refuse(why, "a tile outside its cell of the grid");
    return true;
}

bool PolysSound(const unsigned char* data, const dtMeshHeader& h, const TileLayout& l, std::string& why) {
    for (int i = 0; i < h.polyCount; ++i) {
        const auto p = At<dtPoly>(data, l.polys, static_cast<size_t>(i));
        const bool offMesh = p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
        if (p.getType() > DT_POLYTYPE_OFFMESH_CONNECTION) return Refuse(why, "a polygon of unknown type");
        if (offMesh ? p.vertCount != 2 : (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON))
            return Refuse(why, "a polygon with a wrong number of corners");
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) return Refuse(why, "a polygon corner outside the vertices");
            const unsigned short nei = p.neis[j];
            if (nei != 0 && !(nei & DT_EXT_LINK) && nei > h.polyCount)
                return Refuse(why, "a neighbour outside the polygons");
        }
        if (offMesh) continue;
        // Ground polygons find their detail mesh by their own index.
        if (i >= h.detailMeshCount) return Refuse(why, "a polygon without a detail mesh");
        const auto d = At<dtPolyDetail>(data, l.detailMeshes, static_cast<size_t>(i));
        if (d.vertBase > static_cast<unsigned>(h.detailVertCount) ||
            d.vertCount > static_cast<unsigned>(h.detailVertCount) - d.vertBase ||
            d.triBase > static_cast<unsigned>(h.detailTriCount) ||
            d.triCount > static_cast<unsigned>(h.detailTriCount) - d.triBase)
            return Refuse(why, "a detail mesh outside its arrays");
        // Detour's closest point on a polygon walks the detail triangles' outer edges and
        // uses the nearest one found without checking that there was one.
        if (d.triCount == 0) return Refuse(why, "a detail mesh without triangles");
        bool outerEdge = false;
        for (unsigned t = 0; t < d.triCount; ++t) {
            const unsigned char* tri = data + l.detailTris + 4 * (d.triBase + t);
            for (unsigned k = 0; k < 3; ++k)
                if (tri[k] >= p.vertCount + d.vertCount) return Refuse(why, "a detail triangle corner outside its mesh");
            if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2])
                return Refuse(why, "a detail triangle with a corner twice");
            for (int edge = 0; edge < 3; ++edge)
                if ((tri[3] >> (edge * 2)) & DT_DETAIL_EDGE_BOUNDARY) outerEdge = true;
        }
        if (!outerEdge) return Refuse(why, "a detail mesh without an outer edge");
    }
    return true;
}

bool TreeAndLinksSound(const unsigned char* data, const dtMeshHeader& h, const TileLayout& l, std::string& why) {
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const int i = At<dtBVNode>(data, l.bvTree, static_cast<size_t>(n)).i;
        // A leaf names a polygon; an inner node's negative index skips its subtree.
        if (i >= 0 ? i >= h.polyCount : (i < -h.bvNodeCount || n - i > h.bvNodeCount))
            return Refuse(why, "a bounding-volume node outside the tree");
    }
    for (int c = 0; c < h.offMeshConCount; ++c) {
        const auto con = At<dtOffMeshConnection>(data, l.offMeshCons, static_cast<size_t>(c));
        if (con.poly >= h.polyCount) return Refuse(why, "an off-mesh link to no polygon");
        if (At<dtPoly>(data, l.polys, con.poly).getType() != DT_POLYTYPE_OFFMESH_CONNECTION)
            return Refuse(why, "an off-mesh link on a ground polygon");
        if (!InWorld(con.pos, 6) || !InWorld(&con.rad, 1)) return Refuse(why, "an off-mesh link out of the world");
    }
    if (!FloatsInWorld(data, l.verts, 3 * static_cast<size_t>(h.vertCount)) ||
        !FloatsInWorld(data, l.detailVerts, 3 * static_cast<size_t>(h.detailVertCount)))
        return Refuse(why, "a vertex out of the world");
    return true;
}

std::array<float, 3> Corner(const unsigned char* data, const TileLayout& l, unsigned short i) {
    return {At<float>(data, l.verts, 3 * size_t{i}), At<float>(data, l.verts, 3 * size_t{i} + 1),
            At<float>(data, l.verts, 3 * size_t{i} + 2)};
}

// Ground polygons as Detour's ray cast and path corners take them: convex, clockwise seen
// from above (as Recast makes them), with no corner twice, inside their tile. A ray then
// leaves each polygon farther along than it came in.
bool ShapesSound(const unsigned char* data, const dtMeshHeader& h, const TileLayout& l, std::string& why) {
    for (int i = 0; i < h.polyCount; ++i) {
        const auto p = At<dtPoly>(data, l.polys, static_cast<size_t>(i));
        if (p.getType() != DT_POLYTYPE_GROUND) continue;
        const int n = p.vertCount;
        std::array<std::array<float, 3>, DT_VERTS_PER_POLYGON> c{};
        for (int j = 0; j < n; ++j) {
            c[j] = Corner(data, l, p.verts[j]);
            for (int k = 0; k < j; ++k)
                if (p.verts[k] == p.verts[j]) return Refuse(why, "a polygon with a corner twice");
            if (c[j][0] < h.bmin[0] - Slack(h.bmin[0]) || c[j][0] > h.bmax[0] + Slack(h.bmax[0]) ||
                c[j][2] < h.bmin[2] - Slack(h.bmin[2]) || c[j][2] > h.bmax[2] + Slack(h.bmax[2]))
                return Refuse(why, "a polygon outside its tile");
        }
        double area = 0.0;
        for (int j = 0; j < n; ++j) {
            const auto& a = c[(j + n - 1) % n];
            const auto& b = c[j];
            const auto& e = c[(j + 1) % n];
            area += static_cast<double>(b[0]) * e[2] - static_cast<double>(e[0]) * b[2];
            const double inX = b[0] - a[0], inZ = b[2] - a[2], outX = e[0] - b[0], outZ = e[2] - b[2];
            const double lengths = std::sqrt((inX * inX + inZ * inZ) * (outX * outX + outZ * outZ));
            if (!(lengths > 0.0)) return Refuse(why, "a polygon with two corners in one place");
            // Clockwise: every corner turns the same way (a straight one is allowed).
            if ((inX * outZ - inZ * outX) / lengths > 1.0e-5) return Refuse(why, "a polygon not convex and clockwise");
        }
        if (!(area < 0.0)) return Refuse(why, "a polygon without area");
    }
    return true;
}

// What a query walks: across an edge inside the tile to the polygon there, which has that edge
// too and names this polygon across it; across an edge on the tile's border to the next tile
// on that side (Detour matches the polygons there by where the edges lie).
bool NeighboursSound(const unsigned char* data, const dtMeshHeader& h, const TileLayout& l, std::string& why) {
    int links = 0;
    for (int i = 0; i < h.polyCount; ++i) {
        const auto p = At<dtPoly>(data, l.polys, static_cast<size_t>(i));
        const bool ground = p.getType() == DT_POLYTYPE_GROUND;
        for (int j = 0; j < p.vertCount; ++j) {
            const unsigned short nei = p.neis[j];
            if (nei == 0) continue;
            // An off-mesh link is reached through its two ends, never across an edge.
            if (!ground) return Refuse(why, "an off-mesh link with neighbours");
            ++links;
            const unsigned short from = p.verts[j], to = p.verts[(j + 1) % p.vertCount];
            if (nei & DT_EXT_LINK) {
                // Recast's tiles meet their four neighbours edge to edge: sides 0, 2, 4 and 6.
                const unsigned short side = nei & ~DT_EXT_LINK;
                if (side > 6 || side % 2 != 0) return Refuse(why, "an edge to no side of the tile");
                const int axis = side % 4 == 0 ? 0 : 2;
                const float border = side < 4 ? h.bmax[axis] : h.bmin[axis];
                if (!Near(Corner(data, l, from)[axis], border) || !Near(Corner(data, l, to)[axis], border))
                    return Refuse(why, "an edge to the next tile off the tile's border");
                continue;
            }
            const int other = nei - 1;
            if (other == i) return Refuse(why, "a polygon its own neighbour");
            const auto q = At<dtPoly>(data, l.polys, static_cast<size_t>(other));
            if (q.getType() != DT_POLYTYPE_GROUND) return Refuse(why, "a neighbour that is an off-mesh link");
            bool back = false;
            for (int k = 0; k < q.vertCount && !back; ++k)
                back = q.verts[k] == to && q.verts[(k + 1) % q.vertCount] == from && q.neis[k] == i + 1;
            if (!back) return Refuse(why, "a neighbour that does not share the edge back");
        }
    }
    // Detour links the polygons inside a tile first, from these slots: with one for every
    // neighbour, no link inside the tile is left out on one side only.
    if (h.maxLinkCount < links) return Refuse(why, "fewer link slots than neighbours");
    return true;
}

}  // namespace

bool TileDataSound(const unsigned char* data, size_t size, const NavMeshBlobHeader& mesh, std::string& why) {
    if (size < sizeof(dtMeshHeader)) return Refuse(why, "a tile shorter than its header");
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof(h));
    if (!HeaderSound(h, size, mesh, why)) return false;
    const TileLayout l = Layout(h);
    return PolysSound(data, h, l, why) && TreeAndLinksSound(data, h, l, why) && ShapesSound(data, h, l, why) &&
           NeighboursSound(data, h, l, why);
}

}  // namespace eng

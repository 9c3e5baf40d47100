/*
 * Packs tiles into one byte blob and turns such a blob back into a Detour mesh, checking it on the
 * way. InitNavMesh reads the blob header, starts the mesh, then for each tile checks the bytes,
 * copies them and hands the copy to Detour. The checks build on each other: the header's counts
 * are proved first, the array offsets are computed from them, and only then are polygons, tree
 * nodes and links read at those offsets. A failed check puts its reason in why and ends the load.
 */
#include "platform/navigation/NavMeshBlob.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>

namespace eng {

namespace {

// The tile's arrays, in the order and with the 4-byte alignment Detour lays them out in.
struct TileLayout {
    size_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMeshCons, end;
};

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
constexpr size_t Align4(size_t n) { return (n + 3) & ~size_t{3}; }

TileLayout Layout(const dtMeshHeader& h) {
    TileLayout l{};
    size_t at = Align4(sizeof(dtMeshHeader));
    // Each call hands out the current offset and moves past the array, so the order of the calls
    // below is the layout itself.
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
    // Four bytes per triangle: three corner numbers and a byte of edge flags.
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

// Farther than any world goes. Detour squares distances in floats and takes "nearer than
// the largest float" for granted, so a coordinate that is finite but huge is as bad as NaN.
constexpr float kFarthest = 1.0e6f;

// The comparison is negated so that NaN, which compares false with everything, is refused too.
bool InWorld(const float* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!(std::abs(p[i]) <= kFarthest)) return false;
    return true;
}

bool FloatsInWorld(const unsigned char* data, size_t offset, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const float f = At<float>(data, offset, i);
        if (!InWorld(&f, 1)) return false;
    }
    return true;
}

// The fewest bits that can number n things: 1 needs 0, 5 needs 3 and 1024 needs 10.
int BitsFor(int32_t n) {
    int bits = 0;
    while (bits < 31 && (int64_t{1} << bits) < n) ++bits;
    return bits;
}

bool Refuse(std::string& why, const char* what) {
    why = what;
    return false;
}

bool HeaderSound(const dtMeshHeader& h, size_t size, int maxPolysPerTile, std::string& why) {
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return Refuse(why, "not a Detour tile");
    // This must come before Layout, which casts the counts to size_t; a negative one would turn
    // into a huge size.
    for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                      h.detailTriCount, h.bvNodeCount, h.offMeshConCount, h.offMeshBase})
        if (count < 0) return Refuse(why, "a negative count");
    // Detour chains every link slot into its free list, starting from the last one.
    if (h.maxLinkCount < 1) return Refuse(why, "no link slots");
    if (h.polyCount > maxPolysPerTile) return Refuse(why, "more polygons than the mesh allows a tile");
    // Subtracting avoids the overflow that adding base and count could cause, and the first test
    // keeps the difference from going negative. With 10 polygons and base 8, two links pass and
    // three do not.
    if (h.offMeshBase > h.polyCount || h.offMeshConCount > h.polyCount - h.offMeshBase)
        return Refuse(why, "off-mesh links outside the polygons");
    const float floats[] = {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bmin[0], h.bmin[1], h.bmin[2],
                            h.bmax[0], h.bmax[1], h.bmax[2], h.bvQuantFactor};
    if (!InWorld(floats, std::size(floats))) return Refuse(why, "a bound out of the world");
    if (Layout(h).end > size) return Refuse(why, "counts larger than the tile");
    return true;
}

// Needs a header that HeaderSound has accepted, since the polygons and detail meshes are read at
// offsets that its size check proved to be inside the tile.
bool PolysSound(const unsigned char* data, const dtMeshHeader& h, const TileLayout& l, std::string& why) {
    for (int i = 0; i < h.polyCount; ++i) {
        const auto p = At<dtPoly>(data, l.polys, static_cast<size_t>(i));
        const bool offMesh = p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
        if (p.getType() > DT_POLYTYPE_OFFMESH_CONNECTION) return Refuse(why, "a polygon of unknown type");
        // An off-mesh connection is a segment with two ends; a ground polygon needs at least three
        // corners and has room for DT_VERTS_PER_POLYGON.
        if (offMesh ? p.vertCount != 2 : (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON))
            return Refuse(why, "a polygon with a wrong number of corners");
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) return Refuse(why, "a polygon corner outside the vertices");
            const unsigned short nei = p.neis[j];
            // Neighbours are numbered from one, with 0 for none, so a value equal to polyCount is
            // the last polygon and valid. DT_EXT_LINK marks an edge on the tile's border, where
            // the value is not a polygon number.
            if (nei != 0 && !(nei & DT_EXT_LINK) && nei > h.polyCount)
                return Refuse(why, "a neighbour outside the polygons");
        }
        if (offMesh) continue;
        // Ground polygons find their detail mesh by their own index.
        if (i >= h.detailMeshCount) return Refuse(why, "a polygon without a detail mesh");
        const auto d = At<dtPolyDetail>(data, l.detailMeshes, static_cast<size_t>(i));
        // Each base is checked before it is subtracted, because these are unsigned: a base past
        // the end would wrap to a large remainder and let any count through.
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
            // Corner numbers run through the polygon's own corners first and then its extra detail
            // vertices, so 4 corners and 2 extras allow 0 to 5.
            for (unsigned k = 0; k < 3; ++k)
                if (tri[k] >= p.vertCount + d.vertCount) return Refuse(why, "a detail triangle corner outside its mesh");
            if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2])
                return Refuse(why, "a detail triangle with a corner twice");
            // The fourth byte holds two bits per edge, at shifts 0, 2 and 4. One boundary edge in
            // the whole detail mesh is enough.
            for (int edge = 0; edge < 3; ++edge)
                if ((tri[3] >> (edge * 2)) & DT_DETAIL_EDGE_BOUNDARY) outerEdge = true;
        }
        if (!outerEdge) return Refuse(why, "a detail mesh without an outer edge");
    }
    return true;
}

// Runs after PolysSound and, like it, relies on the header's counts having been checked.
bool TreeAndLinksSound(const unsigned char* data, const dtMeshHeader& h, const TileLayout& l, std::string& why) {
    for (int n = 0; n < h.bvNodeCount; ++n) {
        // A negative index is a jump forward by its size: with 7 nodes, node 3 holding -4 lands on
        // 7, just past the end, which finishes the walk, while -5 is refused. The lower bound on i
        // is tested first, so n - i cannot overflow.
        const int i = At<dtBVNode>(data, l.bvTree, static_cast<size_t>(n)).i;
        // A leaf names a polygon; an inner node's negative index skips its subtree.
        if (i >= 0 ? i >= h.polyCount : (i < -h.bvNodeCount || n - i > h.bvNodeCount))
            return Refuse(why, "a bounding-volume node outside the tree");
    }
    for (int c = 0; c < h.offMeshConCount; ++c) {
        const auto con = At<dtOffMeshConnection>(data, l.offMeshCons, static_cast<size_t>(c));
        // Checked before the next test uses con.poly to read that polygon.
        if (con.poly >= h.polyCount) return Refuse(why, "an off-mesh link to no polygon");
        if (At<dtPoly>(data, l.polys, con.poly).getType() != DT_POLYTYPE_OFFMESH_CONNECTION)
            return Refuse(why, "an off-mesh link on a ground polygon");
        // pos holds both end points, three floats each.
        if (!InWorld(con.pos, 6) || !InWorld(&con.rad, 1)) return Refuse(why, "an off-mesh link out of the world");
    }
    if (!FloatsInWorld(data, l.verts, 3 * static_cast<size_t>(h.vertCount)) ||
        !FloatsInWorld(data, l.detailVerts, 3 * static_cast<size_t>(h.detailVertCount)))
        return Refuse(why, "a vertex out of the world");
    return true;
}

}  // namespace

// The size is written as the int's own bytes, in the machine's byte order, and InitNavMesh copies
// it back the same way.
void AppendTile(std::vector<unsigned char>& blob, const unsigned char* data, int size) {
    const auto* s = reinterpret_cast<const unsigned char*>(&size);
    blob.insert(blob.end(), s, s + sizeof(size));
    blob.insert(blob.end(), data, data + size);
}

bool TileDataSound(const unsigned char* data, size_t size, int maxPolysPerTile, std::string& why) {
    if (size < sizeof(dtMeshHeader)) return Refuse(why, "a tile shorter than its header");
    dtMeshHeader h;
    // Copied out because a tile can start at any byte of the blob, so the header may not be
    // aligned.
    std::memcpy(&h, data, sizeof(h));
    if (!HeaderSound(h, size, maxPolysPerTile, why)) return false;
    const TileLayout l = Layout(h);
    return PolysSound(data, h, l, why) && TreeAndLinksSound(data, h, l, why);
}

// Tiles are checked and added one by one, so a failure late in the blob leaves the earlier tiles
// in the mesh.
bool InitNavMesh(dtNavMesh& mesh, const std::vector<unsigned char>& blob, std::string& why) {
    NavMeshBlobHeader h{};
    if (blob.size() < sizeof(h)) return Refuse(why, "shorter than its header");
    std::memcpy(&h, blob.data(), sizeof(h));
    if (h.tileCount <= 0 || h.tileCount > h.maxTiles || h.maxPolysPerTile <= 0) return Refuse(why, "a bad tile count");
    const float grid[] = {h.origin[0], h.origin[1], h.origin[2], h.tileWidth, h.tileHeight};
    if (!InWorld(grid, std::size(grid)) || !(h.tileWidth > 0) || !(h.tileHeight > 0)) return Refuse(why, "a bad tile grid");
    // Detour checks that tile and polygon numbers fit its 32-bit references only after it has
    // allocated every tile slot, and a failed start leaves a mesh its destructor cannot free.
    if (BitsFor(h.maxTiles) + BitsFor(h.maxPolysPerTile) > 22) return Refuse(why, "more tiles or polygons than references hold");
    dtNavMeshParams params{};
    std::memcpy(params.orig, h.origin, sizeof(params.orig));
    params.tileWidth = h.tileWidth;
    params.tileHeight = h.tileHeight;
    params.maxTiles = h.maxTiles;
    params.maxPolys = h.maxPolysPerTile;
    if (dtStatusFailed(mesh.init(&params))) return Refuse(why, "mesh parameters Detour refuses");
    size_t at = sizeof(h);
    for (int i = 0; i < h.tileCount; ++i) {
        int size = 0;
        // at never passes the end of the blob, so this subtraction cannot wrap; comparing what is
        // left also avoids overflow from adding an untested size to at.
        if (blob.size() - at < sizeof(size)) return Refuse(why, "cut short");
        std::memcpy(&size, blob.data() + at, sizeof(size));
        at += sizeof(size);
        if (size <= 0 || blob.size() - at < static_cast<size_t>(size)) return Refuse(why, "cut short");
        // Checked in place, before memory is taken for the copy and before Detour follows any
        // index in it.
        if (!TileDataSound(blob.data() + at, static_cast<size_t>(size), h.maxPolysPerTile, why)) return false;
        // Detour frees the tile itself under DT_TILE_FREE_DATA, so the copy has to come from its
        // own allocator.
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) return Refuse(why, "out of memory");
        std::memcpy(data, blob.data() + at, static_cast<size_t>(size));
        at += static_cast<size_t>(size);
        if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            // A refused tile was not taken over by the mesh, so the copy still belongs to this
            // function.
            dtFree(data);
            return Refuse(why, "a tile Detour refuses");
        }
    }
    // The tile count and the blob's length must agree exactly, so leftover bytes count as damage.
    if (at != blob.size()) return Refuse(why, "bytes after the last tile");
    return true;
}

bool InitNavMesh(dtNavMesh& mesh, const std::vector<unsigned char>& blob) {
    std::string why;
    return InitNavMesh(mesh, blob, why);
}

}  // namespace eng

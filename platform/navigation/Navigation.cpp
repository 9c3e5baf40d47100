#include "platform/navigation/Navigation.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavAgentState.h"
#include "platform/navigation/NavMeshBlob.h"
#include "platform/navigation/NavMeshAgent.h"

namespace eng {

static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "Detour built with 64-bit polygon references");

namespace {

constexpr int kQueryNodes = 4096;
// Agents planned from scratch per frame at most; the rest wait a frame with their old path.
constexpr int kReplansPerFrame = 8;
// A placed agent this far from where its path thinks it is was moved, not walked.
constexpr float kSnapDistance = 0.5f;
// How far from the mesh a destination may be and still be taken to its nearest point.
constexpr float kDestinationReach = 10.0f;
// A partial path (the node pool ran out, or the target is cut off) is tried again this often.
constexpr float kPartialRetry = 1.0f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }

// The polygon nearest `t` within kDestinationReach (twice that up and down), as Detour measures
// nearness: the height above a polygon the point stands over, less the climb; else the distance.
// Nearly every destination lies on or by the mesh, and the wide box holds hundreds of polygons
// of the fine mesh, so a box of `near` is asked first. What it finds is the very answer of the
// wide box when it is nearer than `near`: a polygon outside the small box is at least `near`
// away across, or, standing over the point, at least 2 * near - climb (more than near) above or
// below. Detour visits the polygons of both boxes in the same order, so even ties agree.
bool NearestPoly(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* t, float climb,
                 dtPolyRef& ref, float* nearest) {
    constexpr float kNear = 2.0f;
    if (climb < kNear) {
        const float small[3] = {kNear, kNear * 2, kNear};
        bool over = false;
        if (dtStatusSucceed(query.findNearestPoly(t, small, &filter, &ref, nearest, &over)) && ref) {
            const float dy = std::fabs(nearest[1] - t[1]);
            const float dx = nearest[0] - t[0], dz = nearest[2] - t[2];
            // Over the polygon Detour's measure is at most the height; otherwise the distance.
            const float d2 = over ? dy * dy : dx * dx + dy * dy + dz * dz;
            if (d2 < kNear * kNear) return true;
        }
    }
    const float wide[3] = {kDestinationReach, kDestinationReach * 2, kDestinationReach};
    ref = 0;
    return dtStatusSucceed(query.findNearestPoly(t, wide, &filter, &ref, nearest)) && ref != 0;
}

}  // namespace

void Navigation::MeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void Navigation::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

Navigation::Navigation(Scene& scene, std::filesystem::path cacheFolder)
    : scene_(scene), cacheFolder_(std::move(cacheFolder)), filter_(std::make_unique<dtQueryFilter>()) {
    pathBuffer_.resize(NavAgentState::kMaxPath);
}

Navigation::~Navigation() = default;

std::unique_ptr<NavMeshBuild> Navigation::StartBuild(const NavMeshBuildSettings& settings) {
    return std::make_unique<NavMeshBuild>(NavGeometry::Collect(scene_, settings), settings,
                                          NavMeshCache(cacheFolder_, scene_.name()),
                                          scene_.engine().background().Begin());
}

bool Navigation::Build(const NavMeshBuildSettings& settings) {
    auto build = StartBuild(settings);
    build->Wait();
    return Finish(*build);
}

bool Navigation::Finish(NavMeshBuild& build) {
    if (!build.Done()) return false;
    std::vector<unsigned char> data = build.TakeData();
    if (data.empty()) return false;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || !InitNavMesh(*mesh, data)) return false;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return false;
    query_ = std::move(query);
    mesh_ = std::move(mesh);
    settings_ = build.settings();
    ++meshGeneration_;
    return true;
}

bool Navigation::SamplePosition(Vector3 position, Vector3 halfExtents, Vector3& onMesh) const {
    if (!query_ || !Finite(position) || !Finite(halfExtents)) return false;
    const float p[3] = {position.x, position.y, position.z};
    const float e[3] = {std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)};
    dtPolyRef ref = 0;
    float nearest[3];
    // Success with no polygon means nothing was inside the box.
    if (dtStatusFailed(query_->findNearestPoly(p, e, filter_.get(), &ref, nearest)) || ref == 0) return false;
    onMesh = V(nearest);
    return true;
}

bool Navigation::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    corners.clear();
    if (!query_ || !Finite(from) || !Finite(to)) return false;
    const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    const float near[3] = {settings_.agentRadius * 2, settings_.agentHeight, settings_.agentRadius * 2};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(query_->findNearestPoly(a, near, filter_.get(), &startRef, start)) || !startRef) return false;
    if (!NearestPoly(*query_, *filter_, b, settings_.agentMaxClimb, endRef, end)) return false;
    int n = 0;
    dtStatus s = query_->findPath(startRef, endRef, start, end, filter_.get(), pathBuffer_.data(), &n,
                                  NavAgentState::kMaxPath);
    if (dtStatusFailed(s) || n == 0) return false;
    if (pathBuffer_[n - 1] != endRef) query_->closestPointOnPoly(pathBuffer_[n - 1], end, end, nullptr);
    float straight[3 * 64];
    int ns = 0;
    if (dtStatusFailed(query_->findStraightPath(start, end, pathBuffer_.data(), n, straight, nullptr, nullptr, &ns, 64)))
        return false;
    for (int i = 0; i < ns; ++i) corners.push_back(V(&straight[3 * i]));
    return ns > 0;
}

void Navigation::Register(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
    agent.state().placed = false;
}

void Navigation::Unregister(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void Navigation::Place(NavMeshAgent& agent) {
    NavAgentState& st = agent.state();
    if (!query_) {
        st.onMesh = false;
        return;
    }
    if (st.meshGeneration != meshGeneration_) {
        // A new mesh: polygon references of the old one mean nothing now.
        st.meshGeneration = meshGeneration_;
        st.placed = false;
        st.hasDestination = false;
        st.corridor.reset(0, &st.lastPosition.x);
    }
    const Vector3 p = agent.transform().position();
    if (st.placed && p == st.lastPosition) return;
    const float pos[3] = {p.x, p.y, p.z};
    if (st.placed && st.onMesh) {
        st.corridor.movePosition(pos, query_.get(), filter_.get());
        const float* cp = st.corridor.getPos();
        const float dx = cp[0] - p.x, dz = cp[2] - p.z;
        if (dx * dx + dz * dz <= kSnapDistance * kSnapDistance && std::abs(cp[1] - p.y) <= settings_.agentHeight) {
            st.lastPosition = p;
            return;
        }
    }
    st.placed = true;
    st.lastPosition = p;
    const float ext[3] = {settings_.agentRadius * 2, settings_.agentHeight, settings_.agentRadius * 2};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(pos, ext, filter_.get(), &ref, nearest)) || ref == 0) {
        st.onMesh = false;
        st.corridor.reset(0, pos);
        return;
    }
    st.onMesh = true;
    st.corridor.reset(ref, nearest);
    if (st.hasDestination) st.replan = true;
}

bool Navigation::SetDestination(NavMeshAgent& agent, Vector3 target) {
    NavAgentState& st = agent.state();
    Place(agent);
    if (!st.onMesh || !Finite(target)) return false;
    if (st.hasDestination && target == st.requested) return true;
    const float t[3] = {target.x, target.y, target.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (!NearestPoly(*query_, *filter_, t, settings_.agentMaxClimb, ref, nearest)) return false;
    const Vector3 onMesh = V(nearest);
    st.requested = target;
    // A destination that slid a little: drag the end of the corridor instead of planning.
    if (st.hasDestination && !st.replan && !st.partial && st.corridor.getPathCount() > 0 &&
        glm::length(onMesh - st.target) < 1.0f && st.corridor.moveTargetPosition(nearest, query_.get(), filter_.get()) &&
        glm::length(V(st.corridor.getTarget()) - onMesh) < 0.01f) {
        st.target = onMesh;
        st.targetRef = ref;
        return true;
    }
    st.target = onMesh;
    st.targetRef = ref;
    st.hasDestination = true;
    st.replan = true;
    return true;
}

void Navigation::Replan(NavMeshAgent& agent) {
    NavAgentState& st = agent.state();
    st.replan = false;
    st.sinceReplan = 0.0f;
    const dtPolyRef startRef = st.corridor.getFirstPoly();
    float start[3];
    std::memcpy(start, st.corridor.getPos(), sizeof(start));
    const float target[3] = {st.target.x, st.target.y, st.target.z};
    int n = 0;
    const dtStatus s = query_->findPath(startRef, st.targetRef, start, target, filter_.get(), pathBuffer_.data(), &n,
                                        NavAgentState::kMaxPath);
    if (dtStatusFailed(s) || n == 0) {
        st.corridor.reset(startRef, start);
        st.partial = true;
        return;
    }
    // Out of nodes, or the target is cut off: go as far as the path reaches and try later.
    st.partial = dtStatusDetail(s, DT_PARTIAL_RESULT) || pathBuffer_[n - 1] != st.targetRef;
    float end[3] = {target[0], target[1], target[2]};
    if (pathBuffer_[n - 1] != st.targetRef) query_->closestPointOnPoly(pathBuffer_[n - 1], target, end, nullptr);
    st.corridor.setCorridor(end, pathBuffer_.data(), n);
}

void Navigation::Update(NavMeshAgent& agent, float dt, int& replanBudget) {
    NavAgentState& st = agent.state();
    Place(agent);
    const Vector3 p = agent.transform().position();
    st.steer = p;
    if (!st.onMesh || !st.hasDestination) return;
    st.sinceReplan += dt;
    const bool broken = !st.corridor.isValid(8, query_.get(), filter_.get());
    if ((st.replan || broken || (st.partial && st.sinceReplan > kPartialRetry)) && replanBudget > 0) {
        Replan(agent);
        --replanBudget;
    }
    float corners[3 * 2];
    unsigned char flags[2];
    dtPolyRef polys[2];
    const int n = st.corridor.findCorners(corners, flags, polys, 2, query_.get(), filter_.get());
    if (n == 0) return;
    st.steer = V(corners);
    Vector3 d = st.steer - p;
    d.y = 0.0f;
    if (glm::dot(d, d) < 1e-6f) return;
    Transform& t = agent.transform();
    const float want = std::atan2(d.x, d.z) * kRad2Deg;
    const float current = t.eulerAngles().y;
    const float maxStep = std::max(agent.angularSpeed, 0.0f) * dt;
    const float yaw = current + Clamp(DeltaAngle(current, want), -maxStep, maxStep);
    t.SetRotation(Euler(0.0f, yaw, 0.0f));
    st.lastPosition = t.position();
}

void Navigation::AfterRoutines() {
    if (!query_) return;
    const float dt = scene_.engine().time().deltaTime();
    int budget = kReplansPerFrame;
    for (size_t i = 0; i < agents_.size(); ++i) Update(*agents_[i], dt, budget);
}

void Navigation::CollectDebugLines(std::vector<DebugLine>& out) {
    if (!mesh_) return;
    const dtNavMesh& m = *mesh_;
    const Color edge{0.1f, 0.6f, 1.0f, 1.0f}, path{1.0f, 0.8f, 0.1f, 1.0f};
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        if (!tile || !tile->header) continue;
        for (int j = 0; j < tile->header->polyCount; ++j) {
            const dtPoly& poly = tile->polys[j];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            for (int k = 0; k < poly.vertCount; ++k) {
                const float* a = &tile->verts[poly.verts[k] * 3];
                const float* b = &tile->verts[poly.verts[(k + 1) % poly.vertCount] * 3];
                out.push_back({V(a), V(b), edge});
            }
        }
    }
    for (NavMeshAgent* agent : agents_) {
        NavAgentState& st = agent->state();
        if (!st.onMesh || !st.hasDestination) continue;
        float corners[3 * 16];
        unsigned char flags[16];
        dtPolyRef polys[16];
        const int n = st.corridor.findCorners(corners, flags, polys, 16, query_.get(), filter_.get());
        Vector3 from = V(st.corridor.getPos());
        for (int k = 0; k < n; ++k) {
            out.push_back({from, V(&corners[3 * k]), path});
            from = V(&corners[3 * k]);
        }
    }
}

::eng::Navigation& Component::Navigation() const { return scene().Service<::eng::Navigation>(); }

void InstallNavigation(Engine& engine, std::filesystem::path cacheFolder) {
    engine.AddSceneSetup([folder = std::move(cacheFolder)](Scene& scene) { scene.AddService<Navigation>(scene, folder); });
}

}  // namespace eng

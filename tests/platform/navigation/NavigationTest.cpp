// The navigation mesh, paths around obstacles, agents' headings and destinations, and the
// mesh cache on disk.
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBlob.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace eng;
using testsupport::TestEngine;

// Takes the centre and the full size, so a box reaches half its size to each side. The object is
// returned so that a test can add a body or change the collider.
GameObject& Box(Scene& s, const char* name, Vector3 center, Vector3 size) {
    GameObject& go = s.CreateObject(name);
    go.transform().SetPosition(center);
    go.AddComponent<BoxCollider>().size = size;
    return go;
}

// A 40 x 40 floor (top at y = 0) with a wall across the middle from x = -10 to 10.
void WalledFloor(Scene& s) {
    Box(s, "floor", {0, -0.5f, 0}, {40, 1, 40});
    // Stands on the floor up to y = 3 and is 1 thick, from z = -0.5 to 0.5. The floor goes on for
    // 10 units past either end, which leaves two ways round.
    Box(s, "wall", {0, 1.5f, 0}, {20, 3, 1});
}

// Sets up an engine with physics and navigation. A test loads its boxes, builds the mesh and then
// places agents on it. nav() looks the service up in the current scene at each call, so it stays
// right after a scene change.
class NavScene : public ::testing::Test {
protected:
    explicit NavScene(std::filesystem::path cache = {}) {
        InstallPhysics(t.engine());
        InstallNavigation(t.engine(), std::move(cache));
    }
    Navigation& nav() { return t.scene().Service<Navigation>(); }
    NavMeshAgent& Agent(Vector3 at, float yaw = 0.0f) {
        GameObject& go = t.scene().CreateObject("agent");
        // The object is placed and turned before the agent is added, so the agent starts from the
        // right spot.
        go.transform().SetPosition(at);
        go.transform().SetEulerAngles({0, yaw, 0});
        return go.AddComponent<NavMeshAgent>();
    }
    // Degrees about the y axis: 0 looks along +Z and 90 along +X.
    float Yaw(NavMeshAgent& a) { return a.transform().eulerAngles().y; }
    TestEngine t;
};

TEST_F(NavScene, PathGoesAroundTheWall) {
    t.Load(WalledFloor);
    ASSERT_TRUE(nav().Build());
    std::vector<Vector3> corners;
    ASSERT_TRUE(nav().CalculatePath({0, 0, -5}, {0, 0, 5}, corners));
    // A straight line has two corners; a way round the wall needs at least one more.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().z, -5.0f, 0.1f);
    EXPECT_NEAR(corners.back().z, 5.0f, 0.1f);
    // Every leg that crosses z = 0 does so beyond an end of the wall (plus the agent radius).
    for (size_t i = 1; i < corners.size(); ++i) {
        Vector3 a = corners[i - 1], b = corners[i];
        // Legs that stay on one side are skipped, which also keeps b.z - a.z from being zero in
        // the division below.
        if ((a.z < 0) == (b.z < 0)) continue;
        // The x at which the leg meets z = 0. A leg from (8, -2) to (12, 2) in x and z gives 8 + 4
        // * 2 / 4 = 10.
        float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
        EXPECT_GT(std::abs(x), 10.4f);
    }
}

TEST_F(NavScene, NoGeometryNoMesh) {
    t.Load();
    auto build = nav().StartBuild();
    build->Wait();
    EXPECT_FALSE(build->succeeded());
    EXPECT_FALSE(build->error().empty());
    // Finish refuses a failed build and leaves the scene without a mesh.
    EXPECT_FALSE(nav().Finish(*build));
    EXPECT_FALSE(nav().hasNavMesh());
}

TEST_F(NavScene, ABuildTellsItsInputAndItsErrorOnlyOnceDone) {
    t.Load(WalledFloor);
    auto build = nav().StartBuild();
    // Read while the worker runs: each value first, then whether the build was done by then.
    while (true) {
        // Both values are read before asking Done. Asked the other way round, the worker could
        // finish in between, and a hash rightly filled in would look like an early one.
        const uint64_t hash = build->inputHash();
        const bool quiet = build->error().empty();
        // Once it is done, the values above may come from either side of the finish, so they are
        // not checked.
        if (build->Done()) break;
        ASSERT_EQ(hash, 0u) << "the worker may still be writing it";
        ASSERT_TRUE(quiet);
    }
    EXPECT_NE(build->inputHash(), 0u);
    EXPECT_TRUE(build->error().empty());
}

TEST_F(NavScene, MovingBodiesAndTriggersAreNotGround) {
    t.Load([](Scene& s) {
        Box(s, "floor", {0, -0.5f, 0}, {40, 1, 40});
        // A crate with a body and a trigger volume: neither blocks the mesh.
        Box(s, "crate", {0, 1, 0}, {6, 2, 6}).AddComponent<Rigidbody>().SetKinematic(true);
        Box(s, "zone", {10, 1, 0}, {6, 2, 6}).GetComponent<BoxCollider>()->isTrigger = true;
    });
    ASSERT_TRUE(nav().Build());
    Vector3 p;
    // The search box is far smaller than the 3 units to the crate's edge, so mesh beyond it could
    // not hide a hole here.
    EXPECT_TRUE(nav().SamplePosition({0, 0, 0}, {0.1f, 0.5f, 0.1f}, p));
    EXPECT_TRUE(nav().SamplePosition({10, 0, 0}, {0.1f, 0.5f, 0.1f}, p));
}

TEST_F(NavScene, HeadingTurnsTowardThePathAtTheAngularSpeed) {
    t.Load(WalledFloor);
    ASSERT_TRUE(nav().Build());
    NavMeshAgent& agent = Agent({0, 0, -10}, 0.0f);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({15, 0, -10}));  // straight to +X: yaw 90
    // Frames are counted from the start at 4 degrees each: 7 frames give 28 and 15 give 60. The
    // turn ends in frame 23, and the later cases show that the heading does not run past 90.
    struct Case {
        int frames;
        float yaw;
    } cases[] = {{1, 4.0f}, {7, 28.0f}, {15, 60.0f}, {30, 90.0f}, {45, 90.0f}};
    int done = 0;
    for (const Case& c : cases) {
        // Steps just the difference to the last case: 1, 6, 8, 15 and 15 frames.
        t.Step(c.frames - done);
        done = c.frames;
        EXPECT_NEAR(Yaw(agent), c.yaw, 0.05f) << "after " << c.frames << " frames";
    }
    EXPECT_NEAR(agent.steeringTarget().x, 15.0f, 0.1f);
    // Slower agents turn slower, the other way round too.
    agent.angularSpeed = 30.0f;
    agent.SetDestination({-15, 0, -10});
    // Ten frames at 30 degrees a second turn 10 degrees, as a default frame lasts 1/30 s.
    t.Step(10);
    EXPECT_NEAR(Yaw(agent), 90.0f + 10.0f, 0.05f) << "the shorter way from 90 to 270 is through 180";
}

TEST_F(NavScene, HeadingFollowsTheCornerAroundTheWall) {
    t.Load(WalledFloor);
    ASSERT_TRUE(nav().Build());
    // Starting at x = 3 puts the right end of the wall 7 away and the left end 13, so the nearer
    // side is not a tie.
    NavMeshAgent& agent = Agent({3, 0, -2}, 0.0f);
    ASSERT_TRUE(agent.SetDestination({3, 0, 5}));
    t.Step(60);
    // Blocked straight ahead: it heads for the nearer (right) end of the wall first.
    EXPECT_GT(agent.steeringTarget().x, 10.0f);
    // The corner lies near the wall's front face at -0.5; the tolerance leaves room for the
    // distance an agent keeps and for the mesh's coarseness.
    EXPECT_NEAR(agent.steeringTarget().z, -0.5f, 0.8f);
    const Vector3 d = agent.steeringTarget() - agent.transform().position();
    // x goes first in atan2 because yaw 0 looks along +Z. A target straight along +X gives
    // atan2(1, 0), which is 90 degrees.
    EXPECT_NEAR(Yaw(agent), std::atan2(d.x, d.z) * kRad2Deg, 0.5f);
}

TEST_F(NavScene, DestinationOffTheMeshGoesToItsNearestPoint) {
    t.Load([](Scene& s) {
        Box(s, "floor", {0, -0.5f, 0}, {40, 1, 40});
        Box(s, "rock", {0, 15, 10}, {6, 30, 6});  // too tall for its top to count
    });
    ASSERT_TRUE(nav().Build());
    NavMeshAgent& agent = Agent({0, 0, -10});
    ASSERT_TRUE(agent.SetDestination({0, 0, 10}));  // the middle of the rock
    t.Step();
    // The agent reports the point it settled on, not the one it was asked for.
    const Vector3 d = agent.destination();
    // The rock's front face is at 10 - 3 = 7, and the mesh stops about 0.5 before it.
    EXPECT_NEAR(d.z, 7.0f - 0.5f, 0.5f) << "the mesh edge in front of the rock";
    EXPECT_NEAR(d.y, 0.0f, 0.3f);
    EXPECT_TRUE(agent.hasPath());
    // Nothing of the mesh anywhere near: refused, the old destination kept.
    EXPECT_FALSE(agent.SetDestination({500, 0, 500}));
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    // Compared exactly, since a refused call must not touch the destination at all.
    EXPECT_EQ(agent.destination(), d);
}

// Destinations are looked for near the point first and in the wide box only when nothing near
// is nearer than what lies outside; either way the point is the wide box's nearest.
TEST_F(NavScene, ADestinationIsTheNearestPointOfTheWholeReach) {
    t.Load([](Scene& s) {
        WalledFloor(s);
        Box(s, "deck", {10, 2.25f, 10}, {8, 0.5f, 8});  // walkable top at 2.5, floor under it
        Box(s, "step", {-10, 0.55f, 10}, {8, 1.1f, 8});  // too high to climb: a top of its own
    });
    ASSERT_TRUE(nav().Build());
    // The targets sit where a near and a wide search could disagree: over and under the deck,
    // beside edges and high in the air.
    struct Case {
        const char* what;
        Vector3 target;
    } cases[] = {
        {"on the floor", {-5, 0, -5}},
        {"just above the floor", {-5, 1.2f, -5}},
        {"high over the floor", {-5, 3.5f, -5}},
        {"on the wall's top", {0, 3.0f, 0}},
        {"beside the wall", {0, 0, 1.2f}},
        {"just above the deck", {10, 2.8f, 10}},
        {"between deck and floor", {10, 1.4f, 10}},
        {"under the deck's edge", {13.5f, 0.5f, 10}},
        {"off the floor's edge", {23, 0, 0}},
        // High over the floor, a step's corner close across but far down.
        {"high over the floor beside the step", {-15.3f, 4.6f, 4.7f}},
    };
    for (const Case& c : cases) {
        // A fresh agent for each target, so no earlier destination can pass for the new one.
        NavMeshAgent& agent = Agent({-5, 0, -10});
        t.Step();
        ASSERT_TRUE(agent.SetDestination(c.target)) << c.what;
        Vector3 wide;
        // One plain search over the whole reach is the yardstick. The agent's search must land on
        // the same point, not on another that is merely close.
        ASSERT_TRUE(nav().SamplePosition(c.target, {10, 20, 10}, wide)) << c.what;
        EXPECT_LT(glm::distance(agent.destination(), wide), 1e-4f) << c.what;
        t.scene().Destroy(agent.gameObject());
    }
}

TEST_F(NavScene, UnreachableDestinationGivesThePathAsFarAsItGoes) {
    // A closed yard: its floor is mesh, but no way leads in.
    t.Load([](Scene& s) {
        Box(s, "floor", {0, -0.5f, 0}, {40, 1, 40});
        Box(s, "north", {10, 1.5f, 14}, {9, 3, 1});
        Box(s, "south", {10, 1.5f, 6}, {9, 3, 1});
        Box(s, "east", {14, 1.5f, 10}, {1, 3, 9});
        Box(s, "west", {6, 1.5f, 10}, {1, 3, 9});
    });
    ASSERT_TRUE(nav().Build());
    std::vector<Vector3> corners;
    // True means that a path was found, not that it arrives. A caller has to compare the last
    // corner with the goal to know.
    ASSERT_TRUE(nav().CalculatePath({-10, 0, -10}, {10, 0, 10}, corners));
    const Vector3 end = corners.back();
    // The walls stand 4 from the middle and are 1 thick, so the inside runs from 10 - 3.5 = 6.5 to
    // 10 + 3.5 = 13.5.
    EXPECT_FALSE(end.x > 6.5f && end.x < 13.5f && end.z > 6.5f && end.z < 13.5f) << "it cannot end inside";
    // The outer faces are 4.5 from the middle at their closest, which leaves 1.5 for the gap the
    // mesh keeps to a wall.
    EXPECT_LT(glm::length(end - Vector3{10, 0, 10}), 6.0f) << "but as near as it gets";

    NavMeshAgent& agent = Agent({-10, 0, -10});
    ASSERT_TRUE(agent.SetDestination({10, 0, 10}));
    t.Step(60);
    EXPECT_TRUE(agent.hasPath());
    const Vector3 d = agent.steeringTarget() - agent.transform().position();
    EXPECT_NEAR(Yaw(agent), std::atan2(d.x, d.z) * kRad2Deg, 0.5f);
    // The straight line to the yard's middle is at 45 degrees. The path ends somewhere outside the
    // walls, so 25 degrees either way are allowed.
    EXPECT_GT(Yaw(agent), 20.0f);
    EXPECT_LT(Yaw(agent), 70.0f);
}

TEST_F(NavScene, OnlyAnAgentOnTheMeshIsOnIt) {
    t.Load(WalledFloor);
    ASSERT_TRUE(nav().Build());
    NavMeshAgent& agent = Agent({0, 0, -10});
    EXPECT_TRUE(agent.isOnNavMesh());
    agent.transform().SetPosition({0, 30, -10});  // high in the drop
    // The answer follows the transform at once; no frame runs between the moves in this test.
    EXPECT_FALSE(agent.isOnNavMesh());
    // The target is on the mesh, but the agent is not, and that alone is enough to refuse it.
    EXPECT_FALSE(agent.SetDestination({5, 0, -10}));
    agent.transform().SetPosition({100, 0, 0});  // off the island
    EXPECT_FALSE(agent.isOnNavMesh());
    agent.transform().SetPosition({5, 0, 10});
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavScene, MovingTheObjectMovesTheAgent) {
    t.Load(WalledFloor);
    ASSERT_TRUE(nav().Build());
    NavMeshAgent& agent = Agent({0, 0, -10}, 90.0f);
    ASSERT_TRUE(agent.SetDestination({0, 0, -15}));
    t.Step(60);
    EXPECT_NEAR(Yaw(agent), 180.0f, 0.05f);
    // Put beyond the destination (as the bots do every frame): the heading comes round.
    agent.transform().SetPosition({0, 0, -19});
    // The goal now lies toward +Z, so the heading has to go from 180 to 0, which takes 45 frames
    // at 4 degrees each.
    t.Step(60);
    EXPECT_NEAR(agent.steeringTarget().z, -15.0f, 0.1f);
    // Taken as an angle difference, because a heading just short of 0 may read as 359.98.
    EXPECT_NEAR(DeltaAngle(Yaw(agent), 0.0f), 0.0f, 0.05f);
    // Teleported to the far side of the wall: the path is planned again around it.
    agent.transform().SetPosition({0, 0, 10});
    // Two frames are too few to finish the turn, so the steering target is checked and not the
    // heading.
    t.Step(2);
    // Both ends of the wall are equally far from x = 0, so either side will do.
    EXPECT_GT(std::abs(agent.steeringTarget().x), 10.0f);
}

TEST_F(NavScene, InactiveAgentIsNotUpdated) {
    t.Load(WalledFloor);
    ASSERT_TRUE(nav().Build());
    NavMeshAgent& agent = Agent({0, 0, -10});
    ASSERT_TRUE(agent.SetDestination({15, 0, -10}));
    agent.gameObject().SetActive(false);
    // The agent leaves the count as soon as its object is switched off, before any frame runs.
    EXPECT_EQ(nav().agentCount(), 0u);
    t.Step(30);
    EXPECT_NEAR(Yaw(agent), 0.0f, 1e-4f);
    EXPECT_FALSE(agent.SetDestination({15, 0, -10}));
    agent.gameObject().SetActive(true);
    // The destination is given again after waking, so the test does not depend on the first one
    // having been kept.
    ASSERT_TRUE(agent.SetDestination({15, 0, -10}));
    t.Step(30);
    EXPECT_NEAR(Yaw(agent), 90.0f, 0.05f);
}

TEST_F(NavScene, DebugLinesShowTheMeshAndThePath) {
    t.Load(WalledFloor);
    ASSERT_TRUE(nav().Build());
    NavMeshAgent& agent = Agent({0, 0, -10});
    agent.SetDestination({0, 0, 10});
    t.Step();
    std::vector<DebugLine> lines;
    nav().CollectDebugLines(lines);
    EXPECT_GT(lines.size(), 20u);
    for (const DebugLine& l : lines) {
        // Lines near y = 3 would mean mesh on top of the wall.
        EXPECT_NEAR(l.a.y, 0.0f, 0.5f);
        EXPECT_LT(std::abs(l.a.x), 20.01f);
    }
}

// A scene builder waits for the worker, yielding its progress.
SceneBuild BuildMatch(Scene& s, std::vector<float>* progress) {
    // The boxes have to exist before StartBuild, as they are what the mesh is built from.
    WalledFloor(s);
    co_yield 0.1f;
    auto build = s.Service<Navigation>().StartBuild();
    // Yielding instead of calling Wait hands control back between checks, so the old scene's
    // frames keep running.
    while (!build->Done()) {
        progress->push_back(build->progress());
        // Fits the worker's 0 to 1 into 0.1 to 0.9, so a build half done reports 0.5.
        co_yield 0.1f + 0.8f * build->progress();
    }
    // Called once Done is true; this is what gives the scene its mesh.
    EXPECT_TRUE(s.Service<Navigation>().Finish(*build));
}

TEST_F(NavScene, BuildsOnAWorkerWhileTheSceneLoads) {
    t.Load({}, 0);
    std::vector<float> progress;
    t.engine().scenes().Register(1, "match", SceneBuilder{[&](Scene& s) { return BuildMatch(s, &progress); }});
    auto op = t.engine().scenes().LoadSceneAsync(1);
    // The frames go on while the worker builds; between them, wait for the worker rather than
    // run frames until it happens to be done. A handful of frames is then enough.
    for (int i = 0; i < 20 && !op->isDone(); ++i) {
        t.Step();
        t.engine().background().WaitUntilIdle();
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(t.scene().name(), "match");
    EXPECT_TRUE(nav().hasNavMesh());
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
}

// The cache folder is made before the scene that uses it and removed after.
struct CacheFolder {
    testsupport::TempFolder cacheFolder{"navcache"};
};

class NavCache : protected CacheFolder, public NavScene {
protected:
    NavCache() : NavScene(cacheFolder.path) {}
    const std::filesystem::path& Folder() const { return cacheFolder.path; }
    std::filesystem::path File() { return NavMeshCache(Folder(), t.scene().name()).file(); }
    std::unique_ptr<NavMeshBuild> Run() {
        auto b = nav().StartBuild();
        b->Wait();
        EXPECT_TRUE(b->succeeded()) << b->error();
        return b;
    }
    // Stores `blob` as the cache of this input, as an edited file would be, and expects the
    // next build to refuse it in one line giving `why`, build the mesh anew and store that.
    void ExpectRefusedAndRebuilt(uint64_t hash, const std::vector<unsigned char>& blob, const std::string& why) {
        ASSERT_TRUE(NavMeshCache(Folder(), t.scene().name()).Store(hash, blob));
        ::testing::internal::CaptureStderr();
        auto b = Run();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(b->fromCache());
        EXPECT_NE(said.find("is damaged (" + why + ")"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_TRUE(nav().Finish(*b));
        EXPECT_TRUE(Run()->fromCache()) << "the rebuilt mesh was stored in its place";
    }
};

TEST_F(NavCache, StoredThenReadBackWhileTheInputIsTheSame) {
    t.Load(WalledFloor);
    EXPECT_FALSE(Run()->fromCache());
    ASSERT_TRUE(std::filesystem::exists(File()));
    auto again = Run();
    EXPECT_TRUE(again->fromCache());
    ASSERT_TRUE(nav().Finish(*again));
    std::vector<Vector3> corners;
    EXPECT_TRUE(nav().CalculatePath({0, 0, -5}, {0, 0, 5}, corners)) << "the cached mesh works";
}

TEST_F(NavCache, RebuiltWhenTheInputChanges) {
    t.Load(WalledFloor);
    Run();
    // The wall's place is part of the hashed input, so the stored mesh no longer fits. The run
    // after that finds the one just rebuilt.
    t.scene().Find("wall")->transform().SetPosition({3, 1.5f, 0});
    EXPECT_FALSE(Run()->fromCache()) << "a moved wall";
    EXPECT_TRUE(Run()->fromCache());
    NavMeshBuildSettings wider;
    wider.agentRadius = 0.8f;
    // Run uses the default settings, so this build is started by hand.
    auto b = nav().StartBuild(wider);
    b->Wait();
    EXPECT_FALSE(b->fromCache()) << "other agent settings";
}

TEST_F(NavCache, DamagedFilesAreRebuiltNotTrusted) {
    t.Load(WalledFloor);
    Run();
    const auto size = std::filesystem::file_size(File());
    struct Case {
        const char* what;
        std::function<void(std::fstream&)> damage;
    } cases[] = {
        {"a flipped byte in the mesh",
         [&](std::fstream& f) {
             f.seekp(static_cast<std::streamoff>(size / 2));
             f.put('\x5a');
         }},
        {"a flipped byte in the header",
         [](std::fstream& f) {
             f.seekp(2);
             f.put('?');
         }},
        {"cut short", [&](std::fstream&) { std::filesystem::resize_file(File(), size - 10); }},
        {"garbage appended",
         [](std::fstream& f) {
             f.seekp(0, std::ios::end);
             f.write("xx", 2);
         }},
        {"empty", [&](std::fstream&) { std::filesystem::resize_file(File(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Opened for reading and writing, so the old content is kept and edited in place. The
            // inner block closes the stream, which writes the damage out before Run reads the
            // file.
            std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
            c.damage(f);
        }
        // Run itself expects success, so damage may cost a rebuild but must not fail the build.
        auto b = Run();
        EXPECT_FALSE(b->fromCache());
        EXPECT_TRUE(nav().Finish(*b));
        // This also leaves an intact file for the next case to damage.
        EXPECT_TRUE(Run()->fromCache()) << "the rebuilt mesh was stored again";
    }
}

// A file whose checksum is right but whose tiles lie about what they hold: an edited or
// crafted cache. Detour would read wherever the tile says; none of these may reach it.
TEST_F(NavCache, EditedTilesAreRefusedAndRebuilt) {
    t.Load(WalledFloor);
    const uint64_t hash = Run()->inputHash();
    std::vector<unsigned char> sound;
    ASSERT_EQ(NavMeshCache(Folder(), t.scene().name()).Load(hash, sound), NavMeshCache::Read::Loaded);
    // The first tile with any polygons: Detour's header, then its vertices and polygons.
    size_t tileAt = sizeof(NavMeshBlobHeader);
    for (;;) {
        int size = 0;
        ASSERT_LT(tileAt + sizeof(size), sound.size());
        std::memcpy(&size, sound.data() + tileAt, sizeof(size));
        tileAt += sizeof(size);
        if (reinterpret_cast<const dtMeshHeader*>(sound.data() + tileAt)->polyCount > 0) break;
        tileAt += static_cast<size_t>(size);
    }
    struct Tile {
        dtMeshHeader* h;
        float* verts;
        dtPoly* polys;
        unsigned char* detailTris;
        dtBVNode* tree;
        // The first edge of polygon 0 with a neighbour inside the tile, and that neighbour.
        int Inner() const {
            for (int j = 0; j < polys[0].vertCount; ++j)
                if (polys[0].neis[j] != 0 && !(polys[0].neis[j] & DT_EXT_LINK)) return j;
            ADD_FAILURE() << "polygon 0 has no neighbour inside the tile";
            return 0;
        }
        dtPoly& Across(int edge) const { return polys[polys[0].neis[edge] - 1]; }
    };
    auto open = [&](std::vector<unsigned char>& blob) {
        unsigned char* d = blob.data() + tileAt;
        auto* h = reinterpret_cast<dtMeshHeader*>(d);
        auto align = [](size_t n) { return (n + 3) & ~size_t{3}; };
        const size_t verts = align(sizeof(dtMeshHeader));
        const size_t polys = verts + align(12 * static_cast<size_t>(h->vertCount));
        const size_t details = polys + align(sizeof(dtPoly) * h->polyCount) + align(sizeof(dtLink) * h->maxLinkCount);
        const size_t tris = details + align(sizeof(dtPolyDetail) * h->detailMeshCount) + align(12 * h->detailVertCount);
        const size_t tree = tris + align(4 * h->detailTriCount);
        return Tile{h, reinterpret_cast<float*>(d + verts), reinterpret_cast<dtPoly*>(d + polys), d + tris,
                    reinterpret_cast<dtBVNode*>(d + tree)};
    };
    struct Case {
        const char* what;
        std::function<void(Tile&)> edit;
        const char* why;  // as the line on stderr gives it
    } cases[] = {
        {"more vertices than the tile holds", [](Tile& x) { x.h->vertCount += 1 << 20; }, "counts larger than the tile"},
        {"more polygons than the tile holds", [](Tile& x) { x.h->polyCount += 1000; }, "counts larger than the tile"},
        {"a negative count", [](Tile& x) { x.h->detailTriCount = -4; }, "a negative count"},
        {"no link slots", [](Tile& x) { x.h->maxLinkCount = 0; }, "no link slots"},
        {"a corner past the vertices",
         [](Tile& x) { x.polys[0].verts[1] = static_cast<unsigned short>(x.h->vertCount); },
         "a polygon corner outside the vertices"},
        {"a neighbour past the polygons",
         [](Tile& x) { x.polys[0].neis[0] = static_cast<unsigned short>(x.h->polyCount + 1); },
         "a neighbour outside the polygons"},
        {"a polygon of seven corners", [](Tile& x) { x.polys[0].vertCount = 7; },
         "a polygon with a wrong number of corners"},
        {"a detail triangle past its mesh", [](Tile& x) { x.detailTris[0] = 200; },
         "a detail triangle corner outside its mesh"},
        {"a tree leaf past the polygons", [](Tile& x) { x.tree[0].i = x.h->polyCount; },
         "a bounding-volume node outside the tree"},
        {"a tree skip past the end", [](Tile& x) { x.tree[0].i = -(x.h->bvNodeCount + 1); },
         "a bounding-volume node outside the tree"},
        // What Detour's queries walk: a ray cast follows these from polygon to polygon without
        // counting, so any of them can keep it going for ever.
        {"a polygon its own neighbour", [](Tile& x) { x.polys[0].neis[x.Inner()] = 1; }, "a polygon its own neighbour"},
        {"a neighbour that does not name it back",
         [](Tile& x) {
             dtPoly& other = x.Across(x.Inner());
             for (int k = 0; k < other.vertCount; ++k)
                 if (other.neis[k] == 1) other.neis[k] = 0;
         },
         "a neighbour that does not share the edge back"},
        {"an edge inside the tile said to lead to the next tile",
         [](Tile& x) { x.polys[0].neis[x.Inner()] = DT_EXT_LINK | 0; }, "an edge to the next tile off the tile's border"},
        {"an edge to a corner of the tile", [](Tile& x) { x.polys[0].neis[x.Inner()] = DT_EXT_LINK | 1; },
         "an edge to no side of the tile"},
        {"a corner twice", [](Tile& x) { x.polys[0].verts[1] = x.polys[0].verts[0]; }, "a polygon with a corner twice"},
        {"a polygon wound the other way",
         [](Tile& x) { std::reverse(x.polys[0].verts, x.polys[0].verts + x.polys[0].vertCount); },
         "a polygon not convex and clockwise"},
        {"a corner beyond the tile", [](Tile& x) { x.verts[3 * x.polys[0].verts[0]] += 2 * (x.h->bmax[0] - x.h->bmin[0]); },
         "a polygon outside its tile"},
        {"a tile in another cell than its bounds", [](Tile& x) { x.h->x += 1; }, "a tile outside its cell of the grid"},
        {"a second layer", [](Tile& x) { x.h->layer = 1; }, "a tile on a layer of its cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> edited = sound;
        Tile tile = open(edited);
        ASSERT_GT(tile.h->bvNodeCount, 0);
        c.edit(tile);
        ExpectRefusedAndRebuilt(hash, edited, c.why);
    }
}

// Caches that once passed every check the game made and sent Detour's ray cast round in
// circles for good: one the fuzzer found (an edge inside a tile marked as leading to the next
// tile), and one where every polygon named itself across its inner edges. They are among the
// fuzz seeds, so the fuzzer keeps trying them too.
TEST_F(NavCache, CachesWhoseRaysWouldNeverEndAreRefusedAndRebuilt) {
    t.Load(WalledFloor);
    const uint64_t hash = Run()->inputHash();
    struct Case {
        const char* seed;
        const char* why;
    } cases[] = {
        {"ray-loop-edge-off-border", "an edge to the next tile off the tile's border"},
        {"ray-loop-own-neighbour", "a polygon its own neighbour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::ifstream in(std::filesystem::path(STORMDROP_NAVCACHE_SEEDS) / c.seed, std::ios::binary);
        const std::vector<unsigned char> looping{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(looping.empty());
        ExpectRefusedAndRebuilt(hash, looping, c.why);
        std::vector<Vector3> corners;
        EXPECT_TRUE(nav().CalculatePath({0, 0, -5}, {0, 0, 5}, corners));
    }
}

TEST(NavMeshCacheFile, NameCannotLeaveTheFolder) {
    NavMeshCache c("/tmp/cache", "../../etc/passwd");
    EXPECT_EQ(c.file().parent_path(), std::filesystem::path("/tmp/cache"));
    // The dots and slashes of the name are dropped, so no part of it can act as a folder.
    EXPECT_EQ(c.file().filename(), "etcpasswd.navmesh");
    // With no folder given the cache is off.
    EXPECT_FALSE(NavMeshCache("", "x").enabled());
}

}  // namespace

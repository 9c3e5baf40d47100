// What the renderer would draw, headless: instancing, culling, ordering, quality, effects.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "tests/support/TestEngine.h"

using namespace eng;

namespace {

// Runs the renderer without a picture, on a scene holding one camera. Tests look at the result in
// two ways: t.Step() runs a frame and leaves its counts in renderer->stats(), while Build() makes
// a queue on the spot whose batches can be examined. `renderer` and `cam` are not owned; they
// point into the engine and its scene.
struct HeadlessRender : ::testing::Test {
    testsupport::TestEngine t;
    Renderer* renderer = nullptr;
    Camera* cam = nullptr;
    MeshPtr box = Primitives::Box();
    MaterialPtr grey = std::make_shared<Material>("Grey");
    MaterialPtr glass = std::make_shared<Material>("Glass");

    void SetUp() override {
        renderer = &InstallRenderer(t.engine(), {});
        // This mode sends `glass` to the blended list; `grey` keeps the default and goes to the
        // opaque one.
        glass->mode = Material::Mode::Transparent;
        t.Load([&](Scene& s) {
            GameObject& c = s.CreateObject("Cam");  // at the origin looking along +Z
            cam = &c.AddComponent<Camera>();
            cam->clearFlags = Camera::ClearFlags::SolidColor;
        });
    }
    // The boxes share one mesh, so it is the material that decides which of them can fall into the
    // same batch.
    MeshRenderer& Add(Vector3 at, MaterialPtr mat, int layer = 0) {
        GameObject& go = t.scene().CreateObject("Box");
        go.layer = layer;
        go.transform().SetPosition(at);
        return go.AddComponent<MeshRenderer>(box, std::move(mat));
    }
    // Fills in a view from the camera by hand and builds a queue from the scene as it is now. The
    // result does not follow later changes, so a test that moves something has to call this again.
    RenderQueue Build() {
        RenderQueue q;
        CameraView v;
        v.view = cam->worldToCameraMatrix();
        v.projection = cam->projectionMatrix();
        // Column-vector order: the view matrix is applied to a point first, then the projection.
        v.viewProjection = v.projection * v.view;
        // Taken from the combined matrix, so the planes are in world space, like the positions of
        // the objects tested against them.
        Camera::FrustumPlanesFrom(v.viewProjection, v.planes);
        v.position = cam->transform().position();
        v.right = cam->transform().right();
        v.up = cam->transform().up();
        v.cullingMask = cam->cullingMask;
        RenderStats stats;
        q.Build(*t.scene().FindService<RenderWorld>(), v, stats);
        return q;
    }
};

}  // namespace

TEST_F(HeadlessRender, SharedMeshAndMaterialDrawInOneInstancedCall) {
    // i / 10 is integer division, so this is five rows of ten: x from -5 to 4, y from -2 to 2.
    for (int i = 0; i < 50; ++i) Add({(i % 10) - 5.0f, (i / 10) - 2.0f, 30}, grey);
    auto red = std::make_shared<Material>("Red");
    for (int i = 0; i < 5; ++i) Add({i * 1.0f, 0, 20}, red);
    Add({0, 0, -10}, grey);           // behind the camera
    Add({0, 0, 20}, grey, 5);         // on a layer the camera does not see
    cam->cullingMask = ~(1u << 5);
    t.Step();
    const RenderStats& s = renderer->stats();
    EXPECT_EQ(s.meshesDrawn, 55);
    // The box behind the camera and the one on the hidden layer both count as culled.
    EXPECT_EQ(s.meshesCulled, 2);
    // One call for each mesh and material pair: 50 grey boxes and 5 red ones.
    EXPECT_EQ(s.drawCalls, 2);
    EXPECT_EQ(s.triangles, 55 * 12);

    RenderQueue q = Build();
    ASSERT_EQ(q.opaque.size(), 2u);
    // Summed over the batches, so the check does not depend on which of them comes first.
    uint32_t total = 0;
    for (const MeshBatch& b : q.opaque) total += b.count;
    EXPECT_EQ(total, 55u);
    // Each batch's instances are its renderers' matrices, in one block.
    EXPECT_EQ(q.instances.size(), 55u);
}

TEST_F(HeadlessRender, BlendedThingsGoBackToFrontAfterTheOpaqueOnes) {
    // Added at 10, 40, 25, which is neither order, so a list left unsorted cannot pass. Sorted it
    // reads 40, 25, 10.
    Add({0, 0, 10}, glass);
    Add({0, 0, 40}, glass);
    Add({0, 0, 25}, glass);
    Add({0, 0, 5}, grey);
    RenderQueue q = Build();
    ASSERT_EQ(q.blended.size(), 3u);
    EXPECT_GT(q.blended[0].distance, q.blended[1].distance);
    EXPECT_GT(q.blended[1].distance, q.blended[2].distance);
    EXPECT_EQ(q.opaque.size(), 1u);
}

TEST_F(HeadlessRender, OpaqueBatchesGoNearToFarWithTheGroundLast) {
    auto red = std::make_shared<Material>("Red"), blue = std::make_shared<Material>("Blue");
    GameObject& ground = t.scene().CreateObject("Ground");
    ground.transform().SetPosition({0, -2, 40});
    // The plane reaches under and behind the camera, so by its nearest point it would go first. It
    // is expected last all the same.
    ground.AddComponent<MeshRenderer>(Primitives::PlaneGrid(200, 200, 4, 4), grey);
    // Red at 30 is added before blue at 8 and 60. Adding order would put red first, and so would
    // sorting by blue's mean distance of 34; just the nearest instance puts blue ahead.
    Add({0, 0, 30}, red);
    Add({1, 0, 8}, blue);
    Add({-1, 0, 60}, blue);  // the nearer blue one decides where its batch goes
    RenderQueue q = Build();
    ASSERT_EQ(q.opaque.size(), 3u);
    EXPECT_EQ(q.opaque[0].material, blue.get());
    EXPECT_EQ(q.opaque[1].material, red.get());
    EXPECT_EQ(q.opaque[2].material, grey.get());
}

TEST_F(HeadlessRender, ShadowsAreDrawnAndLookedUpOnlyWhereTheyCanFallInView) {
    auto under = std::make_shared<Material>("Under"), far = std::make_shared<Material>("Far"),
         red = std::make_shared<Material>("Red"), hidden = std::make_shared<Material>("Hidden");
    // Flattens the shared box into a wide thin slab that receives shadows but casts none, so the
    // tiles never appear among the casters.
    auto tile = [&](Vector3 at, MaterialPtr mat) {
        MeshRenderer& r = Add(at, std::move(mat));
        r.transform().SetLocalScale({8.0f, 0.1f, 8.0f});
        r.castShadows = false;
    };
    tile({0, -2, 10}, under);
    tile({30, -2, 40}, far);  // in view, 20 m from any caster
    // This local hides the fixture's mesh of the same name; Add still uses the mesh.
    MeshRenderer& box = Add({0, -1, 10}, red);  // stands on the near tile
    // x = -50 is inside the light's box, which reaches to 60, so the light's planes alone would
    // keep it. It has to be dropped because neither it nor its shadow is in view.
    Add({-50, -1, 5}, hidden);  // out of view, its shadow too
    // The sun straight overhead, its box 120 m across around the view.
    const Matrix4 light = glm::orthoLH_NO(-60.0f, 60.0f, -60.0f, 60.0f, -100.0f, 100.0f) *
                          glm::lookAtLH(Vector3{0.0f}, Vector3{0, -1, 0}, Vector3{0, 0, 1});
    Plane planes[6];
    Camera::FrustumPlanesFrom(light, planes);
    // Needs a queue that Build has filled: BuildShadowCasters adds the casters to it and marks the
    // opaque batches a shadow can reach. Keyed by material name, which works because each material
    // here makes a single batch.
    auto shadowedBatches = [&](RenderQueue& q) {
        RenderStats stats;
        q.BuildShadowCasters(*t.scene().FindService<RenderWorld>(), planes, ~0u, {0, 0, 0}, 200.0f, light, 1024, stats);
        std::map<std::string, bool> shadowed;
        for (const MeshBatch& b : q.opaque) shadowed[b.material->name] = b.shadowed;
        return shadowed;
    };
    RenderQueue q = Build();
    const std::map<std::string, bool> near = shadowedBatches(q);
    ASSERT_EQ(q.shadowCasters.size(), 1u);
    EXPECT_EQ(q.shadowCasters[0].count, 1u);
    // Column 3 of the instance matrix is its translation, which tells which box this is.
    EXPECT_EQ(q.shadowInstances[0][3], Vector4(0, -1, 10, 1)) << "only the box in view casts";
    // The box's own batch counts as shadowed too, as a caster can shade itself. "Hidden" is
    // missing because the view never drew it.
    EXPECT_EQ(near, (std::map<std::string, bool>{{"Under", true}, {"Red", true}, {"Far", false}}));

    // Moved over the far tile, the box shadows that one and no longer the near one.
    box.transform().SetPosition({30, -1, 40});
    // Built anew, since the old queue still holds the box's former matrix and the marks made from
    // it.
    q = Build();
    EXPECT_EQ(shadowedBatches(q), (std::map<std::string, bool>{{"Under", false}, {"Red", true}, {"Far", true}}));
}

TEST_F(HeadlessRender, AGroundInPatchesDrawsWhatIsInViewAndShadowsOnlyWhereCastersStand) {
    // 80 m square of ground in 8 m patches (10 x 10), its near edge under the camera.
    MeshPtr grid = Primitives::PlaneGrid(80, 80, 40, 40);
    // 80 / 8 = 10 patches a side. With 40 cells a side each cell is 2 m, so a patch is 4 x 4
    // cells, or 32 triangles.
    grid->SplitIntoPatches(8.0f);
    ASSERT_EQ(grid->patches().size(), 100u);
    size_t covered = 0;
    for (const MeshPatch& p : grid->patches()) {
        EXPECT_EQ(p.firstIndex, covered) << "patches follow each other without gaps";
        covered += p.indexCount;
        // Extents are half sizes: 4 for an 8 m patch, with a little room for rounding.
        EXPECT_LE(p.bounds.extents.x, 4.0f + 1e-3f);
        EXPECT_LE(p.bounds.extents.z, 4.0f + 1e-3f);
    }
    // Together with the gapless starts above, this means each index belongs to exactly one patch.
    EXPECT_EQ(covered, grid->indices().size());
    GameObject& ground = t.scene().CreateObject("Ground");
    ground.transform().SetPosition({0, -2, 40});
    MeshRenderer& gr = ground.AddComponent<MeshRenderer>(grid, grey);
    // Leaves the box as the sole caster, so the shadowed patches are those around it.
    gr.castShadows = false;
    // x = 0 is a border between patches (-40 + 5 * 8), so the shadow can fall on both sides of it.
    Add({0, -1.5f, 20}, std::make_shared<Material>("Red"));

    RenderQueue q = Build();
    int groundBatches = 0;
    // The comparison adds 1 for each batch that draws the ground mesh.
    for (const MeshBatch& b : q.opaque) groundBatches += b.mesh == grid.get();
    EXPECT_GT(groundBatches, 10) << "a batch a patch in view";
    EXPECT_LT(groundBatches, 100) << "the patches behind the camera's sides are left out";
    // The sun straight overhead: the box's shadow falls on the patch it stands on.
    const Matrix4 light = glm::orthoLH_NO(-60.0f, 60.0f, -60.0f, 60.0f, -100.0f, 100.0f) *
                          glm::lookAtLH(Vector3{0.0f}, Vector3{0, -1, 0}, Vector3{0, 0, 1});
    Plane planes[6];
    Camera::FrustumPlanesFrom(light, planes);
    RenderStats stats;
    q.BuildShadowCasters(*t.scene().FindService<RenderWorld>(), planes, ~0u, {0, 0, 0}, 200.0f, light, 1024, stats);
    uint32_t shadowedTriangles = 0, drawnTriangles = 0;
    for (const MeshBatch& b : q.opaque)
        if (b.mesh == grid.get()) {
            drawnTriangles += b.indexCount / 3;
            if (b.shadowed) shadowedTriangles += b.indexCount / 3;
        }
    EXPECT_GT(shadowedTriangles, 0u);
    EXPECT_LE(shadowedTriangles, 4u * 32u) << "at most the four patches around the box's corner";

    // Joined, runs of neighbours are one call each, and they cover the same triangles.
    RenderStats joined;
    // Comes after the shadow pass because patches are joined by their marks: shadowed and plain
    // neighbours stay in separate runs.
    q.JoinPatches(joined);
    int runs = 0;
    uint32_t joinedTriangles = 0, joinedShadowed = 0;
    for (const MeshBatch& b : q.opaque)
        if (b.mesh == grid.get()) {
            ++runs;
            joinedTriangles += b.indexCount / 3;
            if (b.shadowed) joinedShadowed += b.indexCount / 3;
        }
    EXPECT_EQ(joinedTriangles, drawnTriangles);
    // A run that mixed both kinds would change this sum, even with the total above still right.
    EXPECT_EQ(joinedShadowed, shadowedTriangles);
    EXPECT_LE(runs, 10 + 4) << "a run per row, and the shadowed patches cut a few";
    // Counts the box's batch as well as the runs of ground.
    EXPECT_EQ(joined.drawCalls, static_cast<int>(q.opaque.size()));

    // New geometry drops the patches: the mesh is drawn whole again.
    grid->Set(std::vector<MeshVertex>(grid->vertices()), std::vector<uint32_t>(grid->indices()));
    EXPECT_TRUE(grid->patches().empty());
}

TEST_F(HeadlessRender, QualityLevelsAndTheirExpensiveChanges) {
    ASSERT_EQ(kQualityLevelCount, 6);
    // The second argument says whether the expensive settings are applied too.
    renderer->SetQualityLevel(0, true);
    EXPECT_FALSE(renderer->quality().shadows);
    EXPECT_FLOAT_EQ(renderer->appliedResolutionScale(), kQualityLevels[0].resolutionScale);
    // A cheap switch keeps the expensive settings of before.
    renderer->SetQualityLevel(2, false);
    // The level moves to 2 while the resolution scale in force is still that of level 0.
    EXPECT_EQ(renderer->qualityLevel(), 2);
    EXPECT_FLOAT_EQ(renderer->appliedResolutionScale(), kQualityLevels[0].resolutionScale);
    renderer->SetQualityLevel(5, true);
    EXPECT_TRUE(renderer->quality().shadows);
    EXPECT_EQ(renderer->appliedShadowMapSize(), kQualityLevels[5].shadowMapSize);
    // Levels outside the table go to its nearest end: 99 becomes 5 and -3 becomes 0.
    renderer->SetQualityLevel(99, true);
    EXPECT_EQ(renderer->qualityLevel(), 5);
    renderer->SetQualityLevel(-3, true);
    EXPECT_EQ(renderer->qualityLevel(), 0);
    // Starts at 1 because level 0 was checked through quality() above.
    for (int i = 1; i < kQualityLevelCount; ++i)
        EXPECT_EQ(kQualityLevels[i].shadows, i >= 3) << "shadows from level 3 up";

    // Shadows add a caster pass only where the level has them.
    t.scene().CreateObject("Sun").AddComponent<Light>();
    Add({0, 0, 10}, grey);
    renderer->SetQualityLevel(2, false);
    t.Step();
    EXPECT_EQ(renderer->stats().shadowDrawCalls, 0);
    renderer->SetQualityLevel(3, true);
    t.Step();
    // One box is one caster batch, hence a single call.
    EXPECT_EQ(renderer->stats().shadowDrawCalls, 1);
}

TEST_F(HeadlessRender, ParticlesKeepTheirBudgetAndStop) {
    GameObject& go = t.scene().CreateObject("Fx");
    // Kept inactive while it is set up, so that playOnAwake is already false when the system
    // wakes.
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.maxParticles = 100;
    // No steady emission, so the counts below come from Emit alone.
    ps.rateOverTime = 0;
    ps.playOnAwake = false;
    go.SetActive(true);
    EXPECT_FALSE(ps.isPlaying());
    renderer->SetQualityLevel(0, true);
    ps.Emit(500);
    // 500 are asked for, but the total stops at maxParticles times the level's budget, with the
    // fraction cut off.
    EXPECT_EQ(ps.particleCount(), static_cast<int>(100 * kQualityLevels[0].particleBudget));
    renderer->SetQualityLevel(5, true);
    ps.Emit(500);
    EXPECT_EQ(ps.particleCount(), 100);
    // They die after their lifetime (at most 1.2 x startLifetime).
    t.StepSeconds(ps.startLifetime * 1.25f);
    EXPECT_EQ(ps.particleCount(), 0);

    ps.rateOverTime = 50;
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    t.StepSeconds(0.5);
    // 50 a second for half a second is 25; the margin allows for how emission falls on the steps.
    EXPECT_NEAR(ps.particleCount(), 25, 2);
    RenderQueue q = Build();
    ASSERT_EQ(q.blended.size(), 1u);
    // Six vertices a particle, two triangles each: 25 particles make 150.
    EXPECT_EQ(q.blended[0].vertexCount, static_cast<uint32_t>(ps.particleCount()) * 6);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    const int left = ps.particleCount();
    t.Step();
    // A plain Stop ends emission and lets living particles run out, so the count may fall but not
    // grow.
    EXPECT_LE(ps.particleCount(), left);
    ps.Play();
    // With true the living particles are removed at once, without a step in between.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);

    // A system that does not loop stops by itself after its duration.
    ps.looping = false;
    ps.duration = 0.3f;
    ps.Play();
    // Longer than the 0.3 s duration, so the system has reached its end.
    t.StepSeconds(0.4);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(HeadlessRender, TrailsLayPointsOnlyWhileEmittingAndLinesDrawTheirPoints) {
    GameObject& go = t.scene().CreateObject("Comet");
    go.transform().SetPosition({0, 0, 10});
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    for (int i = 0; i < 5; ++i) {
        // One move and one step lay one point, so five rounds give five, all younger than the
        // trail's 0.5 s.
        go.transform().Translate({1, 0, 0});
        t.Step();
    }
    EXPECT_EQ(trail.positionCount(), 5);
    trail.emitting = false;
    // Moves again while not emitting, so the unchanged count is not just the result of standing
    // still.
    go.transform().Translate({1, 0, 0});
    t.Step();
    EXPECT_EQ(trail.positionCount(), 5);
    t.StepSeconds(0.6);
    EXPECT_EQ(trail.positionCount(), 0);  // faded out, none laid

    auto& line = t.scene().CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {0, 0, 10});
    line.SetPosition(1, {1, 0, 10});
    line.SetPosition(2, {2, 1, 10});
    line.SetPosition(7, {9, 9, 9});  // ignored
    RenderQueue q = Build();
    // The trail has no points left and adds no batch, so this one is the line's.
    ASSERT_EQ(q.blended.size(), 1u);
    // Three points make two segments of six vertices each; the write to index 7 did not lengthen
    // the line.
    EXPECT_EQ(q.blended[0].vertexCount, 12u);  // two segments
    line.SetEnabled(false);
    EXPECT_TRUE(Build().blended.empty());
}

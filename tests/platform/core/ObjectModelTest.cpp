/*
 * Checks when objects and behaviours wake, update, switch off and disappear, and how lookups,
 * references and transforms follow those changes. Logger and Probe components record their
 * callbacks while a TestEngine loads a scene and steps it frame by frame. Activation changes call
 * back at once, whereas Start and the updates wait for a step and destruction waits for the end of
 * a frame. Assertions placed before and after a step rely on that split, so moving a Step()
 * changes what is being tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::Probe;
using testsupport::TestEngine;

namespace {

// Records every callback as "name:Callback".
class Logger : public Behaviour {
public:
    // Keeps the address of the caller's vector, not a copy. The vector must outlive the component,
    // because tearing down the engine can still log OnDestroy.
    Logger(std::vector<std::string>& l, std::string name) : log(&l), id(std::move(name)) {}
    std::vector<std::string>* log;
    std::string id;
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) { log->push_back(id + ":" + what); }
};

// The extra arguments go on to Logger's constructor, so the name and log are already set when
// Awake runs inside AddComponent.
Logger& AddLogger(GameObject& go, std::vector<std::string>& log, std::string id) {
    return go.AddComponent<Logger>(log, std::move(id));
}

// Overrides nothing, which gives the dispatch test an empty callback set and the reference tests a
// component with no behaviour of its own.
class Plain : public Behaviour {};
class WithUpdate : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
// Adds no override itself, so its Update is found only if inherited ones are taken into account.
class Derived : public WithUpdate {};

}  // namespace

TEST(ObjectModel, LifecycleOrderOverFrames) {
    std::vector<std::string> log;
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& go = scene.CreateObject("a");
    AddLogger(go, log, "a");
    // Adding to an active object wakes and enables the component before AddComponent returns,
    // while Start is left for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));

    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));

    log.clear();
    go.SetActive(false);
    // Both switches happen between frames and each calls back at once, so the step that follows
    // adds just the updates.
    go.SetActive(true);
    t.Step();
    // Awake and Start run once only; enable callbacks run on every switch.
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}));

    log.clear();
    scene.Destroy(go);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // The marked object still gets its updates in this frame. OnDisable and then OnDestroy come
    // after LateUpdate.
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST(ObjectModel, AwakeRunsAtFirstActivationEvenWhenDisabled) {
    std::vector<std::string> log;
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& go = scene.CreateObject("pooled");
    // Has to come before the component is added; on an active object Awake would run inside
    // AddComponent.
    go.SetActive(false);
    Logger& l = AddLogger(go, log, "p");
    l.SetEnabled(false);
    t.Step();
    EXPECT_TRUE(log.empty()) << "an object built switched off has not woken";

    go.SetActive(true);
    // Awake depends on the object being active and not on the behaviour's own enabled flag.
    // OnEnable and Start need both.
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake"}));
    t.Step();
    EXPECT_EQ(log.size(), 1u) << "a disabled behaviour neither starts nor updates";

    // Enabling calls OnEnable at once, and the Start held back so far runs in the next step, ahead
    // of the first Update.
    l.SetEnabled(true);
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));

    log.clear();
    scene.Destroy(go);
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
}

TEST(ObjectModel, ParentActivationReachesChildrenButNotInactiveOnes) {
    std::vector<std::string> log;  // outlives the engine: teardown still logs OnDestroy
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& root = scene.CreateObject("root");
    root.SetActive(false);
    // The child keeps its own active flag under the inactive root, so activeSelf() is true while
    // activeInHierarchy() is false. That also holds back its Awake when the logger is added.
    GameObject& on = scene.CreateObject("on", &root.transform());
    GameObject& off = scene.CreateObject("off", &root.transform());
    off.SetActive(false);
    AddLogger(on, log, "on");
    AddLogger(off, log, "off");
    EXPECT_FALSE(on.activeInHierarchy());
    EXPECT_TRUE(on.activeSelf());

    root.SetActive(true);
    EXPECT_TRUE(on.activeInHierarchy());
    EXPECT_FALSE(off.activeInHierarchy());
    // The other child's own flag is still off, so switching the root on gives it no callback, not
    // even Awake.
    EXPECT_EQ(log, (std::vector<std::string>{"on:Awake", "on:OnEnable"}));

    log.clear();
    root.SetActive(false);
    // Nothing is logged for the child that has not woken: there was no OnEnable to undo.
    EXPECT_EQ(log, (std::vector<std::string>{"on:OnDisable"}));
}

TEST(ObjectModel, InstantiateWakesTheWholeTreeAfterBuildingIt) {
    TestEngine t;
    Scene& scene = t.Load();
    std::vector<std::string> seen;

    // A template is a name plus a builder that fills in the root it is given. Instantiate lets the
    // builder finish before any Awake runs, so components can look up children regardless of the
    // order they were added in.
    Template tpl{"crate", [&](GameObject& root) {
                     auto& p = root.AddComponent<Probe>();
                     // Awake must see the child that the builder adds after this component.
                     p.onAwake = [&seen, &root] {
                         seen.push_back("awake children=" + std::to_string(root.transform().childCount()));
                     };
                     GameObject& lid = root.scene().CreateObject("lid", &root.transform());
                     lid.transform().SetLocalPosition({0, 1, 0});
                     lid.AddComponent<Probe>().onAwake = [&seen] { seen.push_back("lid awake"); };
                 }};
    // The pose given here goes to the root. The lid's offset (0, 1, 0) lies on the yaw axis, so
    // the turn leaves it alone and the lid ends at (5, 1, 2).
    GameObject& go = scene.Instantiate(tpl, {5, 0, 2}, Euler(0, 90, 0));
    EXPECT_EQ(seen, (std::vector<std::string>{"awake children=1", "lid awake"}));
    EXPECT_EQ(go.name, "crate");
    EXPECT_TRUE(SameVector(go.transform().position(), {5, 0, 2}));
    // The child keeps its authored offset, turned with its parent.
    EXPECT_TRUE(SameVector(go.transform().GetChild(0).position(), {5, 1, 2}));
    EXPECT_NEAR(go.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST(ObjectModel, RefEmptiesOnlyOnceTheTargetIsGone) {
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& go = scene.CreateObject("plate");
    auto& comp = go.AddComponent<Plain>();
    GameObject& child = scene.CreateObject("child", &go.transform());
    Ref<GameObject> r(go);
    Ref<Plain> rc(comp);
    // A reference to a derived component converts to one of its base and tracks the same target,
    // so both empty together.
    Ref<Behaviour> rb = rc;
    Ref<GameObject> rchild(child);
    Ref<GameObject> none;

    EXPECT_FALSE(none);
    EXPECT_EQ(r.Get(), &go);
    EXPECT_EQ(rb.Get(), &comp);

    scene.Destroy(go);
    EXPECT_TRUE(r) << "still there until the end of the frame";
    // Between Destroy and the end of the frame, destroying() is what tells a doomed object from a
    // living one; the reference alone still reads as set.
    EXPECT_TRUE(go.destroying());
    t.Step();
    EXPECT_FALSE(r);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rchild) << "children go with their parent";

    // A new object reusing the slot must not revive the old refs.
    GameObject& other = scene.CreateObject("other");
    EXPECT_FALSE(r);
    EXPECT_EQ(Ref<GameObject>(other).Get(), &other);
}

TEST(ObjectModel, DelayedDestroyAndDestroyingAComponent) {
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& go = scene.CreateObject("loot");
    auto& body = go.AddComponent<Plain>();
    Ref<GameObject> r(go);
    Ref<Plain> rbody(body);

    // Destroying a component takes away just that component; its object and references to the
    // object stay valid.
    scene.Destroy(body);
    scene.Destroy(body);  // twice in a frame is once
    t.Step();
    EXPECT_FALSE(rbody);
    EXPECT_TRUE(r);
    EXPECT_EQ(go.GetComponent<Plain>(), nullptr);

    // Counted in game time at 1/30 s a step. After 29 steps about 0.97 s have passed and the
    // object remains; two more make 31/30 s, past the delay even with some rounding error.
    scene.Destroy(go, 1.0f);
    t.Step(29);  // 29/30 s
    EXPECT_TRUE(r);
    t.Step(2);
    EXPECT_FALSE(r);
}

TEST(ObjectModel, DestroyDuringCallbacksCascades) {
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    Ref<GameObject> rb(b);
    // OnDestroy runs while the end-of-frame removal is under way, so the removal has to pick up
    // objects queued during it. Left for the next frame, b would still be counted after this
    // single step.
    a.AddComponent<Probe>().onDestroy = [&scene, &b] { scene.Destroy(b); };
    scene.Destroy(a);
    t.Step();
    EXPECT_FALSE(rb) << "an object destroyed from OnDestroy goes in the same frame";
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(ObjectModel, OnlyOverriddenCallbacksAreDispatched) {
    // CallbacksOf works from the type alone, without an instance, and gives a set of bits with one
    // for each overridden callback. No bits means the type has nothing to dispatch.
    EXPECT_EQ(CallbacksOf<Plain>(), 0u);
    EXPECT_EQ(CallbacksOf<WithUpdate>(), kCallUpdate);
    EXPECT_EQ(CallbacksOf<Derived>(), kCallUpdate) << "an inherited override counts";

    TestEngine t;
    Scene& scene = t.Load();
    auto& d = scene.CreateObject("d").AddComponent<Derived>();
    t.Step(3);
    EXPECT_EQ(d.updates, 3);
}

TEST(ObjectModel, UpdateRunsInCreationOrderAndNewBehavioursWaitAFrame) {
    TestEngine t;
    Scene& scene = t.Load();
    std::vector<int> order;
    // The index is captured by value because the loop variable is gone by the time the updates
    // run; order is shared by reference.
    for (int i = 0; i < 3; ++i) scene.CreateObject("o").AddComponent<Probe>().onUpdate = [&order, i] {
        order.push_back(i);
    };
    bool spawned = false;
    // The spawner is created last and so updates after the three others. Its flag limits it to one
    // new object, which keeps the expected order finite and readable.
    scene.CreateObject("spawner").AddComponent<Probe>().onUpdate = [&] {
        if (spawned) return;
        spawned = true;
        scene.CreateObject("late").AddComponent<Probe>().onUpdate = [&order] { order.push_back(9); };
    };
    t.Step();
    // No 9 yet: the object was added in the middle of the update pass and first updates in the
    // following frame.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    t.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2, 9}));
}

TEST(ObjectModel, LookupsFollowActivity) {
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& root = scene.CreateObject("root");
    root.tag = "GameController";
    GameObject& mid = scene.CreateObject("mid", &root.transform());
    GameObject& leaf = scene.CreateObject("leaf", &mid.transform());
    auto& a = root.AddComponent<WithUpdate>();
    auto& b = leaf.AddComponent<WithUpdate>();

    EXPECT_EQ(scene.FindWithTag("GameController"), &root);
    // The search starts at the object itself, so the leaf finds its own component, while mid has
    // none and climbs to the root.
    EXPECT_EQ(leaf.GetComponentInParent<WithUpdate>(), &b);
    EXPECT_EQ(mid.GetComponentInParent<WithUpdate>(), &a);
    EXPECT_EQ(mid.GetComponentInChildren<WithUpdate>(), &b);
    // The path is relative to the transform it is called on, so the root's own name is not part of
    // it.
    EXPECT_EQ(root.transform().Find("mid/leaf"), &leaf.transform());

    std::vector<WithUpdate*> found;
    found.reserve(8);
    root.GetComponentsInChildren(found);
    // The root's own component comes first, then those below it.
    EXPECT_EQ(found, (std::vector<WithUpdate*>{&a, &b}));

    mid.SetActive(false);
    EXPECT_EQ(mid.GetComponentInChildren<WithUpdate>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<WithUpdate>(true), &b);
    // The vector still holds two entries from the call above; getting just one back shows that the
    // results replace its contents and are not appended.
    root.GetComponentsInChildren(found);
    EXPECT_EQ(found, (std::vector<WithUpdate*>{&a}));
    root.GetComponentsInChildren(found, true);
    // The second argument brings back components on inactive objects, so the leaf's is counted
    // again.
    EXPECT_EQ(found.size(), 2u);

    root.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("GameController"), nullptr) << "inactive objects are not found by tag";
}

TEST(ObjectModel, TransformHierarchyAndSiblingOrder) {
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& c1 = scene.CreateObject("c1", &parent.transform());
    GameObject& c2 = scene.CreateObject("c2", &parent.transform());
    GameObject& c3 = scene.CreateObject("c3", &parent.transform());
    c1.transform().SetLocalPosition({0, 0, 1});
    // Local +Z turned by 90 degrees of yaw points along +X, and is scaled by 2.
    EXPECT_TRUE(SameVector(c1.transform().position(), {12, 0, 0}));
    EXPECT_TRUE(SameVector(c1.transform().forward(), {1, 0, 0}));

    parent.transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(SameVector(c1.transform().position(), {2, 0, 0})) << "children follow a moved parent";

    // Moving c3 to the front pushes c1 from 0 to 1 and c2 to 2. SetAsLastSibling then puts c3 back
    // at index 2.
    c3.transform().SetSiblingIndex(0);
    EXPECT_EQ(c3.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(&parent.transform().GetChild(1), &c1.transform());
    c3.transform().SetAsLastSibling();
    EXPECT_EQ(&parent.transform().GetChild(2), &c3.transform());

    // Re-parenting keeps the world pose by default.
    Vector3 before = c2.transform().position();
    // Gives c2 an offset that both the parent's scale and its yaw alter: (1, 2, 3) scales to (2,
    // 4, 6) and turns to (6, 4, -2). Detaching has to write that into the local pose, or c2 would
    // jump.
    c2.transform().SetLocalPosition({1, 2, 3});
    before = c2.transform().position();
    c2.transform().SetParent(nullptr);
    EXPECT_TRUE(glm::length(c2.transform().position() - before) < 1e-4f);
    EXPECT_EQ(parent.transform().childCount(), 2);
    // c1 is already a child of parent, so the link would close a loop. SetParent answers false and
    // makes no change of parent.
    EXPECT_FALSE(parent.transform().SetParent(&c1.transform())) << "no cycles";

    // The scene's roots follow re-parenting both ways, and a root that was parented and then
    // destroyed with its new parent leaves nothing behind.
    auto isRoot = [&](GameObject& go) {
        const auto& roots = scene.rootObjects();
        return std::find(roots.begin(), roots.end(), &go) != roots.end();
    };
    EXPECT_TRUE(isRoot(c2));
    GameObject& box = scene.CreateObject("box");
    GameObject& loose = scene.CreateObject("loose");
    loose.transform().SetParent(&box.transform());
    EXPECT_FALSE(isRoot(loose));
    // Taken after loose has left the roots, so destroying box with its child should lower the
    // count by exactly one.
    const size_t roots = scene.rootObjects().size();
    scene.Destroy(box);
    t.Step();
    EXPECT_EQ(scene.rootObjects().size(), roots - 1);

    // Read before the parent moves and compared for inequality alone, since the size of the change
    // is no part of the rule.
    uint32_t v = c1.transform().worldVersion();
    parent.transform().SetPosition({0, 5, 0});
    EXPECT_NE(c1.transform().worldVersion(), v) << "a parent's move changes the child's world version";
}

TEST(ObjectModel, DeactivatingUnderAnInactiveParent) {
    std::vector<std::string> log;  // outlives the engine: teardown still logs OnDestroy
    TestEngine t;
    Scene& scene = t.Load();
    GameObject& shelf = scene.CreateObject("shelf");
    shelf.SetActive(false);
    GameObject& item = scene.CreateObject("item");
    AddLogger(item, log, "i");
    // The item woke and was enabled inside AddLogger. Clearing the log leaves just what
    // re-parenting causes.
    log.clear();
    // Nobody calls SetActive on the item; moving under an inactive parent alone takes it out of
    // the active hierarchy and must disable its behaviours.
    item.transform().SetParent(&shelf.transform());
    EXPECT_FALSE(item.activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"i:OnDisable"}));
}

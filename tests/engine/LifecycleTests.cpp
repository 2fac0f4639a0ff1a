/*
 * Pins down when the engine calls a component's hooks and in what order, by having components
 * write each call into a list that the tests compare. Tracer adds its lines through the global
 * gTrace, which the fixture points at its own list for the length of one test. A test changes
 * objects, calls Take to collect and clear what was traced, and steps the harness when it needs
 * frames to pass. Other tests cover hierarchy queries, templates, additive scenes and the quit
 * hook, some with small local components instead of Tracer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

using namespace engine;

namespace {

// Null outside a running test, and Say then drops the line; the list belongs to the fixture.
std::vector<std::string>* gTrace = nullptr;

// Overrides the lifecycle and per-frame hooks and records each as "name.Hook", so one list shows
// the order across several objects.
class Tracer : public Component {
 public:
  // Without a tag the object's name is used, looked up at each call; tags are needed where two
  // tracers share one object.
  explicit Tracer(std::string tag = "") : _tag(std::move(tag)) {}
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void FixedUpdate() override { Say("FixedUpdate"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }

 private:
  void Say(const char* what) {
    if (gTrace) gTrace->push_back((_tag.empty() ? gameObject().name() : _tag) + "." + what);
  }
  std::string _tag;
};

class Silent : public Component {};

// The trace is declared after the harness and so is destroyed before it. TearDown clears gTrace
// first, so a hook that runs while the harness goes away cannot write into a dead vector.
struct LifecycleTest : ::testing::Test {
  Harness h;
  std::vector<std::string> trace;
  void SetUp() override { gTrace = &trace; }
  void TearDown() override { gTrace = nullptr; }
  // Moves the list out and leaves it empty, so each call returns just the hooks run since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(trace, {}); }
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Tracer>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  h.Step();
  auto t = Take();
  // A lower bound, because a fixed step may or may not fall into the first frame; only Start at
  // the front and LateUpdate at the back are certain.
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t.front(), "a.Start");
  EXPECT_EQ(t.back(), "a.LateUpdate");
  EXPECT_NE(std::find(t.begin(), t.end(), "a.Update"), t.end());
  h.Step();
  t = Take();
  EXPECT_EQ(std::count(t.begin(), t.end(), "a.Start"), 0);
}

TEST_F(LifecycleTest, FixedUpdateFollowsScaledTime) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Tracer>();
  Take();
  h.Step(60);  // one second at 60 fps, 0.02 s fixed step
  auto t = Take();
  // One second of game time divided by 0.02 s gives 50 steps, although there were 60 frames.
  EXPECT_EQ(std::count(t.begin(), t.end(), "a.FixedUpdate"), 50);
  // The step follows the time scale: as many steps per real second, each longer.
  Time::SetTimeScale(3);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.06f);
  h.Step(60);
  t = Take();
  // Sixty frames now cover three game seconds, and 3 / 0.06 is again 50; the tolerance allows for
  // one step landing on either side of the edge.
  EXPECT_NEAR(std::count(t.begin(), t.end(), "a.FixedUpdate"), 50, 1);
  Time::SetTimeScale(0);
  h.Step(30);
  t = Take();
  // With time stopped no fixed step comes due, but Update still runs once in each of the 30
  // frames.
  EXPECT_EQ(std::count(t.begin(), t.end(), "a.FixedUpdate"), 0);
  EXPECT_EQ(std::count(t.begin(), t.end(), "a.Update"), 30);
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject* go = GameObject::Create("a");
  // The object must be inactive before the component is added; on an active one, Awake and
  // OnEnable would run inside AddComponent.
  go->SetActive(false);
  go->AddComponent<Tracer>();
  h.Step();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  // Both hooks run inside SetActive itself: no frame is stepped between the call and the check.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationCascadesThroughChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->transform());
  GameObject* grandchild = GameObject::Create("g", &child->transform());
  parent->AddComponent<Tracer>();
  child->AddComponent<Tracer>();
  grandchild->AddComponent<Tracer>();
  h.Step();
  Take();

  parent->SetActive(false);
  // The cascade goes from the top down, each parent before its child, and finishes before
  // SetActive returns.
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
  // A child keeps its own flag when a parent is switched off; only the combined state along the
  // hierarchy changes.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  h.Step();
  EXPECT_TRUE(Take().empty());

  // A child deactivated on its own stays inactive when the parent comes back.
  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnEnable"}));
  child->SetActive(true);
  // The grandchild was never switched off itself, so it comes back with its parent. Awake is not
  // repeated for either.
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnEnable", "g.OnEnable"}));
}

TEST_F(LifecycleTest, ActivationWakesEachComponentInTurnThenTheChildren) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", &parent->transform());
  parent->AddComponent<Tracer>("p1");
  parent->AddComponent<Tracer>("p2");
  child->AddComponent<Tracer>("c1");
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  // Awake and OnEnable stay paired for each component: p1 is already enabled when p2 wakes, and
  // the child waits until both are done.
  EXPECT_EQ(Take(), (std::vector<std::string>{"p1.Awake", "p1.OnEnable", "p2.Awake", "p2.OnEnable", "c1.Awake",
                                              "c1.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyingATransformIsAProgrammingError) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Tracer>();
  // The immediate, delayed and end-of-frame forms all throw at the call itself, so the caller sees
  // the mistake where it is made.
  EXPECT_THROW(Destroy(&go->transform()), std::logic_error);
  EXPECT_THROW(Destroy(&go->transform(), 1.0f), std::logic_error);
  EXPECT_THROW(DestroyImmediate(&go->transform()), std::logic_error);
  // Frames are stepped because a plain Destroy takes effect at the end of a frame; one queued in
  // spite of the throw would show here.
  h.Step(3);
  EXPECT_TRUE(go->IsAlive());
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsHooks) {
  GameObject* go = GameObject::Create("a");
  auto* t = go->AddComponent<Tracer>();
  h.Step();
  Take();
  t->SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable"}));
  h.Step(3);
  EXPECT_TRUE(Take().empty());
  t->SetEnabled(true);
  // Enabling again calls OnEnable alone; Awake and Start belong to the first time.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
  struct Killer : Component {
    Ref<GameObject> victim;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      // The reference turns false once its object is gone, so a later frame would do nothing here.
      if (!victim) return;
      Destroy(victim.Get());
      // Read straight after the call, this shows that Destroy only marks the object and that it
      // stays usable for the rest of the frame.
      sawAliveAfterDestroy = static_cast<bool>(victim);
    }
  };
  GameObject* victim = GameObject::Create("v");
  victim->AddComponent<Tracer>();
  GameObject* child = GameObject::Create("vc", &victim->transform());
  child->AddComponent<Tracer>();
  auto* killer = GameObject::Create("k")->AddComponent<Killer>();
  killer->victim = victim;
  Ref<GameObject> childRef = child;
  h.Step();
  EXPECT_TRUE(killer->sawAliveAfterDestroy);
  EXPECT_FALSE(killer->victim);
  EXPECT_FALSE(childRef);
  auto t = Take();
  // Every OnDisable before any OnDestroy, and nothing after.
  std::vector<std::string> tail(t.end() - 4, t.end());
  // The same frame also traced Start and Update lines, so only the last four entries are compared.
  // Within each phase the parent comes before the child.
  EXPECT_EQ(tail, (std::vector<std::string>{"v.OnDisable", "vc.OnDisable", "v.OnDestroy", "vc.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("a");
  auto* t = go->AddComponent<Tracer>();
  Ref<Tracer> ref = t;
  Destroy(t);
  // The reference still holds until the frame ends, just as for a whole object; only then does
  // GetComponent stop finding the component.
  EXPECT_TRUE(ref);
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Tracer>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> ref = go;
  Destroy(go, 0.5f);
  // Twenty frames at 60 per second are about 0.33 s, short of the 0.5 s delay; fifteen more bring
  // it to about 0.58 s.
  h.Step(20);
  EXPECT_TRUE(ref);
  h.Step(15);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentQueriesWalkTheHierarchy) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", &root->transform());
  GameObject* b = GameObject::Create("b", &root->transform());
  auto* ta = a->AddComponent<Tracer>("ta");
  auto* tb = b->AddComponent<Tracer>("tb");
  b->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Tracer>(), ta);
  // Queries skip inactive objects unless passed true, so b's tracer is missing here and listed
  // after a's in the next line.
  EXPECT_EQ(root->GetComponentsInChildren<Tracer>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Tracer>(true), (std::vector<Tracer*>{ta, tb}));
  // The search upwards starts at the component's own object, so it finds b's transform and not the
  // root's.
  EXPECT_EQ(tb->GetComponentInParent<Transform>(), &b->transform());
  EXPECT_EQ(GameObject::Find("a"), a);
  EXPECT_EQ(GameObject::Find("b"), nullptr);  // inactive objects are not found
  EXPECT_EQ(GameObject::FindObjectOfType<Tracer>(), ta);
  EXPECT_EQ(GameObject::FindObjectsOfType<Tracer>(true).size(), 2u);
}

TEST_F(LifecycleTest, TemplatesRunHooksOnceTheWholeTreeIsBuilt) {
  Templates::Register("Pair", [](GameObject& go) {
    go.AddComponent<Tracer>("outer");
    GameObject* inner = GameObject::Create("inner", &go.transform());
    inner->AddComponent<Tracer>("inner");
  });
  GameObject* parent = GameObject::Create("parent");
  GameObject* made = Templates::Instantiate("Pair", Vector3{1, 2, 3}, Quaternion::identity, &parent->transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().parent(), &parent->transform());
  EXPECT_EQ(made->transform().position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable"}));
  // An unknown name is no exception: the caller gets null and the log gets an error naming the
  // template.
  EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[Templates] Unknown template 'Missing'"));
}

TEST_F(LifecycleTest, ComponentsWithoutPerFrameHooksAreNeverCalledPerFrame) {
  EXPECT_EQ(HookMaskOf<Silent>(), 0u);
  // Tracer also overrides Awake, Start and the rest, but the mask holds only the three hooks
  // called every frame or fixed step.
  EXPECT_EQ(HookMaskOf<Tracer>(), kHookUpdate | kHookFixedUpdate | kHookLateUpdate);
}

TEST_F(LifecycleTest, ApplicationQuitReachesLiveComponentsOnly) {
  struct Quitter : Component {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
  };
  auto* live = GameObject::Create("a")->AddComponent<Quitter>();
  GameObject* off = GameObject::Create("b");
  auto* sleeping = off->AddComponent<Quitter>();
  // The component had already woken before this, so what keeps the quit hook from it is the
  // inactive object and not a missed Awake.
  off->SetActive(false);
  h.world().SendApplicationQuit();
  EXPECT_EQ(live->quits, 1);
  EXPECT_EQ(sleeping->quits, 0);
}

}  // namespace

namespace {

// The marker is placed outside the spawner's own tree, so waking only the tree that Instantiate
// returns would miss it.
TEST_F(LifecycleTest, TemplateBuiltInsideAnotherTemplateWakesWhereverItIsPlaced) {
  Templates::Register("Marker", [](GameObject& go) { go.AddComponent<Tracer>("marker"); });
  GameObject* elsewhere = GameObject::Create("elsewhere");
  Templates::Register("Spawner", [elsewhere](GameObject& go) {
    go.AddComponent<Tracer>("spawner");
    Templates::Instantiate("Marker", &elsewhere->transform());
  });
  ASSERT_NE(Templates::Instantiate("Spawner"), nullptr);
  // The inner build finishes first, yet the outer template's component wakes first: hooks wait for
  // the outermost build and then follow creation order.
  EXPECT_EQ(Take(), (std::vector<std::string>{"spawner.Awake", "spawner.OnEnable", "marker.Awake", "marker.OnEnable"}));
  ASSERT_EQ(elsewhere->transform().childCount(), 1);
}

// A template's builder may switch on objects that were already there: they wake once the
// build ends, as any activation does, and play on from the next frame.
TEST_F(LifecycleTest, AnObjectActivatedWhileATemplateIsBuiltWakesWhenTheBuildEnds) {
  GameObject* waiting = GameObject::Create("waiting");
  waiting->SetActive(false);
  waiting->AddComponent<Tracer>();
  GameObject* child = GameObject::Create("child", &waiting->transform());
  child->AddComponent<Tracer>();
  Templates::Register("Opener", [waiting](GameObject& go) {
    go.AddComponent<Tracer>("opener");
    waiting->SetActive(true);
  });
  ASSERT_NE(Templates::Instantiate("Opener"), nullptr);
  const std::vector<std::string> woke = Take();
  // Only the presence of each hook is checked, so the order between the opener and the objects it
  // switched on is left open.
  for (const char* hook : {"waiting.Awake", "waiting.OnEnable", "child.Awake", "child.OnEnable"})
    EXPECT_NE(std::find(woke.begin(), woke.end(), hook), woke.end()) << hook;
  h.Step();
  const std::vector<std::string> frame = Take();
  for (const char* hook : {"waiting.Start", "waiting.Update", "child.Update"})
    EXPECT_NE(std::find(frame.begin(), frame.end(), hook), frame.end()) << hook;
}

TEST_F(LifecycleTest, SceneBuilderMayAddComponentsToObjectsItDidNotCreate) {
  GameObject* existing = GameObject::Create("existing");
  SceneManager::RegisterScene("Decorator", [existing](Scene&) { existing->AddComponent<Tracer>("added"); });
  // The additive mode keeps the current scene loaded, so the captured object is still there when
  // the builder runs; the hooks have run by the time this call returns.
  SceneManager::LoadScene("Decorator", LoadSceneMode::Additive);
  EXPECT_EQ(Take(), (std::vector<std::string>{"added.Awake", "added.OnEnable"}));
}

}  // namespace

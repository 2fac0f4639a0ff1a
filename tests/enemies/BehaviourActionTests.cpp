/*
 * Runs the actions of enemy behaviour graphs on a real board, mostly one at a time: a small graph
 * waits for GO, enters a state with the action under test, and moves to a state named after the
 * answer the action gives. Other tests load a shipped graph and follow it through sleeping,
 * waking, taking a turn, seeking cover or dying. Place does the building for both, including the
 * floor and the walking grid, and has to come before anything else in a test. The movement tests
 * must also wait until the enemy's movement tools are bound to the grid, which happens some frames
 * after the build. Tests that place several enemies destroy the section in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/AimingTrigger.h"
#include "combat/BattleServices.h"
#include "combat/HealthBarUI.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyMovementTools.h"
#include "enemies/EnemySpeech.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/actions/FaceTowardsBattle.h"
#include "engine/animation/Animation.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "foundation/Service.h"
#include "level/LevelFixture.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "platform/pathfinding/GridNode.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "support/ScopedService.h"
#include "support/ShippedContent.h"
#include "support/battle/LevelContent.h"

using namespace Quenzo;
using TestSupport::Shipped;

namespace {

// The board's enemies of a test kind; its graph waits in "Wait" until "GO", then runs one
// action in "Act", whose answers lead to states named after them.
class ActionOnBoard : public LevelTest::LevelFixture {
 protected:
  // The pathfinding system is shared by all the tests, so the grids of this board are taken out of
  // it before the base fixture tears the board down.
  void TearDown() override {
    for (auto* graph : platform::PathfindingSystem::Active().Graphs())
      platform::PathfindingSystem::Active().RemoveGraph(graph);
    LevelFixture::TearDown();
  }

  // Each word serves twice, as the event an action sends and as the name of the state that event
  // leads to.
  static constexpr const char* cAnswers[] = {"FINISHED", "FAILED", "YES", "NO"};

  // Builds a board twelve rows deep with one enemy that runs the given graph, and returns the
  // enemy, or null when it did not get onto the board. The default "grunt" starts from an empty
  // configuration; any other id loads the shipped one. Either way the health is 10 and the graph
  // is the caller's, so the tests know what kills the enemy and what drives it.
  EnemyAnimated* Place(const nlohmann::json& graph, engine::Vector3 cell = {2, 0, 10},
                       const std::vector<BrickData>& bricks = {}, const std::string& id = "grunt", int width = 6) {
    static int counter = 0;
    const std::string name = "FSM-act-" + std::to_string(++counter);
    LevelTest::WriteContent("graphs/" + name, graph);
    auto kind =
        id == "grunt" ? std::make_shared<EnemyConfig>() : EnemyConfig::FromJson(Shipped("enemies/" + id + ".json"));
    kind->ID = id;
    kind->BaseHealth = 10;
    kind->DefaultFSMPrefab.name = name;
    DamageablePrefab entry;
    entry.Prefab.name = "ActionTest-" + std::to_string(counter);
    entry.EnemyConfig = kind;
    // The catalogue is shared and grows with each call; the counter in the template name keeps the
    // entries apart.
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
    RegisterEnemyTemplates(catalogue);
    LevelSectionData record = LevelTest::Record(width, 12);
    EnemyData data;
    data.ID = id;
    data.GridPosition = cell;
    record.EnemyData = {data};
    record.BrickData = bricks;
    record.HasPathfinding = true;
    // The ground the board stands on, for the graph's height test.
    auto* floor = engine::GameObject::Create("Floor");
    // For a width of 6 the floor is 8 wide around x 2.5, from −1.5 to 6.5, and along z it runs
    // from −1.5 to 12.5. That is one unit beyond the cells on each side. Its top is at −1 + 0.5 =
    // −0.5, the height on which the killed bodies come to lie.
    floor->AddComponent<engine::BoxCollider>()->SetSize({static_cast<float>(width) + 2, 1, 14});
    floor->transform().SetPosition({static_cast<float>(width) * 0.5f - 0.5f, -1, 5.5f});
    // The floor has to exist before the section is built and its grid is made, or the height test
    // would find no ground under the cells.
    Build(record);
    if (auto* pathfinding = section->GetComponentInChildren<LevelSectionPathfinding>())
      pathfinding->InitPathfinding(*section);
    harness.Step(2);
    const auto& inside = section->Enemies()->EnemiesInsideSection();
    return inside.empty() ? nullptr : inside[0]->GetComponent<EnemyAnimated>();
  }

  // Makes the graph of the one-action tests and hands it to Place. The action's JSON names its own
  // event fields and gives them values out of cAnswers, so the state name after Go is the answer.
  // An answer that the action never sends simply leaves its state unvisited.
  EnemyAnimated* WithAction(const nlohmann::json& action, engine::Vector3 cell = {2, 0, 10},
                            const std::vector<BrickData>& bricks = {}, int width = 6) {
    nlohmann::json events = {"GO"};
    nlohmann::json transitions = nlohmann::json::object();
    // The outer braces make an array with one state in it. A list made up of pairs that begin with
    // a string turns into a JSON object.
    nlohmann::json states = {{{"name", "Wait"}, {"transitions", {{"GO", "Act"}}}}};
    states.push_back({{"name", "Act"}, {"actions", {action}}, {"transitions", transitions}});
    for (const char* answer : cAnswers) {
      events.push_back(answer);
      // Index 1 is the Act state, so it has to remain the second one pushed.
      states[1]["transitions"][answer] = answer;
      states.push_back({{"name", answer}});
    }
    return Place({{"start", "Wait"}, {"events", events}, {"states", states}}, cell, bricks, "grunt", width);
  }

  // The event is handled within the call, so an action that answers on entering has already moved
  // the graph on when this returns. Many tests read the state straight after it, without a frame
  // in between.
  static void Go(EnemyAnimated& enemy) { enemy.BehaviourGraph()->SendEvent("GO"); }
  static std::string StateOf(const EnemyAnimated& enemy) { return enemy.BehaviourGraph()->ActiveStateName(); }
  // Drops the height, so that directions to a target can be compared with the enemy's flat facing.
  static engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, 0, v.z).Normalized(); }
};

TEST_F(ActionOnBoard, APlacedEnemySleepsUntilTheBattleBeginsThenCriesAndStandsReady) {
  EnemyAnimated* borg = Place(Shipped("graphs/FSM-borg.json"), {2, 0, 10}, {}, "borg");
  ASSERT_NE(borg, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*borg) == "Asleep"; }, 200)) << StateOf(*borg);
  EXPECT_TRUE(borg->IsSleeping());
  // The enemy leaves its sleep within this call, but reaches Idle only after the frames that its
  // cry takes.
  borg->BattleBegin();
  EXPECT_EQ(StateOf(*borg), "WakeUp");
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*borg) == "Idle"; }, 600)) << StateOf(*borg);
  EXPECT_FALSE(borg->IsSleeping());
}

// Each shipped kind that keeps a body when killed: its graph lets the ragdoll go, the body
// falls over backwards onto the floor, lies there frozen, and only then fades away, once.
// The game's dissolve materials: a copy of each drawn material to burn away.
class DissolvingMaterials : public MaterialVariants {
 public:
  // Each call gives a new material, so changing one body's copy leaves the shared material alone.
  // A missing material yields an empty one instead of null.
  std::shared_ptr<engine::Material> DeathDissolve(const std::shared_ptr<engine::Material>& material) override {
    return material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>();
  }
  std::shared_ptr<engine::Material> Alpha(const std::shared_ptr<engine::Material>& /*material*/) override {
    return nullptr;
  }
};

TEST_F(ActionOnBoard, AKilledEnemyFallsOverLiesStillAndOnlyThenFadesAway) {
  // Declared before the scoped registration, so it is destroyed after it, and the service never
  // points at an object that is gone.
  DissolvingMaterials materials;
  TestSupport::ScopedService<MaterialVariants> dissolve(materials);
  for (const char* kind : {"borg", "hider", "frog", "skeleton-minion", "archernew", "oaf", "bat"}) {
    SCOPED_TRACE(kind);
    EnemyAnimated* enemy = Place(Shipped(std::string("graphs/FSM-") + kind + ".json"), {2, 0, 10}, {}, kind);
    ASSERT_NE(enemy, nullptr);
    engine::Rigidbody* pelvis = enemy->_pelvisRigidbody.Get();
    ASSERT_NE(pelvis, nullptr) << "every figure has its ragdoll";
    ASSERT_EQ(enemy->_ragdollRigidbodies.size(), 1u);
    // While the enemy lives, its ragdoll body is kinematic, so the animation moves it and physics
    // does not. The kill below has to turn that round.
    EXPECT_TRUE(pelvis->isKinematic());
    EXPECT_FALSE(enemy->RagdollEnabled());
    harness.Step(5);
    const engine::Vector3 standing = pelvis->transform().up();
    EXPECT_GT(engine::Dot(standing, engine::Vector3::up), 0.99f) << "a living body stands upright";
    // Taken while the enemy still lives, because the fall is later judged against the way it was
    // looking.
    const engine::Vector3 facing = enemy->FlatFacingDirection();

    // 1000 is far above the 10 health given by Place, so a single blow kills every kind in the
    // list, whatever its configuration does to the damage.
    enemy->AddDamage(1000, DamageType::Standard, std::nullopt, false);
    ASSERT_FALSE(enemy->Alive());
    EXPECT_TRUE(enemy->RagdollEnabled());
    EXPECT_FALSE(pelvis->isKinematic());
    EXPECT_TRUE(enemy->BodySettling());
    // The body must still be there after 0.3 s; a fade that started with the kill could have
    // hidden it before the fall was seen.
    harness.StepSeconds(0.3f);
    EXPECT_TRUE(enemy->gameObject().activeSelf()) << "the body is seen to fall";
    ASSERT_TRUE(harness.StepUntil([&] { return !enemy->BodySettling(); }, 240));
    const engine::Vector3 lying = pelvis->transform().up();
    EXPECT_LT(std::fabs(engine::Dot(lying, engine::Vector3::up)), 0.2f) << "it lies on the floor";
    // The body's up axis, from pelvis to head, now points against the old facing. That makes it a
    // fall onto the back; a fall onto the face would give a value near +1.
    EXPECT_LT(engine::Dot(lying, facing), -0.8f) << "on its back, away from the player";
    // Once settled, the body is frozen and no longer collides, so nothing can push it about while
    // it waits to fade.
    EXPECT_EQ(pelvis->constraints(), engine::RigidbodyConstraints::FreezeAll);
    EXPECT_FALSE(pelvis->detectCollisions());
    // Its lowest point rests on the floor (top at -0.5), not in it.
    const engine::Bounds body = pelvis->GetComponent<engine::Collider>()->bounds();
    EXPECT_NEAR(body.Min().y, -0.5f, 0.08f);
    ASSERT_TRUE(harness.StepUntil([&] { return !enemy->gameObject().activeSelf(); }, 240)) << "then it fades away";
    EXPECT_FALSE(harness.log().Contains("[ERROR]")) << harness.log().Dump();
    // Removed at once, so that the next kind is placed on an empty scene.
    engine::DestroyImmediate(&section->gameObject());
    harness.Step();
  }
}

TEST_F(ActionOnBoard, AnEnemyStillAsleepAtItsTurnWakesActsAndLetsTheTurnGo) {
  // Row 11 is the last of the twelve. Lower z is nearer to the character, so a step forward leads
  // to row 10.
  EnemyAnimated* borg = Place(Shipped("graphs/FSM-borg.json"), {2, 0, 11}, {}, "borg");
  ASSERT_NE(borg, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*borg) == "Asleep"; }, 200));
  const int row = borg->GridPosition().z;
  section->Enemies()->EnemyTurnStart();
  // The flag is up as soon as the turn starts, even though the enemy is still asleep. If it were
  // not, the turn could pass on before the enemy had woken.
  EXPECT_TRUE(borg->IsDoingSpecialRoutine());
  ASSERT_TRUE(harness.StepUntil([&] { return !borg->IsDoingSpecialRoutine(); }, 600)) << StateOf(*borg);
  EXPECT_FALSE(borg->IsSleeping());
  EXPECT_EQ(borg->GridPosition().z, row - 1) << "it stepped nearer";
  // It looks about and then faces the aiming line again.
  EXPECT_EQ(StateOf(*borg), "LookAround");
  const engine::Vector3 toLine = engine::Vector3::back;
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*borg) == "Idle"; }, 600)) << StateOf(*borg);
  EXPECT_GT(engine::Dot(borg->FlatFacingDirection(), toLine), 0.99f);
}

// The field turns tells whether any turning is needed, and leftClip whether the turning-left clip
// is expected to play meanwhile.
struct FaceCase {
  const char* name;
  engine::Vector3 facing;
  bool turns;
  bool leftClip;
};

// The character stands before the board at the low-z end, straight ahead of column 2.
TEST_F(ActionOnBoard, FacePlayerTurnsAtTheKindsSpeedAndFinishesFacingWithTheTurningClipOnlyToTheLeft) {
  for (const FaceCase& c : {FaceCase{"already facing", {0, 0, -1}, false, false},
                            FaceCase{"facing -x: the character lies to its left", {-1, 0, 0}, true, false},
                            FaceCase{"facing +x: the character lies to its right", {1, 0, 0}, true, true}}) {
    SCOPED_TRACE(c.name);
    EnemyAnimated* enemy = WithAction({{"action", "FacePlayer"}, {"FinishedEvent", "FINISHED"}});
    ASSERT_NE(enemy, nullptr);
    const engine::Vector3 toPlayer = Flat(character->transform().position() - enemy->transform().position());
    enemy->transform().SetRotation(engine::Quaternion::LookRotation(c.facing));
    // The exact direction replaces the one in the table, so that no small leftover angle has to be
    // turned before the action finishes.
    if (!c.turns) enemy->transform().SetRotation(engine::Quaternion::LookRotation(toPlayer));
    Go(*enemy);
    harness.Step(1);
    auto* player = enemy->GetComponent<engine::Animation>();
    ASSERT_NE(player, nullptr);
    if (!c.turns) {
      EXPECT_EQ(StateOf(*enemy), "FINISHED");
    } else {
      EXPECT_EQ(StateOf(*enemy), "Act");
      // The clip plays for only one of the two ways round: facing +x it does, facing −x the enemy
      // turns without it.
      EXPECT_EQ(player->IsPlaying(EnemyClips::cTurningLeftClip), c.leftClip);
      // 90 degrees at 100 a second.
      ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*enemy) == "FINISHED"; }, 200));
      EXPECT_GT(engine::Dot(enemy->FlatFacingDirection(), toPlayer), 0.99f);
    }
    EXPECT_FALSE(player->IsPlaying(EnemyClips::cTurningRightClip));
    // Each pass builds a new board, and the old one has to be gone before that.
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(ActionOnBoard, ItTurnsOnlyTowardADirectionToItsRightAsLeft) {
  EnemyAnimated* enemy = WithAction({{"action", "PutToSleep"}});
  ASSERT_NE(enemy, nullptr);
  enemy->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward));
  // Looking along +z, the answer is true for +x and false for −x and for straight ahead.
  // FacePlayer's clip goes by the same sense: it plays when the character is on that side.
  EXPECT_TRUE(enemy->IsDirectionToLeftOfOurDirection({1, 0, 0}));
  EXPECT_FALSE(enemy->IsDirectionToLeftOfOurDirection({-1, 0, 0}));
  EXPECT_FALSE(enemy->IsDirectionToLeftOfOurDirection({0, 0, 1}));
}

TEST_F(ActionOnBoard, IdleTurnAroundFinishesAFrameLaterEvenForANoughtTurnAndTurnsByTheDrawnAngle) {
  // Equal limits take the chance out of the drawn angle. With 0 there is nothing to turn, yet the
  // action still waits for its first frame: the state is Act right after Go and FINISHED one frame
  // later.
  EnemyAnimated* still =
      WithAction({{"action", "IdleTurnAround"}, {"FinishedEvent", "FINISHED"}, {"MinRotation", 0}, {"MaxRotation", 0}});
  ASSERT_NE(still, nullptr);
  const float before = still->transform().eulerAngles().y;
  Go(*still);
  EXPECT_EQ(StateOf(*still), "Act");
  harness.Step(1);
  EXPECT_EQ(StateOf(*still), "FINISHED");
  EXPECT_NEAR(still->transform().eulerAngles().y, before, 1e-3f);
  engine::DestroyImmediate(&section->gameObject());

  EnemyAnimated* turner = WithAction({{"action", "IdleTurnAround"},
                                      {"FinishedEvent", "FINISHED"},
                                      {"TurnSpeed", 0.2},
                                      {"MinRotation", 90},
                                      {"MaxRotation", 90}});
  ASSERT_NE(turner, nullptr);
  const engine::Vector3 start = turner->FlatFacingDirection();
  Go(*turner);
  harness.StepSeconds(0.4f);
  EXPECT_EQ(StateOf(*turner), "FINISHED");
  // A value of 0 between the old and the new facing means a quarter turn, to whichever side it
  // went.
  EXPECT_NEAR(engine::Dot(turner->FlatFacingDirection(), start), 0, 1e-3f);
}

TEST_F(ActionOnBoard, IdleForANoughtDurationFinishesOnEnteringOtherwiseAfterItsTime) {
  EnemyAnimated* none =
      WithAction({{"action", "IdleForDuration"}, {"FinishedEvent", "FINISHED"}, {"min", 0}, {"max", 0}});
  ASSERT_NE(none, nullptr);
  Go(*none);
  EXPECT_EQ(StateOf(*none), "FINISHED");
  engine::DestroyImmediate(&section->gameObject());

  EnemyAnimated* idler =
      WithAction({{"action", "IdleForDuration"}, {"FinishedEvent", "FINISHED"}, {"min", 0.5}, {"max", 0.5}});
  ASSERT_NE(idler, nullptr);
  Go(*idler);
  // 0.4 s is short of the 0.5 s asked for, and the further 0.2 s brings it to 0.6, so the end is
  // pinned between the two.
  harness.StepSeconds(0.4f);
  EXPECT_EQ(StateOf(*idler), "Act");
  harness.StepSeconds(0.2f);
  EXPECT_EQ(StateOf(*idler), "FINISHED");
}

TEST_F(ActionOnBoard, OutsideTheNewMetaHidingChangesNothingAndStillFinishes) {
  for (const char* action : {"HideSelf", "HideHealthBar"}) {
    SCOPED_TRACE(action);
    EnemyAnimated* enemy = WithAction({{"action", action}, {"FinishedEvent", "FINISHED"}});
    ASSERT_NE(enemy, nullptr);
    auto* bar = engine::GameObject::Create("Bar", &enemy->transform());
    // The enemy gets a health bar by hand, so HideHealthBar has something it could hide, and the
    // check that it stays shown means something.
    enemy->_healthBarUI = bar->AddComponent<HealthBarUI>();
    Go(*enemy);
    EXPECT_EQ(StateOf(*enemy), "FINISHED");
    EXPECT_TRUE(enemy->_model->activeSelf());
    EXPECT_TRUE(bar->activeSelf());
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(ActionOnBoard, WaitForGameTurnEndWithNoTurnRunningFinishesInItsFirstStep) {
  EnemyAnimated* enemy = WithAction({{"action", "WaitForGameTurnEnd"}, {"FinishedEvent", "FINISHED"}});
  ASSERT_NE(enemy, nullptr);
  // Makes sure of the starting point: with a game turn running, the action would have something to
  // wait for and the test would prove nothing.
  ASSERT_FALSE(controller->GameTurnRunning());
  Go(*enemy);
  EXPECT_EQ(StateOf(*enemy), "FINISHED");
  EXPECT_TRUE(harness.log().Contains("[WaitForGameTurnEnd] Game turn finished"));
}

TEST_F(ActionOnBoard, FaceTowardsBattleFacesTheAimingLineOrWorldForwardWithoutOne) {
  // The static helper is checked first, for no character at all and then for a character without
  // an aiming trigger. Both give world forward.
  EXPECT_EQ(FaceTowardsBattle::BattleDirection(nullptr), engine::Vector3::forward);
  EnemyAnimated* enemy = WithAction({{"action", "FaceTowardsBattle"}, {"FinishedEvent", "FINISHED"}});
  ASSERT_NE(enemy, nullptr);
  character->SetActiveAimingTrigger(nullptr);
  EXPECT_EQ(FaceTowardsBattle::BattleDirection(character), engine::Vector3::forward);
  // Turned right round first, so the enemy has half a circle to go; had it started facing forward,
  // the action could finish without turning.
  enemy->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::back));
  Go(*enemy);
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*enemy) == "FINISHED"; }, 300));
  EXPECT_GT(engine::Dot(enemy->FlatFacingDirection(), engine::Vector3::forward), 0.99f);
}

TEST_F(ActionOnBoard, DestroyAllDamageablesFinishesBeforeTheFirstGoesAndThenEveryOneGoes) {
  EnemyAnimated* enemy =
      WithAction({{"action", "DestroyAllDamageables"}, {"FinishedEvent", "FINISHED"}}, {2, 0, 10},
                 {LevelTest::BrickRecord("standard", 1, 0, 9), LevelTest::BrickRecord("standard", 4, 0, 6)});
  ASSERT_NE(enemy, nullptr);
  Brick* near = BrickAt(1, 0, 9);
  Brick* far = BrickAt(4, 0, 6);
  ASSERT_TRUE(near && far);
  Go(*enemy);
  // The answer comes within Go, while the enemy and both bricks are still alive. It has to come
  // first, because the caster is among those that die and its graph could not be counted on
  // afterwards.
  EXPECT_EQ(StateOf(*enemy), "FINISHED");
  EXPECT_TRUE(near->Alive());
  EXPECT_TRUE(far->Alive());
  EXPECT_TRUE(enemy->Alive());
  // The deaths are spread over the following frames, so half a second passes before they are
  // checked.
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(enemy->Alive()) << "the caster is of the section too";
  EXPECT_FALSE(near->Alive());
  EXPECT_FALSE(far->Alive());
}

// The fields yes and no hold the names of the action's own event fields, which differ from action
// to action. The test maps them to YES and NO, so one graph serves all the conditions.
struct BranchCase {
  const char* action;
  const char* yes;
  const char* no;
  bool set;
  const char* expected;
};

TEST_F(ActionOnBoard, ConditionsBranchOnShieldSummoningAndTheReworkSwitch) {
  for (const BranchCase& c :
       {BranchCase{"IsSummonedEnemy", "IsSummonedEnemyEvent", "IsNotSummonedEnemyEvent", true, "YES"},
        BranchCase{"IsSummonedEnemy", "IsSummonedEnemyEvent", "IsNotSummonedEnemyEvent", false, "NO"},
        BranchCase{"IsShieldAlive", "ShieldAliveEvent", "ShieldDeadEvent", false, "NO"},
        BranchCase{"IsReworkAB", "IsABEvent", "IsNotABEvent", false, "NO"}}) {
    SCOPED_TRACE(std::string(c.action) + " " + c.expected);
    EnemyAnimated* enemy = WithAction({{"action", c.action}, {c.yes, "YES"}, {c.no, "NO"}});
    ASSERT_NE(enemy, nullptr);
    // Even with false as its argument, this call marks the enemy as summoned; one that was placed
    // with the board and never had the call answers NO.
    if (c.set) enemy->SetBeingSpawnedState(false);
    Go(*enemy);
    EXPECT_EQ(StateOf(*enemy), c.expected);
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(ActionOnBoard, TheBattleCryPlaysToItsEndAndAKindWithoutOneLogsAndFinishesAtOnce) {
  EnemyAnimated* crier =
      WithAction({{"action", "PlayBattleCry"}, {"FinishedEvent", "FINISHED"}, {"AnimationSpeed", 2}});
  ASSERT_NE(crier, nullptr);
  Go(*crier);
  harness.Step(2);
  EXPECT_EQ(StateOf(*crier), "Act");
  EXPECT_TRUE(crier->GetComponent<engine::Animation>()->IsPlaying(EnemyClips::cBattleCryClip));
  // 0.8 s at double speed.
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*crier) == "FINISHED"; }, 60));
  engine::DestroyImmediate(&section->gameObject());

  EnemyAnimated* mute = WithAction({{"action", "PlayBattleCry"}, {"FinishedEvent", "FINISHED"}});
  ASSERT_NE(mute, nullptr);
  // Taking the Animation component away leaves the enemy without any clip, which the action treats
  // as having no battle cry.
  engine::DestroyImmediate(mute->GetComponent<engine::Animation>());
  Go(*mute);
  harness.Step(1);
  EXPECT_EQ(StateOf(*mute), "FINISHED");
  EXPECT_TRUE(harness.log().Contains("NO BATTLE CRY CLIP FOUND...")) << harness.log().Dump();
}

// Stands in for the speech service and keeps the values of the last bubble asked for, without
// showing anything.
class Speech : public EnemySpeech {
 public:
  void ShowBubble(engine::Transform* follow, const std::string& text, float duration, float delay) override {
    shown = text;
    followed = follow;
    this->duration = duration;
    this->delay = delay;
  }
  std::string shown;
  engine::Transform* followed = nullptr;
  float duration = 0;
  float delay = 0;
};

TEST_F(ActionOnBoard, ASpeechBubbleFollowsTheEnemysHighestPointAndTheActionFinishesAtOnce) {
  Speech speech;
  // The service holds a plain pointer to an object on this test's stack, which is why it is
  // unregistered again at the end of the test.
  Service<EnemySpeech>::Register(&speech, true);
  EnemyAnimated* enemy = WithAction({{"action", "ShowSpeachBubble"},
                                     {"FinishedEvent", "FINISHED"},
                                     {"Text", "Halt!"},
                                     {"Delay", 0.5},
                                     {"Duration", 3}});
  ASSERT_NE(enemy, nullptr);
  Go(*enemy);
  EXPECT_EQ(StateOf(*enemy), "FINISHED");
  EXPECT_EQ(speech.shown, "Halt!");
  // The bubble is tied to a transform and not to a fixed position, so it moves along with the
  // enemy.
  EXPECT_EQ(speech.followed, enemy->HighestPoint());
  EXPECT_FLOAT_EQ(speech.duration, 3);
  EXPECT_FLOAT_EQ(speech.delay, 0.5f);
  Service<EnemySpeech>::Unregister(&speech);
}

TEST_F(ActionOnBoard, AGhostFadesAwayWhenKilledAndIsRemovedOnce) {
  EnemyAnimated* ghost = Place(Shipped("graphs/FSM-ghost.json"), {2, 0, 10}, {}, "ghost");
  ASSERT_NE(ghost, nullptr);
  // Damage of 100 against 10 health kills it, and the graph is in Dead as soon as the call
  // returns. The fading takes time, so the model is checked a second later.
  ghost->AddDamage(100, DamageType::Standard, std::nullopt, false);
  EXPECT_FALSE(ghost->Alive());
  EXPECT_EQ(StateOf(*ghost), "Dead");
  harness.StepSeconds(1);
  EXPECT_FALSE(ghost->_model->activeSelf());
}

// ---------------------------------------------------------------- movement over the grid

// The tools are bound once the section's graph is ready.
EnemyMovementTools* ReadyTools(engine::testing::Harness& harness, EnemyAnimated& enemy) {
  // Returns null when the enemy has no tools or when they are still unbound after 300 frames, so
  // that a test can stop there and does not search a grid that is not ready.
  auto* tools = enemy.GetComponent<EnemyMovementTools>();
  if (!tools || !harness.StepUntil([&] { return tools->Initialized(); }, 300)) return nullptr;
  return tools;
}

struct CoverCase {
  const char* name;
  int width;
  engine::Vector3 enemy;
  engine::Vector3 brick;
  bool ignoreBehind;
  int expectedX;  // -1: none
  int expectedZ;
};

TEST_F(ActionOnBoard, TheCoverSearchTakesANodeWithABrickInFrontAndLimitsOnlyTheLowerSides) {
  using Area = EnemyMovementTools::Area;
  for (const CoverCase& c :
       {CoverCase{"the cell behind a brick", 6, {3, 0, 10}, {1, 0, 8}, true, 1, 9},
        CoverCase{"eight cells to its greater-x side", 12, {2, 0, 10}, {10, 0, 8}, false, 10, 9},
        CoverCase{"seven cells to its lower-x side", 12, {8, 0, 10}, {1, 0, 8}, false, -1, 0},
        CoverCase{"only covered behind it, which it ignores", 6, {3, 0, 8}, {1, 0, 9}, true, -1, 0}}) {
    SCOPED_TRACE(c.name);
    EnemyAnimated* enemy = WithAction({{"action", "PutToSleep"}}, c.enemy,
                                      {LevelTest::BrickRecord("standard", int(c.brick.x), 0, int(c.brick.z))}, c.width);
    ASSERT_NE(enemy, nullptr);
    EnemyMovementTools* tools = ReadyTools(harness, *enemy);
    ASSERT_NE(tools, nullptr) << harness.log().Dump();
    const platform::GridNode* node = tools->FindNodeBehindCoverWithinRadius(5, c.ignoreBehind, Area::PlayableArea);
    if (c.expectedX < 0) {
      EXPECT_EQ(node, nullptr);
    } else {
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->X(), c.expectedX);
      EXPECT_EQ(node->Z(), c.expectedZ);
    }
    engine::DestroyImmediate(&section->gameObject());
  }
}

TEST_F(ActionOnBoard, EveryPathSearchDeliversOneAnswerAndNoAttemptsMeansNoneAtOnce) {
  using Area = EnemyMovementTools::Area;
  EnemyAnimated* enemy =
      WithAction({{"action", "PutToSleep"}}, {3, 0, 10}, {LevelTest::BrickRecord("standard", 1, 0, 8)});
  ASSERT_NE(enemy, nullptr);
  EnemyMovementTools* tools = ReadyTools(harness, *enemy);
  ASSERT_NE(tools, nullptr);
  auto none = std::make_shared<PathResult>();
  // With 0 attempts the routine answers before StartRoutine returns. The delivered flag is what
  // tells "no path" from "not answered yet", as the path is null in both cases.
  tools->StartRoutine(tools->GetPathToRandomNodeBehindCoverWithinRadius(5, true, Area::PlayableArea, none, 0));
  EXPECT_TRUE(none->delivered);
  EXPECT_EQ(EnemyMovementTools::GetPathFromRequestResult(none), nullptr);
  auto cover = std::make_shared<PathResult>();
  tools->StartRoutine(tools->GetPathToRandomNodeBehindCoverWithinRadius(5, true, Area::PlayableArea, cover, 3));
  // A real search takes frames. The result is shared between the test and the routine, so it can
  // be filled in after the starting call has returned.
  ASSERT_TRUE(harness.StepUntil([&] { return cover->delivered; }, 120));
  ASSERT_NE(cover->path, nullptr);
  auto random = std::make_shared<PathResult>();
  tools->StartRoutine(tools->GetPathToRandomWalkableNodeAtCurrentHeightWithinArea(random, 5, Area::PlayableArea));
  ASSERT_TRUE(harness.StepUntil([&] { return random->delivered; }, 300));
  EXPECT_NE(random->path, nullptr);
}

TEST_F(ActionOnBoard, FromTheGroundItJumpsOntoTheTopOfTheStackBesideItAndTellsTheGraphOnceLanded) {
  EnemyAnimated* enemy = WithAction(
      {{"action", "JumpUpToRandomBrick"}, {"FinishedEvent", "FINISHED"}, {"FailedEvent", "FAILED"}, {"Radius", 2}},
      {2, 0, 10},
      {LevelTest::BrickRecord("standard", 3, 0, 10), LevelTest::BrickRecord("standard", 3, 1, 10),
       LevelTest::BrickRecord("standard", 3, 2, 10)});
  ASSERT_NE(enemy, nullptr);
  ASSERT_NE(ReadyTools(harness, *enemy), nullptr);
  Brick* top = BrickAt(3, 2, 10);
  ASSERT_NE(top, nullptr);
  Go(*enemy);
  // The flag is raised within Go and is down again by the time the graph hears FINISHED, so the
  // turn is held for just as long as the jump.
  EXPECT_TRUE(enemy->IsDoingSpecialRoutine());
  EXPECT_EQ(StateOf(*enemy), "Act");
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*enemy) != "Act"; }, 300));
  EXPECT_EQ(StateOf(*enemy), "FINISHED");
  EXPECT_FALSE(enemy->IsDoingSpecialRoutine());
  // The enemy's feet come to rest half a unit above the centre of the top brick, which is its
  // upper face.
  const engine::Vector3 expected = top->transform().position() + engine::Vector3(0, 0.5f, 0);
  EXPECT_LT(engine::Distance(enemy->transform().position(), expected), 1e-3f);
}

TEST_F(ActionOnBoard, AJumpAskedForWhileTheEnemyIsBusyFailsAtOnce) {
  EnemyAnimated* enemy =
      WithAction({{"action", "JumpDownToRandomNode"}, {"FinishedEvent", "FINISHED"}, {"FailedEvent", "FAILED"}});
  ASSERT_NE(enemy, nullptr);
  // Raised before Go, as if another routine were running. The jump does not wait for it to end but
  // answers FAILED within the call.
  enemy->SetIsDoingSpecialRoutine(true);
  Go(*enemy);
  EXPECT_EQ(StateOf(*enemy), "FAILED");
}

TEST_F(ActionOnBoard, OnItsTurnTheHiderWalksToCoverBehindTheBrickBesideItAndLetsTheTurnGo) {
  EnemyAnimated* hider =
      Place(Shipped("graphs/FSM-hider.json"), {3, 0, 10}, {LevelTest::BrickRecord("standard", 2, 0, 9)}, "hider");
  ASSERT_NE(hider, nullptr);
  ASSERT_NE(ReadyTools(harness, *hider), nullptr);
  section->Enemies()->EnemyTurnStart();
  ASSERT_TRUE(harness.StepUntil([&] { return !hider->IsDoingSpecialRoutine(); }, 1200)) << StateOf(*hider);
  // From (3, 10) the hider moves one column over to (2, 10), the cell straight behind the brick at
  // (2, 9).
  EXPECT_EQ(hider->GridPosition().x, 2);
  EXPECT_EQ(hider->GridPosition().z, 10);
  EXPECT_TRUE(harness.log().Contains("[MoveToCover] Path set to cover position")) << harness.log().Dump();
}

TEST_F(ActionOnBoard, TakeCoverWithNoBrickInFrontFailsAndBehindOneDrawsAndHoldsTheBow) {
  // No bricks are placed, so the action has nothing to hide behind and fails while the state is
  // being entered.
  EnemyAnimated* open = WithAction({{"action", "TakeCover"}, {"FailedEvent", "FAILED"}});
  ASSERT_NE(open, nullptr);
  Go(*open);
  EXPECT_EQ(StateOf(*open), "FAILED");
  EXPECT_TRUE(harness.log().Contains("There is no brick in front to take cover on"));
  engine::DestroyImmediate(&section->gameObject());

  EnemyAnimated* archer = Place(Shipped("graphs/FSM-archernew.json"), {2, 0, 10},
                                {LevelTest::BrickRecord("standard", 2, 0, 9)}, "archernew");
  ASSERT_NE(archer, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*archer) == "Asleep"; }, 200));
  // The archer has to be awake and in Idle before it is told that the player aims; the test waits
  // for both before sending that.
  archer->BattleBegin();
  ASSERT_TRUE(harness.StepUntil([&] { return StateOf(*archer) == "Idle"; }, 600)) << StateOf(*archer);
  archer->PlayerEnteredAimMode();
  EXPECT_EQ(StateOf(*archer), "Cover");
  harness.StepSeconds(2);
  EXPECT_EQ(StateOf(*archer), "Cover") << "it holds its cover until its turn";
  EXPECT_TRUE(archer->GetComponent<engine::Animation>()->IsPlaying("ArcheryHoldArrow"));
  // Two seconds of waiting did not move it out of Cover, but the start of the enemy turn does so
  // within the call.
  section->Enemies()->EnemyTurnStart();
  EXPECT_NE(StateOf(*archer), "Cover");
}

}  // namespace

/*
 * Moves the fixture's character in and out of a 4-unit trigger box and checks what entering and
 * leaving do to its movement type, the in-game screen, a chest, a gate, a ball config or a ring's
 * scale. The fixture registers a recording screen and a switchable loading flag as services before
 * the character first moves, so their effect on the volumes can be read or set from the test.
 * Volume() builds the box at kInside, and Walk() moves the character and steps the harness, after
 * which the results can be checked. The last two tests need no box and run SelectProjectileAction
 * on its own.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "combat/Character.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "level/objects/ActionVolume.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/placed/AbilityAssignChest.h"
#include "level/objects/placed/TutorialActionVolume.h"

using namespace Quenzo;

namespace {

// One string holds both the number and the order of the calls: "hide show " is a hide followed by
// a show, which two counters could not tell from the reverse.
class CountingScreen : public InGameScreen {
 public:
  void ShowInGame() override { log += "show "; }
  void HideInGame() override { log += "hide "; }
  std::string log;
};

class Loading : public LevelLoadingState {
 public:
  bool IsLoading() const override { return loading; }
  bool loading = false;
};

class RecordingAction : public ActionBase {
 public:
  // The std::any is stored by copy, so the test can still unpack it after the call has returned.
  void DoAction(const std::any& parameter) override { parameters.push_back(parameter); }
  std::vector<std::any> parameters;
};

// The overrides do not call the base class, so entering and leaving are counted without running
// the gate's own work.
class CountingGate : public LevelSectionGate {
 public:
  void EnterVolume() override { ++entered; }
  void ExitVolume() override { ++exited; }
  int entered = 0, exited = 0;
};

// The box reaches 2 units each way from here, 38 to 42 in x and z, so kOutside at 60 is 18 units
// clear of it on both axes.
const engine::Vector3 kInside{40, 0, 40};
const engine::Vector3 kOutside{60, 0, 60};

// Volumes far from the board: a 4-unit box around (40, 0, 40).
class ActionVolumes : public LevelTest::LevelFixture {
 protected:
  // The base goes first because Walk uses the inherited character and harness. Starting at
  // kOutside makes the first walk to kInside a true entry.
  void SetUp() override {
    LevelFixture::SetUp();
    Service<InGameScreen>::Register(&screen, true);
    Service<LevelLoadingState>::Register(&loading, true);
    Walk(kOutside);
  }
  // Both services are members of this fixture, so they are unregistered before it is destroyed;
  // otherwise the registry would keep pointers to dead objects for the next test.
  void TearDown() override {
    Service<InGameScreen>::Unregister(&screen, true);
    Service<LevelLoadingState>::Unregister(&loading, true);
    LevelFixture::TearDown();
  }
  template <class V>
  V& Volume() {
    auto* go = engine::GameObject::Create("Volume");
    go->transform().SetPosition(kInside);
    // The collider is added before the volume component, so it is already on the object when V is
    // attached.
    go->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
    auto* v = go->AddComponent<V>();
    harness.Step();
    return *v;
  }
  // The position is set in one jump with no path between, and the single step is enough for the
  // volume to notice the crossing.
  void Walk(engine::Vector3 to) {
    character->transform().SetPosition(to);
    harness.Step();
  }
  CharacterMovementType Movement() const { return character->GetCharacterMovementType(); }

  CountingScreen screen;
  Loading loading;
};

}  // namespace

TEST_F(ActionVolumes, CharacterWalksInsideAndTheScreenShowsOnLeaving) {
  auto& volume = Volume<ActionVolume>();
  EXPECT_FALSE(volume.IsPlayerInsideVolume());
  EXPECT_TRUE(volume._collider->isTrigger());
  Walk(kInside);
  EXPECT_TRUE(volume.VolumeActive());
  EXPECT_EQ(Movement(), CharacterMovementType::Walk);
  Walk(kOutside);
  EXPECT_FALSE(volume.VolumeActive());
  EXPECT_EQ(Movement(), CharacterMovementType::Running);
  // A single "show " means that entering logged nothing and only leaving touched the screen.
  EXPECT_EQ(screen.log, "show ");

  // Without the walk limit the speed stays, and leaving still shows the screen.
  volume._limitPlayerToWalkSpeedOnly = false;
  Walk(kInside);
  EXPECT_EQ(Movement(), CharacterMovementType::Running);
  Walk(kOutside);
  EXPECT_EQ(screen.log, "show show ");
}

TEST_F(ActionVolumes, AWalkTheGameOverridesCrossesNoEdgeUntilItEnds) {
  auto& volume = Volume<ActionVolume>();
  character->SetCharacterMovementOverride(true, CharacterMovementType::Running);
  Walk(kInside);
  EXPECT_FALSE(volume.VolumeActive());
  character->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  // The character has not moved since the override began, so this step shows that the entry was
  // held back and not lost.
  harness.Step();
  EXPECT_TRUE(volume.VolumeActive()) << "the first frame after the override runs the enter that is due";
  // An override holds back leaving too, even with Walk, the type the volume itself sets: the
  // volume stays active and no show is logged.
  character->SetCharacterMovementOverride(true, CharacterMovementType::Walk);
  Walk(kOutside);
  EXPECT_TRUE(volume.VolumeActive());
  EXPECT_EQ(screen.log, "");
}

TEST_F(ActionVolumes, AChestEnteredWhileLoadingOpensOnlyOnTheNextVisit) {
  auto* chestObject = engine::GameObject::Create("Chest");
  auto* chest = chestObject->AddComponent<AbilityAssignChest>();
  auto& volume = Volume<AssignChestActionVolume>();
  volume._assignChest = chest;
  loading.loading = true;
  Walk(kInside);
  loading.loading = false;
  // Unlike an entry under a movement override, one made during loading is used up: standing inside
  // after loading ends neither opens the chest nor limits the speed.
  harness.Step();
  EXPECT_FALSE(chest->Opened());
  EXPECT_EQ(Movement(), CharacterMovementType::Running);
  // Leaving first is what makes the next walk in count as a new entry.
  Walk(kOutside);
  Walk(kInside);
  EXPECT_TRUE(chest->Opened());
  EXPECT_EQ(Movement(), CharacterMovementType::Walk);
}

TEST_F(ActionVolumes, BallChoiceHidesTheScreenInsideAndHandsItsKindToTheActions) {
  auto& volume = Volume<ProjectileActionVolume>();
  volume._projectileConfig = std::make_shared<ProjectileConfig>();
  auto* action = volume.gameObject().AddComponent<RecordingAction>();
  // The second reference is empty, so the press must get past an entry that has no action.
  volume._actions = {engine::Ref<ActionBase>(action), engine::Ref<ActionBase>()};
  Walk(kInside);
  EXPECT_EQ(screen.log, "hide ");
  volume.DoActionPressed();
  EXPECT_EQ(screen.log, "hide show ");
  ASSERT_EQ(action->parameters.size(), 1u);
  // The cast needs exactly this shared_ptr type and throws for another; the comparison then checks
  // that the action got the same config object, not an equal one.
  EXPECT_EQ(std::any_cast<std::shared_ptr<ProjectileConfig>>(action->parameters[0]), volume._projectileConfig);
  Walk(kOutside);
  // The press has already logged one show and leaving adds two more, which makes three after the
  // hide.
  EXPECT_EQ(screen.log, "hide show show show ");
}

TEST_F(ActionVolumes, GateVolumeOnlyTellsItsGate) {
  auto* gate = engine::GameObject::Create("Gate")->AddComponent<CountingGate>();
  auto& volume = Volume<LevelSectionGateActionVolume>();
  volume._levelSectionGate = gate;
  Walk(kInside);
  Walk(kOutside);
  EXPECT_EQ(gate->entered, 1);
  EXPECT_EQ(gate->exited, 1);
  // Speed and screen stay untouched, where a plain ActionVolume would have set Walk and logged a
  // show.
  EXPECT_EQ(Movement(), CharacterMovementType::Running);
  EXPECT_EQ(screen.log, "");
}

TEST_F(ActionVolumes, TutorialVolumeHidesItselfAndShowsTheNextWhenEntered) {
  auto& first = Volume<TutorialActionVolume>();
  auto& next = Volume<TutorialActionVolume>();
  // Both volumes are built at kInside, so the second is moved away and switched off before the
  // walk; only the first can then react to it.
  next.transform().SetPosition({100, 0, 100});
  next.gameObject().SetActive(false);
  first.AssignTutorialActionVolumeToActivate(&next);
  Walk(kInside);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_TRUE(next.gameObject().activeSelf());
}

TEST_F(ActionVolumes, ActivationRingSwellsWhileThePlayerStandsInIt) {
  auto& area = Volume<ActivationArea>();
  auto* ring = engine::GameObject::Create("Ring", &area.transform());
  area._circle = &ring->transform();
  Walk(kInside);
  // With the step inside Walk this makes 61 frames, by which time the scale must be within 0.001
  // of 1.3.
  harness.Step(60);
  EXPECT_NEAR(ring->transform().localScale().x, 1.3f, 1e-3f);
  Walk(kOutside);
  harness.Step(60);
  EXPECT_NEAR(ring->transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(ActionVolumes, ABallChoiceWithoutItsVolumeOrSpawnPointSaysSo) {
  auto* go = engine::GameObject::Create("Choice");
  // Neither reference is set and the object has no parent, so one step has to report both errors.
  go->AddComponent<SelectProjectileAction>();
  harness.Step();
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Projectile Spawn Position not setup!"));
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Action Volume not found!"));
}

TEST_F(ActionVolumes, ChoosingABallClearsTheTableAndTheOtherChoicesAfterASecond) {
  auto* table = engine::GameObject::Create("Table");
  auto* volumes = engine::GameObject::Create("Volumes");
  auto* chosen = engine::GameObject::Create("Chosen", &volumes->transform())->AddComponent<SelectProjectileAction>();
  auto* other = engine::GameObject::Create("Other", &volumes->transform())->AddComponent<SelectProjectileAction>();
  chosen->_tableContainer = table;
  chosen->_actionVolumeContainer = volumes;
  chosen->_otherSelectProjectileActions = {engine::Ref<SelectProjectileAction>(other)};
  // Walk is set beforehand so that Running at the end proves the choice changed it.
  character->SetCharacterMovementType(CharacterMovementType::Walk);
  chosen->DoAction({});
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(table->activeSelf());
  // Together with the first wait this is 1.2 s, past the one-second delay, while the check at 0.5
  // s falls before it.
  harness.StepSeconds(0.7f);
  EXPECT_FALSE(table->activeSelf());
  EXPECT_FALSE(volumes->activeSelf());
  // The other choice is a child of the container, so its own flag is checked apart from its
  // parent's.
  EXPECT_FALSE(other->gameObject().activeSelf());
  EXPECT_EQ(Movement(), CharacterMovementType::Running);
}

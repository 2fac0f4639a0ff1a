#pragma once
// The road's encounters in the game's main scene: a stand built from the section's record
// by the game's templates, walked into by the hero the player steers, its screen's buttons
// pressed as a finger would.
#include <nlohmann/json.hpp>
#include <string>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "engine/core/GameObject.h"
#include "screens/Screens.h"

namespace ShellTest {

class EncounterScene : public MainSceneFixture {
 public:
  // One record of the list `list`, standing at (4, 0, 1) and facing up the section.
  static nlohmann::json Stand(const char* list, nlohmann::json fields);
  // A finger pushed up the screen and held, as the player runs the hero on, or lifted.
  static void HoldForward(bool down);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the main scene on a section holding `objects` and a far brick; with the battle's
  // screens over it when `screens`. False when the hero or the encounter never appears.
  template <class Encounter>
  Encounter* OpenWith(const nlohmann::json& objects, bool screens) {
    objectsData = objects;
    withScreens = screens;
    Open({{"brick-standard", 0, 12, 5000}}, 3);
    harness.StepUntil([] { return engine::GameObject::FindObjectOfType<Encounter>(true) != nullptr; }, 600);
    return engine::GameObject::FindObjectOfType<Encounter>(true);
  }

  // Runs the hero into the encounter's volume and lifts the finger once the game has taken
  // the hero; false when it never does.
  bool WalkIn();
  // The screen once it is up, or null.
  template <class Screen>
  Screen* Shown() {
    Screen* screen = nullptr;
    harness.StepUntil(
        [&] {
          screen = Quenzo::FindScreen<Screen>();
          return screen && screen->gameObject().activeSelf();
        },
        600);
    return screen && screen->gameObject().activeSelf() ? screen : nullptr;
  }
  // Clicks the named button, when it is there and takes clicks.
  static bool Press(const std::string& name);
  // The encounter is over and the hero is the player's again, walked out past the stand.
  template <class Encounter>
  bool HandedBack(const Encounter* encounter) {
    return encounter && harness.StepUntil(
                            [&] {
                              return !encounter->InEncounter() && !Hero().HasMovementOverride() &&
                                     Hero().transform().position().z > 2.0f;
                            },
                            600);
  }
};

}  // namespace ShellTest

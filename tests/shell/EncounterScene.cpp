/*
 * Plays the part of the player's finger for the encounter tests. WalkIn uses HoldForward to feed
 * touch states to the current world's InputSystem until the hero has a movement override, while
 * Press skips the touch input and invokes a button's click directly. Prefs held in memory are
 * reset around each test.
 */
#include "EncounterScene.h"

#include <utility>

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Selectable.h"

namespace ShellTest {

void EncounterScene::SetUp() { engine::PlayerPrefs::ResetInMemory(); }

void EncounterScene::TearDown() {
  // The scene goes first, so anything its teardown writes to the prefs is cleared by the reset
  // after it.
  MainSceneFixture::TearDown();
  engine::PlayerPrefs::ResetInMemory();
}

nlohmann::json EncounterScene::Stand(const char* list, nlohmann::json fields) {
  fields["Position"] = {{"x", 4.0}, {"y", 0.0}, {"z", 1.0}};
  fields["Rotation"] = {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}};
  return {{list, {std::move(fields)}}};
}

void EncounterScene::HoldForward(bool down) {
  auto& input = engine::World::Current().Get<engine::InputSystem>();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  auto finger = [](engine::Vector2 at, bool d) {
    engine::InputState s;
    s.mousePosition = at;
    s.mouseButtons[0] = d;
    return s;
  };
  // Two pushed states, at 0.2 and 0.35 of the height, followed by the live one at 0.5 make an
  // upward drag.
  if (down) {
    input.Push(finger({w * 0.5f, h * 0.2f}, true));
    input.Push(finger({w * 0.5f, h * 0.35f}, true));
  }
  input.SetLive(finger({w * 0.5f, h * 0.5f}, down));
}

bool EncounterScene::WalkIn() {
  HoldForward(true);
  const bool taken = harness.StepUntil([&] { return Hero().HasMovementOverride(); }, 600);
  // Lifted even when the wait timed out, so no held finger leaks into later steps.
  HoldForward(false);
  return taken;
}

bool EncounterScene::Press(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  // Returning false without clicking lets callers retry on each step until the button goes live.
  if (!button || !button->IsInteractable()) return false;
  button->onClick.Invoke();
  return true;
}

}  // namespace ShellTest

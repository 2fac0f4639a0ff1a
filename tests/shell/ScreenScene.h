#pragma once
// A small UI scene for the screen tests: a 1080 x 1920 canvas on a 540 x 960 screen holding
// the main view stack and the generic popup wired as the UI scene wires it.
#include <string>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/GenericPopup.h"
#include "shell/ui/ViewStack.h"

namespace ShellUiTest {

inline const std::vector<std::string> cUiSounds = {"GenericClose", "GenericCancel", "GenericOK", "GenericError",
                                                   "GenericSuccess"};

struct ScreenScene {
  engine::Harness harness;
  engine::GameObject* canvas = nullptr;
  Quenzo::ViewStack* stack = nullptr;

  ScreenScene() {
    engine::Screen::SetSize(540, 960);
    for (const std::string& name : cUiSounds)
      engine::SoundManager::AddGroup({name, "", 1, 1, false, 8, {{name, 0.1f}}});
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* stackObject = engine::GameObject::Create("ViewStack", &canvas->transform());
    stackObject->AddComponent<engine::RectTransform>()->Stretch();
    stack = stackObject->AddComponent<Quenzo::ViewStack>();
  }

  // A full-screen widget object; `image` makes it take taps.
  static engine::GameObject* Panel(const std::string& name, engine::Transform* parent,
                                   engine::Vector2 center = {540, 960}, engine::Vector2 size = {1080, 1920}) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = center;
    rt->sizeDelta = size;
    return go;
  }

  static engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 center) {
    engine::GameObject* go = Panel(name, parent, center, {200, 100});
    go->AddComponent<engine::Image>();
    auto* label = Panel(name + "Label", &go->transform(), {100, 50}, {200, 100})->AddComponent<engine::Text>();
    label->text = name;
    return go->AddComponent<engine::Button>();
  }

  // A screen of class T outside the stack, built inactive as the boot chain leaves it.
  template <class T>
  T* Screen(const std::string& name) {
    engine::GameObject* go = Panel(name, &canvas->transform());
    go->SetActive(false);
    return go->template AddComponent<T>();
  }

  // A popup with a holder and, when asked, a scrim; built as one scene so that its creation
  // step sees the wiring.
  template <class T>
  T* MakePopup(const std::string& name, bool withScrim) {
    engine::World::Current().BeginConstruction();
    engine::GameObject* go = Panel(name, &stack->transform());
    engine::GameObject* scrim = withScrim ? Panel(name + "Scrim", &go->transform()) : nullptr;
    engine::GameObject* holder = Panel(name + "Holder", &go->transform());
    T* popup = go->template AddComponent<T>();
    popup->_holder = holder;
    if (scrim) popup->_scrimCanvasGroup = scrim->AddComponent<engine::CanvasGroup>();
    if constexpr (std::is_base_of_v<Quenzo::GenericPopup, T>) {
      popup->_textHeader = Panel("Header", &holder->transform(), {540, 1400}, {800, 100})->AddComponent<engine::Text>();
      popup->_textBody = Panel("Body", &holder->transform(), {540, 1100}, {800, 400})->AddComponent<engine::Text>();
      popup->_closeButton = MakeButton("Close", &holder->transform(), {900, 1500});
      popup->_buttonOK = MakeButton("OK", &holder->transform(), {700, 600});
      popup->_buttonCancel = MakeButton("Cancel", &holder->transform(), {380, 600});
    }
    engine::World::Current().EndConstruction();
    stack->PushViewModel(popup);
    return popup;
  }

  void Tap(engine::Vector2 canvasPoint) {
    harness.world().Get<engine::InputSystem>().Tap(canvasPoint * 0.5f);
    harness.Step(3);
  }

  static std::vector<std::string> SoundsPlayed() {
    std::vector<std::string> out;
    for (const auto& r : engine::SoundManager::requests()) out.push_back(r.group);
    return out;
  }
};

}  // namespace ShellUiTest

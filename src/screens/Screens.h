#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

class GameConfig;

// The main view stack the screens are registered on (the UI service's, else the one the
// battle screens set up), or null while none is set up.
ViewStack* MainViewStack();

// A screen of kind T on `stack`, stretched over it and hidden until opened.
template <class T>
T* AddStackedScreen(ViewStack& stack, const char* name) {
  auto* go = engine::GameObject::Create(name, &stack.transform());
  go->AddComponent<engine::RectTransform>()->Stretch();
  auto* screen = go->AddComponent<T>();
  go->SetActive(false);
  stack.PushViewModel(screen);
  return screen;
}

// Runs `then` once a circle transition has closed on `target`, or at once when the UI has no
// transitions set up.
void AfterCircleTransition(engine::RectTransform* target, std::function<void()> then);

// Finds a screen on the main stack and brings it to the front; null (logged) when absent.
template <class T>
T* PushScreenToTop() {
  ViewStack* stack = MainViewStack();
  if (!stack) return nullptr;
  if (!stack->HasViewModel<T>()) {
    stack->GetViewModelAndPushToTop<T>();  // logs the missing screen
    return nullptr;
  }
  return stack->GetViewModelAndPushToTop<T>();
}

// The screen brought to the front of the main stack, built there (hidden, filling the
// stack) the first time; null without a main view stack.
template <class T>
T* EnsureScreenOnTop(const char* name) {
  ViewStack* stack = MainViewStack();
  if (!stack) return nullptr;
  if (!stack->HasViewModel<T>()) {
    auto* go = engine::GameObject::Create(name, &stack->transform());
    go->AddComponent<engine::RectTransform>()->Stretch();
    auto* screen = go->AddComponent<T>();
    go->SetActive(false);
    stack->PushViewModel(screen);
  }
  return stack->GetViewModelAndPushToTop<T>();
}

template <class T>
T* FindScreen() {
  ViewStack* stack = MainViewStack();
  return stack && stack->HasViewModel<T>() ? stack->GetViewModel<T>() : nullptr;
}

// The new meta's switch, false without a configuration.
bool NewMetaModeOn();

}  // namespace Quenzo

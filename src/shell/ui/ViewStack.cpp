/*
 * Keeps the list of screens, parents each one under this object and finds them by class name.
 * Entries are Refs that may outlive their screens, so lookups and HideAll skip the empty ones.
 * Adding a screen twice or removing an unknown one is logged and changes nothing.
 */
#include "shell/ui/ViewStack.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Quenzo {

void ViewStack::PushViewModel(ViewModel* viewModel) {
  if (!viewModel) throw std::invalid_argument("ViewStack::PushViewModel: null view model");
  if (std::any_of(_viewModels.begin(), _viewModels.end(), [&](const auto& vm) { return vm.Is(viewModel); })) {
    engine::Log::Error("ViewModel '" + viewModel->gameObject().name() + "' allready exist in viewstack!");
    return;
  }
  viewModel->transform().SetParent(&transform(), false);
  _viewModels.emplace_back(viewModel);
}

void ViewStack::RemoveFromStack(ViewModel* viewModel) {
  auto it = std::find_if(_viewModels.begin(), _viewModels.end(), [&](const auto& vm) { return vm.Is(viewModel); });
  if (it == _viewModels.end()) {
    engine::Log::Error("Can't remove viewmodel " + (viewModel ? viewModel->gameObject().name() : std::string("null")) +
                       " because it is not in the viewstack");
    return;
  }
  // Drops only the list entry; the screen keeps its parent and its active state.
  _viewModels.erase(it);
}

void ViewStack::HideAll() {
  // Copied: a screen's Hide may register or remove others.
  const auto viewModels = _viewModels;
  for (const auto& vm : viewModels)
    if (vm) vm->Hide();
}

// Compares the object's runtime class without its namespace, so `Quenzo::ShopViewModel` is found
// as "ShopViewModel". The first match wins.
ViewModel* ViewStack::FindViewModelByClassName(const std::string& className) const {
  for (const auto& vm : _viewModels)
    if (vm && TypeName::Simple(typeid(*vm.Get())) == className) return vm.Get();
  return nullptr;
}

ViewModel* ViewStack::GetViewModelByClassName(const std::string& className) const {
  if (ViewModel* found = FindViewModelByClassName(className)) return found;
  engine::Log::Error("Cant get viewmodel '" + className + "'");
  return nullptr;
}

}  // namespace Quenzo

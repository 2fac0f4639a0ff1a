#pragma once
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/TypeName.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

// The registered screens under one UI root. No navigation history: a screen's sibling
// index among the stack's children is its drawing order, and pushing to the top only brings
// it to the front. It never shows or hides a screen by itself, except HideAll.
class ViewStack : public engine::Component {
 public:
  // Re-parents the screen under this stack (keeping its local pose) and registers it; its
  // active state is left as it is.
  void PushViewModel(ViewModel* viewModel);
  void RemoveFromStack(ViewModel* viewModel);
  // The screen-level Hide of every screen, in list order (a popup stays "showing").
  void HideAll();

  // True when any screen is a T or derives from it.
  template <class T>
  bool HasViewModel() const {
    return FirstOfKind<T>() != nullptr;
  }

  // The screen of exactly class T. A missing or doubled screen is a fault of the scene
  // set-up and throws.
  template <class T>
  T* GetViewModel() const {
    if (!HasViewModel<T>()) engine::Log::Error("Cant get viewmodel '" + TypeName::Dotted(typeid(T)) + "'");
    return Exact<T>();
  }

  // Brings the first screen that is a T to the front and returns the one of exactly class T;
  // null (and an error line) when no screen is a T.
  template <class T>
  T* GetViewModelAndPushToTop() const {
    ViewModel* first = FirstOfKind<T>();
    if (!first) {
      engine::Log::Error("ERROR: No viewmodel '" + TypeName::Dotted(typeid(T)) + "' is found in the viewstack!");
      return nullptr;
    }
    first->transform().SetAsLastSibling();
    return Exact<T>();
  }

  // The screen whose class has this bare name ("ShopViewModel"), for callers that cannot
  // name the class; null with the error line of GetViewModel when there is none.
  ViewModel* GetViewModelByClassName(const std::string& className) const;
  // The same without the error line: null when there is none.
  ViewModel* FindViewModelByClassName(const std::string& className) const;

  const std::vector<engine::Ref<ViewModel>>& ViewModels() const { return _viewModels; }

 private:
  // The first screen in list order that is a T or derives from it, or none.
  template <class T>
  ViewModel* FirstOfKind() const {
    for (const auto& vm : _viewModels)
      if (dynamic_cast<T*>(vm.Get())) return vm.Get();
    return nullptr;
  }

  template <class T>
  T* Exact() const {
    T* found = nullptr;
    int count = 0;
    for (const auto& vm : _viewModels)
      if (vm && typeid(*vm.Get()) == typeid(T)) {
        found = static_cast<T*>(vm.Get());
        ++count;
      }
    if (count != 1)
      throw std::logic_error((count == 0 ? "No viewmodel of exactly class '" : "More than one viewmodel of class '") +
                             TypeName::Dotted(typeid(T)) + "' in the viewstack");
    return found;
  }

  std::vector<engine::Ref<ViewModel>> _viewModels;
};

}  // namespace Quenzo

#pragma once
#include "engine/core/Object.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Quenzo {

// Picks the popup's own Show and Hide. They stand beside the screen-level ones instead of
// overriding them: code holding a `Popup` (or a subclass) gets the animated behaviour, code
// holding a `ViewModel` (the view stack's HideAll, tab menus) only activates and deactivates.
struct PopupLevel {};

class Popup : public ViewModel {
 public:
  // Set on the object template.
  engine::Ref<engine::GameObject> _holder;             // all the visible content
  engine::Ref<engine::CanvasGroup> _scrimCanvasGroup;  // the dimming backdrop, may be absent

  bool Showing() const { return _showing; }

  // A popup authored with its content visible is hidden before its first frame.
  void Start() override;
  // Activates the popup in front (z -350) and plays the entrance once per showing.
  virtual void Show(PopupLevel = {});
  virtual void AnimatePopup();
  // Hides the content at once; with a scrim the scrim fades out, then the object deactivates.
  virtual void Hide(PopupLevel = {});

 protected:
  bool _showing = false;
};

}  // namespace Quenzo

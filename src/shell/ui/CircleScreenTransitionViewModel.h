#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Quenzo {

// A circular hole that closes on a point of interest and opens again. It stays closed
// (shown, hole size 0) until TransitionOut or Hide opens it.
class CircleScreenTransitionViewModel : public ViewModel {
 public:
  // Set on the object template.
  engine::Ref<engine::RectTransform> _transitionParent;  // where the hole is placed
  engine::Ref<engine::Image> _maskImage;                 // its size is the hole's

  void Awake() override { Init(); }
  // Opens the hole where it closed, then hides the screen.
  void Hide() override;

  // Places the hole on the widget at once and closes it after `delay` seconds.
  engine::Routine TransitionInScreenSpaceTarget(engine::RectTransform* screenSpaceTarget, float delay);
  // Waits `delay` seconds, then places the hole where the gameplay camera sees the point and
  // closes it.
  engine::Routine TransitionInWorldSpaceTarget(engine::Vector3 worldPosition, float delay);
  // Opens the hole over half the closing time, from the centre when `centred`.
  engine::Routine TransitionOut(bool centred);
  engine::Vector3 GetScreenPositionFromWorldPosition(engine::Vector3 worldPosition) const;

 private:
  void Init();
  engine::RectTransform* Mask() const;
  void PlaceMask(engine::Vector2 screenPoint);
  engine::Routine CloseRoutine(float delay);
  engine::Vector2 _initialMaskSize;
  bool _initialized = false;
};

}  // namespace Quenzo

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class MeshRenderer;
}

namespace Quenzo {

class LevelSection;

// A flat overlay on a battle section's playable area that fades in while a brick that can
// still be broken stands on the front row, and out when none does or the battle is won.
class LevelSectionWarningArea : public engine::Component {
 public:
  static constexpr float cFadeSeconds = 0.5f;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<LevelSection> _levelSection;

  bool IsShowing() const { return _isShowing; }
  void Init(LevelSection& section);
  void RefreshWarning();
  void ShowWarning();
  void HideWarning();

 private:
  engine::Routine Fade(float to, bool deactivateAtEnd);
  void SetAlpha(float alpha);
  float Alpha() const;
  bool _isShowing = false;
  engine::RoutineHandle _fade;
};

}  // namespace Quenzo

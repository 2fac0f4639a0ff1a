#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/objects/Buildable.h"
#include "level/objects/RequirementPopups.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

class ResourcesNeededUI;

// The popup over a buildable listing what it still needs, on a background sized for the
// number of resources. It sits on the HUD over its anchor (the interface has no world-space
// canvas) and fades out as the hero walks away from it.
class RequirementPopup : public RequirementUIBase {
 public:
  static constexpr int cMaxResources = 3;
  static constexpr float cShowFadeSeconds = 0.5f, cHideScale = 0.6f, cHideScaleDelay = 0.5f, cHideScaleSeconds = 0.6f,
                         cHideFadeDelay = 0.9f, cHideFadeSeconds = 0.2f;

  static RequirementPopup* Create(engine::Transform& layer, engine::Transform& anchor);

  void Show(const Table& needed, const Table& full) override;
  void UpdateRequiredResourceValues(const Table& needed, const Table& full) override;
  void Hide() override;
  void LateUpdate() override;

  // Fully seen within the fade distance, unseen from fade distance + falloff on.
  static float DistanceAlpha(float distance, float fadeDistance, float falloff);

  ResourcesNeededUI& NeededUI() const { return *_resourcesNeededUI; }
  engine::Transform* Anchor() const { return _anchor.Get(); }
  float Alpha() const;
  float DistanceAlpha() const;
  // The background shown, 1 for one resource and so on; 0 for none.
  int ShownBackground() const;

 protected:
  // The popup's frame: a container with the list, under the distance fade and the show fade.
  void Build(engine::Transform& anchor, int backgrounds, bool withTotals);

  engine::Ref<ResourcesNeededUI> _resourcesNeededUI;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::CanvasGroup> _distanceGroup;
  engine::Ref<engine::GameObject> _container;
  // Background k (from 1) serves k resources.
  std::vector<engine::Ref<engine::GameObject>> _backgrounds;
  engine::Ref<engine::Transform> _anchor;
  engine::Vector3 _shownScale{1, 1, 1};
};

// The HUD's layer of requirement popups; it makes them for the buildables as they are set
// up and removes each once its buildable is gone.
class RequirementPopupLayer : public engine::Component, public RequirementPopups {
 public:
  static RequirementPopupLayer* Create(engine::Transform& parent);

  ~RequirementPopupLayer() override;
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  RequirementUIBase* MakeRequirementPopup(engine::Transform& anchor, bool quests) override;

  int Popups() const;

 private:
  std::vector<engine::Ref<RequirementPopup>> _popups;
};

}  // namespace Quenzo

#pragma once
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/objects/PickupLabels.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quenzo {

class ResourceConfig;
class ResourceCountUIManager;

// The floating label of a pickup lying in the level: its icon, with the quantity when the
// pickup is worth more than one. It sits on the HUD over the pickup (the interface has no
// world-space canvas), screen-aligned, bobbing, and goes when the pickup goes.
class ResourceWorldUI : public engine::Component {
 public:
  static constexpr float cHeightAbovePickup = 0.9f, cBobHeight = 0.15f, cBobSpeed = 5, cFadeInSeconds = 0.5f;

  static ResourceWorldUI* Create(engine::Transform& parent, engine::Transform& follow);

  void Init(const std::shared_ptr<ResourceConfig>& resourceConfig);
  void LateUpdate() override;

  bool ShowsQuantity() const;
  bool ShowsSingle() const;
  bool GlowShown() const;
  const std::string& QuantityText() const;
  const std::string& IconSprite() const;
  float Alpha() const;

 private:
  engine::Ref<engine::GameObject> _withQuantityContainer;
  engine::Ref<engine::GameObject> _noQuantityContainer;
  engine::Ref<engine::Image> _quantityIconImage;
  engine::Ref<engine::Image> _singleIconImage;
  engine::Ref<engine::Text> _quantityText;
  engine::Ref<engine::GameObject> _glowBorder;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Transform> _follow;
};

// The HUD's layer of pickup labels, one per pickup while the pickup lives.
class ResourceWorldUIManager : public engine::Component, public PickupLabels {
 public:
  static ResourceWorldUIManager* Create(engine::Transform& parent);

  ~ResourceWorldUIManager() override;
  void Awake() override;
  void OnDestroy() override;
  engine::GameObject* ShowLabel(WorldResource& pickup) override;
  void FlyToCounter(const ResourceConfig& resource, engine::Vector3 worldPosition) override;
  void SetCounters(ResourceCountUIManager& counters) { _counters = &counters; }

  ResourceWorldUI* LabelOf(const WorldResource& pickup) const;

 private:
  std::map<const WorldResource*, engine::Ref<ResourceWorldUI>> _labels;
  engine::Ref<ResourceCountUIManager> _counters;
};

}  // namespace Quenzo

#pragma once
#include "config/ResourceQuantityData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

// A reward's icon with its quantity: large for an ability or a bundle, small with its title
// for anything else. Its claim punches it and starts the reward's grant visuals.
class ItemDisplay : public engine::Component {
 public:
  static constexpr float cSize = 240;

  static ItemDisplay* Create(engine::Transform& parent, const std::string& name);
  void Init(const ResourceQuantityData& resourceQuantityData);
  void PlayClaimAnimation(bool autoClaim);
  void OnPressedItem() {}

  const ResourceQuantityData& GetResourceQuantityData() const { return _resourceQuantityData; }
  engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
  float SpawnedItemScale() const { return _spawnedItemScale; }
  bool LargeLayout() const;
  const std::string& QuantityText() const;
  const std::string& TitleText() const { return _storeItemTitleText->text; }

 private:
  void Build();

  engine::Ref<engine::GameObject> _largeIconContainer, _smallIconContainer;
  engine::Ref<engine::Image> _largeItemIconDisplay, _itemIconDisplay;
  engine::Ref<engine::Text> _largeItemQuantityText, _smallItemQuantityText, _storeItemTitleText;
  engine::Ref<engine::RectTransform> _rectTransform;
  float _spawnedItemScale = 1;
  ResourceQuantityData _resourceQuantityData;
};

}  // namespace Quenzo

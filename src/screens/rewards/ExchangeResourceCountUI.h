#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "screens/rewards/ResourceCountUI.h"

namespace engine {
class Transform;
}

namespace Quenzo {

// A counter of a resource beside what it is worth in another (the coins a trader pays):
// the resource's icon and count, then the icon and amount of what it exchanges into.
class ExchangeResourceCountUI : public ResourceCountUI {
 public:
  static constexpr float cRowWidth = 820, cRowHeight = 80;

  static ExchangeResourceCountUI* Create(engine::Transform& parent, const std::string& name);

  // Shows `resource` and, on the exchange side, `exchangeResource`'s own icon.
  void Init(const std::shared_ptr<Quenzo::ResourceConfig>& exchangeResource,
            const std::shared_ptr<Quenzo::ResourceConfig>& resource);
  void SetExchangeValue(int value);

  const std::string& ExchangeText() const { return _exchangeCounterText->text; }
  const std::string& ExchangeIconSprite() const { return _exchangeIconImage->spriteName; }
  engine::Transform& ExchangeIcon() const { return _exchangeIconImage->transform(); }

 private:
  engine::Ref<engine::Image> _exchangeIconImage;
  engine::Ref<engine::Text> _exchangeCounterText;
};

}  // namespace Quenzo

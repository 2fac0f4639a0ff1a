#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class ResourceConfig;

// One line of what a buildable needs: the resource's icon, how many arrived and, when the
// indicator has the text for it, of how many.
class ResourceIndicator : public engine::Component {
 public:
  static constexpr float cWidth = 230, cHeight = 72, cIconSize = 60;

  static ResourceIndicator* Create(engine::Transform& parent, const std::string& name, bool withTotal);

  void Init(const std::shared_ptr<ResourceConfig>& resource, int aquired, int total);

  const std::string& CountText() const { return _countText->text; }
  // Empty when the indicator has no total.
  std::string TotalText() const;
  const std::string& IconSprite() const { return _resourceImage->spriteName; }
  engine::Transform& CountTransform() const { return _countText->transform(); }

 private:
  // The count and the total sit side by side after the icon, each as wide as its text.
  void LayOut();

  engine::Ref<engine::Image> _resourceImage;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Text> _countTotalText;
};

}  // namespace Quenzo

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

// One counter of a resource: its icon and a number that bounces whenever it is set.
class ResourceCountUI : public engine::Component {
 public:
  static constexpr float cWidth = 190, cHeight = 80;

  static ResourceCountUI* Create(engine::Transform& parent, const std::string& name);

  // The resource's picture, else the shared question mark; the count starts at 0.
  void Init(const std::shared_ptr<Quenzo::ResourceConfig>& resourceConfig, bool worldSpace);
  virtual void SetValue(int value);
  void SetValueString(const std::string& text);
  void SetValueWithRequired(int value, int required);
  void BounceIcon();

  const std::shared_ptr<Quenzo::ResourceConfig>& ResourceConfig() const { return _resourceConfig; }
  const std::string& CounterText() const { return _counterText->text; }
  const std::string& IconSprite() const { return _iconImage->spriteName; }

 protected:
  void Bounce(engine::Transform& target);
  // The resource's picture, else the shared question mark.
  static std::string SpriteOrQuestionMark(const Quenzo::ResourceConfig* resource);

  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Text> _counterText;
  std::shared_ptr<Quenzo::ResourceConfig> _resourceConfig;
};

}  // namespace Quenzo

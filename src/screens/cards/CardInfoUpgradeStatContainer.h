#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

// One stat row of the card info screen: the stat, its value now and at the next level.
class CardInfoUpgradeStatContainer : public engine::Component {
 public:
  static constexpr float cHeight = 70;
  // Lays the row out over its own rectangle.
  void Build(float width);
  void Init(const std::string& statName, const std::string& statValueCurrent, const std::string& statValueNext);
  const std::string& Title() const { return _title->text; }
  const std::string& Current() const { return _current->text; }
  const std::string& Next() const { return _next->text; }

 private:
  engine::Ref<engine::Text> _title, _current, _next;
};

}  // namespace Quenzo

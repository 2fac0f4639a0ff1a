#pragma once
// Above the clan chat: the clan's badge, name and description, and its options (info,
// report, leave).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

class ClanBadge;
class QuenzoClan;
class UIDropdownButton;

class ClanInfoArea : public engine::Component {
 public:
  void Build();
  void Init(const std::shared_ptr<QuenzoClan>& clan);
  void OnLeaveClanPressed();

  const std::string& ClanNameText() const { return _clanNameText->text; }
  UIDropdownButton* Dropdown() const { return _clanDropdown.Get(); }

 private:
  engine::Ref<ClanBadge> _clanBadge;
  engine::Ref<engine::Text> _clanNameText, _clanDescriptionText;
  engine::Ref<UIDropdownButton> _clanDropdown;
};

}  // namespace Quenzo

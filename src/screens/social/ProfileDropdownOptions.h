#pragma once
// The options list of the profile view: report, block and, for a friend, remove friend;
// each opens its confirmation popup for the shown player.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

class QuenzoProfile;

class ProfileDropdownOptions : public engine::Component {
 public:
  void Build();
  void Init(std::shared_ptr<QuenzoProfile> profile, engine::GameObject& dropdownButton);
  void ReportButton();
  void BlockButton();
  void RemoveFriendButton();

  bool RemoveFriendShown() const;
  bool ReportShown() const;
  bool BlockShown() const;

 private:
  void HideList();
  engine::Ref<engine::Button> _removeFriendButton, _reportPlayerButton, _blockPlayerButton;
  std::shared_ptr<QuenzoProfile> _quenzoProfile;
};

}  // namespace Quenzo

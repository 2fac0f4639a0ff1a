#pragma once
// The badge picker of clan creation: every configured badge, the current one marked; OK
// hands the chosen one back.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class ClanBadge;
class ClanBadgeConfig;
class ClanBadgesConfig;

class ClanBadgeSelectPopup : public Popup {
 public:
  using Selected = std::function<void(ClanBadge*)>;
  static constexpr int cColumns = 4;

  void Awake() override;
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(Selected onBadgeSelected, const std::shared_ptr<ClanBadgeConfig>& currentClanBadge);
  void OnBadgeSelected(ClanBadge* badge);
  void OnOKPressed();
  void OnClosePressed();

  ClanBadgesConfig* BadgesConfig() const;
  ClanBadge* ActiveBadge() const { return _activeBadge.Get(); }
  const std::vector<engine::Ref<ClanBadge>>& Badges() const { return _clanBadges; }

 private:
  std::vector<engine::Ref<ClanBadge>> _clanBadges;
  engine::Ref<ClanBadge> _activeBadge;
  Selected _onBadgeSelected;
  bool _hasInitialied = false;
};

}  // namespace Quenzo

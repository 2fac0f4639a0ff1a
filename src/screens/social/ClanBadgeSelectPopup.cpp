/*
 * Lays the configured clan badges out in a grid and remembers which one was picked last. Awake
 * builds the grid and selects the first badge; Show then selects the caller's current one and
 * stores the callback. Every selection, by code or by press, passes through
 * ClanBadge::SelectedClanBadge into OnBadgeSelected, which moves the marker. The caller hears of
 * the choice only on OK, while closing just hides the popup.
 */
#include "screens/social/ClanBadgeSelectPopup.h"

#include "config/ClanBadgesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "screens/social/ClanBadge.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ClanBadgesConfig* ClanBadgeSelectPopup::BadgesConfig() const {
  const auto* finder = ConfigFinder::Instance();
  return finder ? finder->ClanBadgesConfig() : nullptr;
}

void ClanBadgeSelectPopup::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "ClanBadgeCloseButton", {880, 1000});
  parts.title->text = Tr("clan-badge-title");
  Ref<ClanBadgeSelectPopup> self(this);
  for (int i = 0; i < parts.panel->transform().childCount(); ++i) {
    auto& child = parts.panel->transform().GetChild(i)->gameObject();
    if (child.name() != "ClanBadgeCloseButton") continue;
    // Handlers already on the close button are dropped, so that OnClosePressed alone answers it.
    child.GetComponent<Button>()->onClick.Clear();
    child.GetComponent<Button>()->onClick.Subscribe(*this, [self] {
      if (self) self->OnClosePressed();
    });
  }
  SocialPopupLayout::AddButton(*parts.panel, "ClanBadgeOKButton", Tr("ok"), {0.5f, 0}, {0, 110}, {360, 110},
                               Color{0.2f, 0.65f, 0.3f, 1}, [self] {
                                 if (self) self->OnOKPressed();
                               });
  if (const ClanBadgesConfig* badges = BadgesConfig()) {
    int i = 0;
    for (const auto& config : badges->ClanBadges) {
      const int row = i / cColumns;
      const int column = i % cColumns;
      // Positions count from the top centre of the panel, in columns 200 apart: badge 5 falls in
      // row 1, column 1, at x = -100 and y = -460.
      const float x = -300.0f + 200.0f * static_cast<float>(column);
      const float y = -260.0f - 200.0f * static_cast<float>(row);
      auto* badge =
          ClanBadge::Make(parts.panel->transform(), "ClanBadgeChoice" + std::to_string(i), {0.5f, 1}, {x, y}, 160);
      badge->Init(config, [self](ClanBadge* chosen) {
        if (self) self->OnBadgeSelected(chosen);
      });
      _clanBadges.emplace_back(badge);
      ++i;
    }
  }
  // Runs before _hasInitialied is set, so this first selection makes no sound.
  if (!_clanBadges.empty() && _clanBadges.front()) _clanBadges.front()->SelectedClanBadge();
  _hasInitialied = true;
}

void ClanBadgeSelectPopup::Show(Selected onBadgeSelected, const std::shared_ptr<ClanBadgeConfig>& currentClanBadge) {
  Popup::Show(PopupLevel{});
  // The match is by pointer, so the caller must pass the very config object the grid was built
  // from. Without a match the earlier selection stays, and a null callback likewise keeps the
  // earlier one.
  for (auto& badge : _clanBadges)
    if (badge && badge->ClanBadgeConfig() == currentClanBadge) badge->SelectedClanBadge();
  if (onBadgeSelected) _onBadgeSelected = std::move(onBadgeSelected);
}

void ClanBadgeSelectPopup::OnBadgeSelected(ClanBadge* badge) {
  // All markers go off before one goes on, which keeps a single badge marked.
  for (auto& other : _clanBadges)
    if (other) other->Unselect();
  if (!badge) return;
  UiKit::SetActive(badge->ActiveMarker(), true);
  _activeBadge = badge;
  if (_hasInitialied) SocialPopupLayout::PlaySound("GenericOK");
}

void ClanBadgeSelectPopup::OnOKPressed() {
  Hide(PopupLevel{});
  // With no badges configured there is no active badge and the callback receives null, which
  // ClanCreateViewModel::ClanBadgeSelected ignores.
  if (_onBadgeSelected) _onBadgeSelected(_activeBadge.Get());
}

void ClanBadgeSelectPopup::OnClosePressed() { Hide(PopupLevel{}); }

}  // namespace Quenzo

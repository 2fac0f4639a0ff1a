/*
 * Builds a clan's row as one large button and fills it from ClanCellViewData. Make creates the
 * badge and labels empty, SetData stores the clan and writes them, and a press opens ClanViewModel
 * for the stored clan. SetData therefore has to come before a press can do anything.
 */
#include "screens/social/ClanCellView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "screens/Screens.h"
#include "screens/social/ClanBadge.h"
#include "screens/social/ClanViewModel.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Widgets.h"
#include "social/ClansService.h"
#include "social/QuenzoClan.h"

namespace Quenzo {

using namespace engine;

ClanCellView* ClanCellView::Make(Transform& parent, int index) {
  auto* button = UiKit::MakeButton(parent, "ClanRow" + std::to_string(index), "", {0.5f, 1},
                                   {0, -ClanCellViewData::CellHeight * (static_cast<float>(index) + 0.5f)},
                                   {920, ClanCellViewData::CellHeight - 12}, Color{0.22f, 0.26f, 0.38f, 1});
  UiKit::LabelOf(*button)->gameObject().SetActive(false);
  auto* cell = button->gameObject().AddComponent<ClanCellView>();
  auto& t = button->transform();
  cell->_clanBadge = ClanBadge::Make(t, "ClanBadge", {0, 0.5f}, {75, 0}, 116);
  cell->_clanName = UiKit::Label(UiKit::Rect(t, "ClanName", {0, 1}, {440, -38}, {560, 56})->transform(), "", 40,
                                 TextAnchor::MiddleLeft);
  cell->_clanDescription = UiKit::Label(UiKit::Rect(t, "ClanDescription", {0, 1}, {440, -98}, {560, 50})->transform(),
                                        "", 28, TextAnchor::MiddleLeft, Color{0.8f, 0.82f, 0.9f, 1});
  cell->_clanMemberCount = UiKit::Label(UiKit::Rect(t, "ClanMembers", {1, 0.5f}, {-80, 0}, {140, 60})->transform(), "",
                                        34, TextAnchor::MiddleCenter);
  Ref<ClanCellView> self(cell);
  button->onClick.Subscribe(*cell, [self] {
    if (self) self->OnPressed();
  });
  return cell;
}

void ClanCellView::SetData(const ClanCellViewData& data) {
  _quenzoClan = data.QuenzoClan;
  // Without a clan the labels keep what they had, but the stored clan is now null, so the row no
  // longer answers a press.
  if (!_quenzoClan) return;
  _clanName->text = _quenzoClan->ClanName();
  _clanDescription->text = _quenzoClan->ClanDescription();
  _clanMemberCount->text = fmt::format("{0}/{1}", _quenzoClan->MemberCount(), ClansService::MAX_CLAN_MEMEBERS);
  // The null callback keeps the badge itself from being pressable; the row's own button opens the
  // clan.
  if (auto* badge = _clanBadge.Get()) badge->Init(_quenzoClan->ClanBadgeConfig(), nullptr);
}

void ClanCellView::OnPressed() {
  if (!_quenzoClan) return;
  if (auto* popup = EnsureScreenOnTop<ClanViewModel>("ClanViewModel")) popup->Show(_quenzoClan);
  SocialPopupLayout::PlaySound("GenericClick");
}

}  // namespace Quenzo

/*
 * Builds the strip with a clan's badge, name, description and options menu, and carries out
 * leaving the clan. Build creates the widgets empty, and Init fills them from a clan, so Build has
 * to run first: Init writes to the name and description texts without checking them. The leave
 * option leads to OnLeaveClanPressed, which asks ClansService and then either moves the clans tab
 * to its search view or shows an error.
 */
#include "screens/social/ClanInfoArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/ClanBadge.h"
#include "screens/social/ClansTabViewModel.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClansService.h"
#include "social/QuenzoClan.h"

namespace Quenzo {

using namespace engine;

void ClanInfoArea::Build() {
  UiKit::Panel(transform(), "ClanInfoBackground", {0.5f, 0.5f}, {0, 0}, {960, 200}, Color{0.2f, 0.22f, 0.3f, 1});
  _clanBadge = ClanBadge::Make(transform(), "ClanInfoBadge", {0, 0.5f}, {100, 0}, 160);
  _clanNameText = UiKit::Label(UiKit::Rect(transform(), "ClanName", {0, 0.5f}, {470, 40}, {560, 60})->transform(), "",
                               44, TextAnchor::MiddleLeft);
  _clanDescriptionText =
      UiKit::Label(UiKit::Rect(transform(), "ClanDescription", {0, 0.5f}, {470, -35}, {560, 60})->transform(), "", 30,
                   TextAnchor::MiddleLeft, Color{0.8f, 0.82f, 0.9f, 1});
  auto* options = UiKit::MakeButton(transform(), "ClanOptionsButton", "...", {1, 0.5f}, {-70, 0}, {100, 100},
                                    Color{0.3f, 0.32f, 0.42f, 1});
  _clanDropdown = options->gameObject().AddComponent<UIDropdownButton>();
  auto* list =
      UiKit::Panel(transform(), "ClanOptionsList", {1, 0}, {-170, -170}, {320, 330}, Color{0.1f, 0.1f, 0.15f, 0.98f});
  _clanDropdown->_dropdownContainer = &list->gameObject();
  // Three buttons, one for each option that Init shows. Their offsets from the list's top are -55,
  // -160 and -265, so buttons 90 high stand 15 apart.
  for (int i = 0; i < 3; ++i) {
    auto* button = UiKit::MakeButton(list->transform(), "ClanOption" + std::to_string(i), "", {0.5f, 1},
                                     {0, -55.0f - 105.0f * static_cast<float>(i)}, {300, 90});
    auto* ui = button->gameObject().AddComponent<UIButton>();
    ui->_button = button;
    ui->_buttonText = UiKit::LabelOf(*button);
    _clanDropdown->_dropdownButtons.emplace_back(ui);
  }
  // The list starts closed; the options button opens it through the dropdown's OnPressed.
  list->gameObject().SetActive(false);
  Ref<UIDropdownButton> dropdown(_clanDropdown.Get());
  options->onClick.Subscribe(*this, [dropdown] {
    if (dropdown) dropdown->OnPressed();
  });
}

void ClanInfoArea::Init(const std::shared_ptr<QuenzoClan>& clan) {
  // A null clan leaves the former texts, badge and options in place.
  if (!clan) return;
  _clanNameText->text = clan->ClanName();
  _clanDescriptionText->text = clan->ClanDescription();
  if (auto* badge = _clanBadge.Get()) badge->Init(clan->ClanBadgeConfig(), nullptr);
  auto* dropdown = _clanDropdown.Get();
  if (!dropdown) return;
  // Reset before the options are added, since Init can run again for another clan on the same
  // dropdown.
  dropdown->Init();
  dropdown->ShowButton(Tr("info"), UIButton::Color::Grey, nullptr);
  dropdown->ShowButton(Tr("report"), UIButton::Color::Red, nullptr);
  Ref<ClanInfoArea> self(this);
  dropdown->ShowButton(Tr("leave"), UIButton::Color::Orange, [self] {
    if (self) self->OnLeaveClanPressed();
  });
}

void ClanInfoArea::OnLeaveClanPressed() {
  auto* clans = Service<ClansService>::Get();
  if (!clans) return;
  SocialPopupLayout::ShowSpinner();
  Log::Info("LEAVE CLAN PRESSED");
  clans->LeaveClan(
      [] {
        // The tab is looked up when the answer arrives and nothing of this area is captured, so
        // the callback still works if the area is gone by then.
        if (auto* tab = ClansTabViewModel::Find()) tab->OpenFindClans();
        SocialPopupLayout::HideSpinner();
      },
      [](const ErrorCodes::QuenzoError&) {
        SocialPopupLayout::ShowError(Tr("error"), Tr("could-not-leave-clan"));
        SocialPopupLayout::HideSpinner();
      });
}

}  // namespace Quenzo

/*
 * Gathers a new clan's title, description, badge, type and required level, and sends them to
 * ClansService. Awake builds the controls; each opening then runs SetDefaults, so nothing from an
 * earlier visit is carried over. The handlers keep the choices in members and mirror them in the
 * controls, and OnCreateClanPressed reads only the members. On success the popup closes and the
 * clans tab is shown again; on failure it stays open with its entries for another try.
 */
#include "screens/social/ClanCreateViewModel.h"

#include <algorithm>

#include "config/ClanBadgesConfig.h"
#include "config/ClanConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/ClanBadge.h"
#include "screens/social/ClanBadgeSelectPopup.h"
#include "screens/social/ClansTabViewModel.h"
#include "screens/social/NotificationService.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClansService.h"

namespace Quenzo {

using namespace engine;

namespace {
// Null while there is no ConfigFinder or no clan config. The two helpers below then fall back to
// levels 0 and 10, so the level buttons still have a range.
const ClanConfig* Levels() {
  const auto* finder = ConfigFinder::Instance();
  return finder ? finder->ClanConfig() : nullptr;
}
int DefaultLevel() { return Levels() ? Levels()->DefaultClanLevel : 0; }
int MaximumLevel() { return Levels() ? Levels()->MaximumClanRequiredLevel : 10; }
}  // namespace

void ClanCreateViewModel::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "ClanCreateCloseButton", {900, 1400});
  parts.title->text = Tr("clan-create");
  auto& panel = *parts.panel;
  Ref<ClanCreateViewModel> self(this);
  _clanTitleInputField =
      SocialPopupLayout::AddField(panel, "ClanTitleInput", {0, 450}, Tr("clan-title-placeholder"), cTitleLimit);
  _clanDescriptionInputField = SocialPopupLayout::AddField(panel, "ClanDescriptionInput", {0, 320},
                                                           Tr("clan-description-placeholder"), cDescriptionLimit);
  _clanTitleInputField->onValueChanged.Subscribe(*this, [self](const std::string& text) {
    if (self) self->OnClanTitleEntered(text);
  });
  _clanDescriptionInputField->onValueChanged.Subscribe(*this, [self](const std::string& text) {
    if (self) self->OnClanDescriptionEntered(text);
  });
  _clanBadge = ClanBadge::Make(panel.transform(), "ClanCreateBadge", {0.5f, 0.5f}, {0, 130}, 180);
  SocialPopupLayout::AddButton(panel, "ClanBadgeSelectButton", Tr("clan-badge-title"), {0.5f, 0.5f}, {250, 130},
                               {300, 90}, Color{0.3f, 0.35f, 0.5f, 1}, [self] {
                                 if (self) self->OpenClanBadgeSelectPopup();
                               });
  // Makes one of the three type buttons and returns its image, which SelectType recolours later.
  // The handler arrives as a member pointer, and so goes through self.Get() and ->*, once the Ref
  // has been tested.
  auto type = [&](const char* name, const char* term, float x, void (ClanCreateViewModel::*act)()) {
    auto* button = SocialPopupLayout::AddButton(panel, name, Tr(term), {0.5f, 0.5f}, {x, -60}, {260, 90},
                                                _unselectedTypeColour, [self, act] {
                                                  if (self) (self.Get()->*act)();
                                                });
    return button->GetComponent<Image>();
  };
  // The buttons are 260 wide and their centres 280 apart, which leaves 20 between neighbours.
  _clanTypeOpenImage = type("ClanTypeOpenButton", "clan-type-open", -280, &ClanCreateViewModel::ClanTypeOpenSelected);
  _clanTypeOnApplicationImage = type("ClanTypeOnApplicationButton", "clan-type-application", 0,
                                     &ClanCreateViewModel::ClanTypeOnApplicationSelected);
  _clanTypePrivateImage =
      type("ClanTypePrivateButton", "clan-type-private", 280, &ClanCreateViewModel::ClanTypeOnPrivateSelected);
  UiKit::Label(UiKit::Rect(panel.transform(), "RequiredLevelLabel", {0.5f, 0.5f}, {0, -170}, {700, 50})->transform(),
               Tr("clan-required-level"), 32);
  SocialPopupLayout::AddButton(panel, "ClanLevelDownButton", "-", {0.5f, 0.5f}, {-160, -250}, {100, 90},
                               Color{0.3f, 0.35f, 0.5f, 1}, [self] {
                                 if (self) self->ClanRequiredLevelDecrease();
                               });
  _clanRequiredLevelText = UiKit::Label(
      UiKit::Rect(panel.transform(), "ClanRequiredLevel", {0.5f, 0.5f}, {0, -250}, {180, 90})->transform(), "0", 44);
  SocialPopupLayout::AddButton(panel, "ClanLevelUpButton", "+", {0.5f, 0.5f}, {160, -250}, {100, 90},
                               Color{0.3f, 0.35f, 0.5f, 1}, [self] {
                                 if (self) self->ClanRequiredLevelIncrease();
                               });
  _createClanButton = SocialPopupLayout::AddButton(panel, "ClanCreateButton", Tr("clan-create"), {0.5f, 0}, {-190, 110},
                                                   {340, 110}, Color{0.2f, 0.65f, 0.3f, 1}, [self] {
                                                     if (self) self->OnCreateClanPressed();
                                                   });
  SocialPopupLayout::AddButton(panel, "ClanCreateCancelButton", Tr("cancel"), {0.5f, 0}, {190, 110}, {340, 110},
                               Color{0.55f, 0.2f, 0.2f, 1}, [self] {
                                 if (self) self->OnCancelPressed();
                               });
}

void ClanCreateViewModel::Show(PopupLevel level) {
  Popup::Show(level);
  SetDefaults();
}

void ClanCreateViewModel::SetDefaults() {
  // The stored texts go with the fields, so a reopened popup cannot send the old ones.
  OnClanTitleEntered("");
  OnClanDescriptionEntered("");
  const auto* finder = ConfigFinder::Instance();
  const auto* badges = finder ? finder->ClanBadgesConfig() : nullptr;
  // Without a badges config there is no selected badge, and the clan would be sent with an empty
  // badge ID.
  _selectedBadgeConfig = badges ? badges->DefaultBadgeConfig : nullptr;
  if (auto* badge = _clanBadge.Get()) badge->Init(_selectedBadgeConfig, nullptr);
  // SelectType is called rather than ClanTypeOpenSelected, so that opening the popup does not play
  // the click sound.
  SelectType(ClanType::Open);
  _clanRequiredLevel = DefaultLevel();
  _clanRequiredLevelText->text = std::to_string(_clanRequiredLevel);
  Update();
}

// Both texts must be non-empty for the button to turn green. Grey is only a colour here: the
// button stays pressable, and a press then reaches OnCreateClanPressed, which tells the player
// what is missing.
void ClanCreateViewModel::Update() {
  const bool ready = !_clanTitle.empty() && !_clanDescription.empty();
  _createEnabled = ready;
  if (auto* image = _createClanButton ? _createClanButton->GetComponent<Image>() : nullptr)
    image->color = ready ? Color{0.2f, 0.65f, 0.3f, 1} : Color{0.3f, 0.33f, 0.36f, 1};
}

void ClanCreateViewModel::OnClanTitleEntered(const std::string& text) {
  // Runs from the field's own onValueChanged, so the text is set without notifying; otherwise the
  // handler would call itself again. The same route lets SetDefaults empty the field and the
  // member together.
  _clanTitleInputField->SetTextWithoutNotify(text);
  // Read back from the field instead of copied from `text`, so the title sent is the one the field
  // really holds.
  _clanTitle = _clanTitleInputField->text();
}

void ClanCreateViewModel::OnClanDescriptionEntered(const std::string& text) {
  // As with the title: set quietly to avoid re-entry, then read back so that field and member
  // agree.
  _clanDescriptionInputField->SetTextWithoutNotify(text);
  _clanDescription = _clanDescriptionInputField->text();
}

// Stores the type and recolours all three buttons, so exactly one has the selected colour
// whichever was chosen before. It is silent; the press handlers add the sound.
void ClanCreateViewModel::SelectType(ClanType type) {
  _selectedClanType = type;
  if (auto* image = _clanTypeOpenImage.Get())
    image->color = type == ClanType::Open ? _selectedTypeColour : _unselectedTypeColour;
  if (auto* image = _clanTypeOnApplicationImage.Get())
    image->color = type == ClanType::OnApplication ? _selectedTypeColour : _unselectedTypeColour;
  if (auto* image = _clanTypePrivateImage.Get())
    image->color = type == ClanType::Private ? _selectedTypeColour : _unselectedTypeColour;
}

void ClanCreateViewModel::ClanTypeOpenSelected() {
  SelectType(ClanType::Open);
  SocialPopupLayout::PlaySound("GenericClick");
}

void ClanCreateViewModel::ClanTypeOnApplicationSelected() {
  SelectType(ClanType::OnApplication);
  SocialPopupLayout::PlaySound("GenericClick");
}

void ClanCreateViewModel::ClanTypeOnPrivateSelected() {
  SelectType(ClanType::Private);
  SocialPopupLayout::PlaySound("GenericTwoTone");
}

void ClanCreateViewModel::ClanRequiredLevelIncrease() {
  // Stops at the maximum: with a maximum of 10, pressing at 10 gives min(11, 10) = 10. The sound
  // plays even when the level does not move.
  _clanRequiredLevel = std::min(_clanRequiredLevel + 1, MaximumLevel());
  _clanRequiredLevelText->text = std::to_string(_clanRequiredLevel);
  SocialPopupLayout::PlaySound("GenericTwoTone");
}

void ClanCreateViewModel::ClanRequiredLevelDecrease() {
  // The floor is the configured default level, not zero: with a default of 3, pressing at 3 gives
  // max(2, 3) = 3.
  _clanRequiredLevel = std::max(_clanRequiredLevel - 1, DefaultLevel());
  _clanRequiredLevelText->text = std::to_string(_clanRequiredLevel);
  SocialPopupLayout::PlaySound("GenericTwoTone");
}

void ClanCreateViewModel::OpenClanBadgeSelectPopup() {
  // The picker keeps the callback after this method returns, so it holds a Ref that is tested
  // before use.
  Ref<ClanCreateViewModel> self(this);
  if (auto* picker = EnsureScreenOnTop<ClanBadgeSelectPopup>("ClanBadgeSelectPopup"))
    picker->Show(
        [self](ClanBadge* badge) {
          if (self) self->ClanBadgeSelected(badge);
        },
        _selectedBadgeConfig);
  SocialPopupLayout::PlaySound("GenericPopup");
}

void ClanCreateViewModel::ClanBadgeSelected(ClanBadge* badge) {
  // The picker can hand back null when it has no badge to offer; the badge selected before then
  // stays.
  if (!badge || !badge->ClanBadgeConfig()) return;
  _selectedBadgeConfig = badge->ClanBadgeConfig();
  if (auto* shown = _clanBadge.Get()) shown->Init(_selectedBadgeConfig, nullptr);
}

void ClanCreateViewModel::OnCreateClanPressed() {
  // The title is checked first, so with both texts empty the player is told only about the title.
  // Both checks come before the spinner, which therefore never shows for an incomplete form.
  if (_clanTitle.empty()) {
    NotificationService::ShowFeedback("Clan title required!");
    return;
  }
  if (_clanDescription.empty()) {
    NotificationService::ShowFeedback("Clan description required!");
    return;
  }
  auto* clans = Service<ClansService>::Get();
  if (!clans) return;
  const std::string badgeID = _selectedBadgeConfig ? _selectedBadgeConfig->BadgeID : "";
  Log::Info("Attempting to create clan = Title: " + _clanTitle + ", Description: " + _clanDescription +
            ", Badge: " + badgeID + ", Type: " + std::to_string(static_cast<int>(_selectedClanType)) +
            ", Required Level: " + std::to_string(_clanRequiredLevel));
  // Shown before the request goes out. Both outcomes hide it without testing the popup first, so
  // the spinner does not stay up if the popup has gone in the meantime.
  SocialPopupLayout::ShowSpinner();
  Ref<ClanCreateViewModel> self(this);
  clans->CreateClan(
      _clanTitle, _clanDescription, badgeID, _selectedClanType, _clanRequiredLevel,
      [self] {
        SocialPopupLayout::HideSpinner();
        if (self) self->Hide(PopupLevel{});
        // The founder is in the new clan: the tab shows its chat.
        if (auto* tab = ClansTabViewModel::Find()) tab->Show();
      },
      [](const ErrorCodes::QuenzoError& error) {
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowError("Error", SocialPopupLayout::ErrorText(error));
      });
}

void ClanCreateViewModel::OnCancelPressed() {
  // Clears the entries at once on cancelling, though Show would also reset them at the next
  // opening.
  SetDefaults();
  Hide(PopupLevel{});
}

}  // namespace Quenzo

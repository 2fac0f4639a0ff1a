/*
 * Collects a reason and an optional comment about one player and sends them as a single text. Show
 * clears the previous entries, and each choice of reason goes through SetDropdownValue to
 * OnDropdownChanged, which redraws the popup from the stored position. The report button can be
 * pressed only while a reason is chosen. ReportPlayer reads the comment field at the moment of
 * sending.
 */
#include "screens/social/ReportViewModel.h"

#include <fmt/format.h>

#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void ReportViewModel::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "ReportCloseButton", {860, 980});
  _reportTitle = parts.title;
  _reportHeaderText = parts.body;
  Ref<ReportViewModel> self(this);
  // Counting from 1 makes i equal to the ReportReason value it selects, with 0 left for none. The
  // x positions come out as -250, 0 and 250, so buttons 230 wide stand 20 apart.
  for (int i = 1; i <= 3; ++i) {
    auto* option = SocialPopupLayout::AddButton(*parts.panel, "ReportReason" + std::to_string(i), "", {0.5f, 0.5f},
                                                {-250.0f + 250.0f * (i - 1), 90}, {230, 90},
                                                Color{0.3f, 0.32f, 0.42f, 1}, [self, i] {
                                                  if (self) self->SetDropdownValue(i);
                                                });
    _reportDropdown.emplace_back(option);
  }
  _userTextInputfield =
      SocialPopupLayout::AddField(*parts.panel, "ReportComment", {0, -60}, Tr("report-placeholder"), cCommentLimit);
  _reportButton = SocialPopupLayout::AddButton(*parts.panel, "ReportButton", "", {0.5f, 0}, {0, 110}, {420, 110},
                                               Color{0.7f, 0.25f, 0.25f, 1}, [self] {
                                                 if (self) self->ReportPlayer();
                                               });
  _reportButtonText = UiKit::LabelOf(*_reportButton);
}

void ReportViewModel::Show(std::shared_ptr<QuenzoProfile> profile) {
  Popup::Show(PopupLevel{});
  _playerToReport = std::move(profile);
  // Must be set before OnDropdownChanged runs, since the header text is built from this name.
  _reportedPlayerName = _playerToReport ? _playerToReport->DisplayName() : "";
  // Reason and comment start empty at each showing, so nothing written about one player is carried
  // over to the next.
  _dropdownValue = 0;
  SetComment("");
  OnDropdownChanged();
}

void ReportViewModel::SetDropdownValue(int position) {
  // Positions outside 0 to 3 count as no reason: both -1 and 4 become 0. This keeps the later cast
  // within the enum.
  _dropdownValue = position < 0 || position > 3 ? 0 : position;
  OnDropdownChanged();
}

void ReportViewModel::OnDropdownChanged() {
  _reportTitle->text = Tr("report-title");
  _reportHeader = Tr("report-player");
  _reportButtonText->text = Tr("report-button");
  _chosenReason = static_cast<ReportReason>(_dropdownValue);
  // Slot 0 holds Option1, hence the added 1. Every option is recoloured, which also clears the
  // highlight of the earlier choice.
  for (size_t i = 0; i < _reportDropdown.size(); ++i) {
    auto* option = _reportDropdown[i].Get();
    if (!option) continue;
    const auto reason = static_cast<ReportReason>(i + 1);
    UiKit::LabelOf(*option)->text = EnumName(reason);
    option->GetComponent<Image>()->color =
        reason == _chosenReason ? Color{0.85f, 0.55f, 0.2f, 1} : Color{0.3f, 0.32f, 0.42f, 1};
  }
  // Without a reason the button is locked and the header says so; UpdateReasonText unlocks it
  // again.
  if (_chosenReason == ReportReason::None) {
    _reportButton->interactable = false;
    _reportHeaderText->text = Tr("report-none");
    return;
  }
  UpdateReasonText("report-OptionA");
}

void ReportViewModel::UpdateReasonText(const std::string& term) {
  _reportButton->interactable = true;
  // The translated pattern receives the player's name first and the reason second.
  _reportHeaderText->text = fmt::format(fmt::runtime(Tr(term)), _reportedPlayerName, EnumName(_chosenReason));
}

void ReportViewModel::SetComment(const std::string& text) { _userTextInputfield->SetText(text); }

// Option1 with "spam" gives "[Option1] spam"; an empty comment gives just "[Option1]", with no
// trailing space.
std::string ReportViewModel::ReportComment(ReportReason reason, const std::string& comment) {
  std::string text = "[" + EnumName(reason) + "]";
  if (!comment.empty()) text += " " + comment;
  return text;
}

void ReportViewModel::ReportPlayer() {
  // Checked here as well as through the button's state, because this method is public and can be
  // called directly.
  if (_chosenReason == ReportReason::None || !_playerToReport) return;
  _reportAdditionalInfo = _userTextInputfield->text();
  auto* profiles = Service<ProfileService>::Get();
  // Tested before the spinner appears, as no callback would come to hide it.
  if (!profiles) return;
  SocialPopupLayout::ShowSpinner();
  Ref<ReportViewModel> self(this);
  profiles->ReportPlayer(
      ReportComment(_chosenReason, _reportAdditionalInfo), _playerToReport->MasterPlayerID(),
      [self] {
        SocialPopupLayout::HideSpinner();
        if (self) self->Hide(PopupLevel{});
        SocialPopupLayout::ShowConfirmation(Tr("success"), Tr("report-player-success-body"));
      },
      [](PlayFabErrorCode) {
        // The popup stays open with reason and comment in place, so the report can be sent again.
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowError(Tr("error"), Tr("report-player-error-body"));
      });
}

}  // namespace Quenzo

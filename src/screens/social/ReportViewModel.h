#pragma once
// Reporting a player: a reason must be chosen, a comment may be added; the reason goes to
// the backend with the comment.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "foundation/EnumNames.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class QuenzoProfile;

enum class ReportReason { None = 0, Option1 = 1, Option2 = 2, Option3 = 3 };
QUENZO_ENUM_NAMES(ReportReason, {{ReportReason::None, "None"},
                                 {ReportReason::Option1, "Option1"},
                                 {ReportReason::Option2, "Option2"},
                                 {ReportReason::Option3, "Option3"}});

class ReportViewModel : public Popup {
 public:
  void Awake() override;
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(std::shared_ptr<QuenzoProfile> profile);
  // The drop-down's position: 0 for no reason, 1 to 3 for the reasons.
  void SetDropdownValue(int position);
  void OnDropdownChanged();
  void UpdateReasonText(const std::string& term);
  void SetComment(const std::string& text);
  void ReportPlayer();

  // What the backend is sent as the comment: the reason, then the player's words.
  static std::string ReportComment(ReportReason reason, const std::string& comment);

  ReportReason ChosenReason() const { return _chosenReason; }
  bool ReportPressable() const { return _reportButton->interactable; }
  const std::string& HeaderText() const { return _reportHeaderText->text; }
  engine::InputField* CommentField() const { return _userTextInputfield.Get(); }
  // The service takes 1,000 bytes of comment with the reason before it.
  static constexpr int cCommentLimit = 200;

 private:
  engine::Ref<engine::Text> _reportTitle, _reportHeaderText, _reportButtonText;
  engine::Ref<engine::InputField> _userTextInputfield;
  engine::Ref<engine::Button> _reportButton;
  std::vector<engine::Ref<engine::Button>> _reportDropdown;
  int _dropdownValue = 0;
  std::shared_ptr<QuenzoProfile> _playerToReport;
  ReportReason _chosenReason = ReportReason::None;
  std::string _reportHeader, _reportedPlayerName, _reportAdditionalInfo;
};

}  // namespace Quenzo

/*
 * Takes a new display name, checks it locally, asks the backend to set it, and changes the local
 * copy only after a successful reply. The field's text reaches _newName through InputCheck, and
 * ConfirmName validates and sends that copy. The reply arrives in callbacks, which either show an
 * error popup or go on to OnSuccessNameChange. The UI and profile services may be absent, so they
 * are looked up and tested at each use.
 */
#include "screens/menu/ChangeNameViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/ServerResponse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"
#include "progression/DisplayNameRules.h"
#include "screens/menu/PopupScrim.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void ChangeNameViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {800, 640}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  _panelTitle =
      UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -80}, {700, 90})->transform(), "", 54);
  _panelBody =
      UiKit::Label(UiKit::Rect(panel->transform(), "Body", {0.5f, 1}, {0, -180}, {700, 70})->transform(), "", 32);
  Ref<ChangeNameViewModel> self(this);
  _nameInputField = SocialPopupLayout::AddField(*panel, "NameInputField", {0, 0}, Tr("name-change-placeholder"));
  // Each edit runs InputCheck, which keeps _newName and the confirm button in step with the field.
  _nameInputField->onValueChanged.Subscribe(*this, [self](const std::string&) {
    if (self) self->InputCheck();
  });
  _confirmButton = UiKit::MakeButton(panel->transform(), "ChangeNameConfirmButton", "", {0.5f, 0}, {0, 100}, {400, 110},
                                     Color{0.2f, 0.65f, 0.3f, 1});
  _confirmButton->onClick.Subscribe(*this, [self] {
    if (self) self->ConfirmName();
  });
  auto* close = UiKit::MakeButton(panel->transform(), "ChangeNameCloseButton", "X", {1, 1}, {-60, -60}, {90, 90},
                                  Color{0.55f, 0.2f, 0.2f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide(PopupLevel{});
  });
  gameObject().SetActive(false);
}

// Gives an empty string when the service, the player info or the profile is missing, so callers
// need no null check of their own.
std::string ChangeNameViewModel::CurrentName() const {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  return info && info->QuenzoProfile() ? info->QuenzoProfile()->DisplayName() : std::string();
}

// The captions are looked up at every showing rather than once in Awake. The field starts with the
// current name, and SetInput sets the button state to match it.
void ChangeNameViewModel::Show() {
  Popup::Show(PopupLevel{});
  _panelTitle->text = Tr("name-change-title");
  _panelBody->text = Tr("name-change-body");
  UiKit::LabelOf(*_confirmButton)->text = Tr("ok");
  SetInput(CurrentName());
}

void ChangeNameViewModel::SetInput(const std::string& text) {
  _nameInputField->SetText(text);
  // Called directly, so the check does not depend on SetText raising onValueChanged.
  InputCheck();
}

void ChangeNameViewModel::InputCheck() {
  _newName = _nameInputField->text();
  _isAlphaNumeric = DisplayNameRules::IsAlphaNumeric(_newName);
  // This is only the quick test that drives the button; the comparison with the current name waits
  // for ValidateName.
  _confirmButton->interactable = DisplayNameRules::CanConfirm(_newName);
}

bool ChangeNameViewModel::ValidateName(const std::string& name) {
  // ConfirmName passes _newName by reference, so this refresh also updates `name` before it is
  // checked. A caller passing another string has that string checked, while _newName still follows
  // the field.
  InputCheck();
  const auto failed = DisplayNameRules::Validate(name, CurrentName());
  // The result is empty when the name passes; otherwise it holds the key of the failed check,
  // which is translated for the popup. A pass also clears the error of an earlier try.
  _lastError = failed.value_or("");
  if (failed) {
    Log::Info("[ChangeNameViewModel] The name is refused: " + *failed);
    if (auto* ui = Service<UIService>::Get()) ui->ShowErrorPopup(Tr("error"), Tr(*failed));
    return false;
  }
  return true;
}

void ChangeNameViewModel::ConfirmName() {
  // Validation comes before the connection test, so a bad name is reported even when offline.
  if (!ValidateName(_newName)) return;
  auto* ui = Service<UIService>::Get();
  // The backend sets the name; offline nothing can be sent, and the name stays as it is.
  if (!platform::backend::BackendClient::IsClientLoggedIn()) {
    if (ui) ui->ShowFeedbackNotification(Tr("offline"));
    Log::Info("[ChangeNameViewModel] The name change needs a connection");
    return;
  }
  // The spinner stays up until the reply: OnSuccessNameChange takes it down on success, and the
  // failure branches below do so themselves before showing their popup.
  if (ui) ui->ShowSpinner();
  Ref<ChangeNameViewModel> self(this);
  CloudFunctions::CallWithText(
      "UpdateDisplayName", "UpdateDisplayName", {{"newDisplayName", _newName}},
      [self](const QuenzoServerResponse& reply) {
        // The reply comes later, when the popup or the service may be gone, so the service is
        // fetched anew and `self` is tested before use.
        auto* ui = Service<UIService>::Get();
        if (reply.Success()) {
          if (self) self->OnSuccessNameChange();
          return;
        }
        if (ui) ui->HideSpinner();
        // A refusal that carries no error object falls back to the general error text.
        const std::string why = reply.QuenzoError() ? reply.QuenzoError()->ToString() : Tr("error");
        if (ui) ui->ShowErrorPopup(Tr("error"), why);
      },
      [](const ErrorCodes::QuenzoError& error) {
        auto* ui = Service<UIService>::Get();
        if (!ui) return;
        ui->HideSpinner();
        ui->ShowErrorPopup(Tr("error"), error.ToString());
      });
}

void ChangeNameViewModel::OnSuccessNameChange() {
  auto* ui = Service<UIService>::Get();
  if (ui) ui->HideSpinner();
  Hide(PopupLevel{});
  if (ui) ui->ShowConfirmationPopup(Tr("name-change-success-title"), Tr("name-change-success-body"), nullptr, nullptr);
  Log::Info("[ChangeNameViewModel] The display name is now " + _newName);
  // The name is kept as the read-only record the service writes, and the own profile shows it.
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  auto* entity = info ? info->ClientEntityData() : nullptr;
  // Without a local record only the update below is skipped; the popup has already closed and
  // reported success.
  if (!entity || !entity->ReadOnlyData()) return;
  entity->ReadOnlyData()->DisplayName = _newName;
  entity->SaveReadOnly();
  // CurrentName reads from this profile object, so it is refreshed from the record just changed as
  // well as the record being saved.
  if (info->QuenzoProfile()) info->QuenzoProfile()->RefreshReadOnlyEntityData(*entity->ReadOnlyData());
}

}  // namespace Quenzo

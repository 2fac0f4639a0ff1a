/*
 * Assembles the common frame of the social popups and wraps the UI and sound services they report
 * through. Build lays out backdrop, panel, labels and close button, leaves the popup inactive and
 * hands back the pieces its caller fills in. BeginFriendAction raises the spinner, and a caller
 * that gets a model back has to lower it with HideSpinner when its operation ends. The service
 * wrappers look their service up at the time of the call and do nothing if there is none.
 */
#include "screens/social/SocialPopupLayout.h"

#include <algorithm>

#include "data/ProfileService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EnumNames.h"
#include "foundation/QuenzoError.h"
#include "foundation/Service.h"
#include "screens/menu/PopupScrim.h"
#include "screens/social/NotificationService.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Popup.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo::SocialPopupLayout {

using namespace engine;

Parts Build(Popup& popup, const std::string& closeName, Vector2 size) {
  auto* rt = popup.GetComponent<RectTransform>();
  if (!rt) rt = popup.gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  // Created before the panel, so it is the earlier sibling and lies behind it.
  popup._scrimCanvasGroup = AddPopupScrim(popup.transform());
  Parts parts;
  parts.panel = UiKit::Panel(popup.transform(), "Panel", {0.5f, 0.5f}, {0, 0}, size, Color{0.16f, 0.17f, 0.25f, 1});
  popup._holder = &parts.panel->gameObject();
  // Both labels take their width from the panel: a 900 wide popup gets a 720 wide title and an 820
  // wide body.
  parts.title = UiKit::Label(
      UiKit::Rect(parts.panel->transform(), "Title", {0.5f, 1}, {0, -80}, {size.x - 180, 90})->transform(), "", 50);
  parts.body = UiKit::Label(
      UiKit::Rect(parts.panel->transform(), "Body", {0.5f, 1}, {0, -210}, {size.x - 80, 150})->transform(), "", 34);
  // The handler tests this Ref before use, so a press that arrives after the popup is gone does
  // nothing.
  Ref<Popup> self(&popup);
  AddButton(*parts.panel, closeName, "X", {1, 1}, {-60, -60}, {90, 90}, Color{0.55f, 0.2f, 0.2f, 1}, [self] {
    if (self) self->Hide(PopupLevel{});
  });
  popup.gameObject().SetActive(false);
  return parts;
}

Button* AddButton(Image& panel, const std::string& name, const std::string& label, Vector2 anchor, Vector2 position,
                  Vector2 size, Color color, std::function<void()> onClick) {
  auto* button = UiKit::MakeButton(panel.transform(), name, label, anchor, position, size, color);
  button->onClick.Subscribe(panel, std::move(onClick));
  return button;
}

InputField* Field(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                  const std::string& placeholder, int limit) {
  auto* back = UiKit::Panel(parent, name, anchor, position, size, Color::white);
  auto* field = back->gameObject().AddComponent<InputField>();
  field->characterLimit = limit;
  // The inset keeps text 24 units off either side, so the 640 wide field of AddField has 592 left
  // for it.
  auto* inset = UiKit::Fill(back->transform(), "Inset");
  inset->SetOffsetMin({24, 0});
  inset->SetOffsetMax({-24, 0});
  // Text takes 40% of the field's height, capped at 40: a height of 60 gives 24, and anything from
  // 100 up gives 40.
  const float fontSize = std::min(40.0f, size.y * 0.4f);
  field->placeholder =
      UiKit::Label(inset->transform(), placeholder, fontSize, TextAnchor::MiddleLeft, Color{0.45f, 0.45f, 0.5f, 1});
  field->textComponent = UiKit::Label(inset->transform(), "", fontSize, TextAnchor::MiddleLeft, Color::black);
  return field;
}

InputField* AddField(Image& panel, const std::string& name, Vector2 position, const std::string& placeholder,
                     int limit) {
  return Field(panel.transform(), name, {0.5f, 0.5f}, position, {640, 100}, placeholder, limit);
}

ClientPlayerFriends* BeginFriendAction(bool hasPlayer) {
  ClientPlayerFriends* friends = CurrentFriends();
  // Tested before the spinner goes up, so a refused call leaves nothing for the caller to lower.
  if (!friends || !hasPlayer) {
    NotificationService::ShowFeedback(Tr("offline"));
    return nullptr;
  }
  ShowSpinner();
  return friends;
}

void PlaySound(const std::string& group) {
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString(group);
}

void ShowSpinner() {
  if (auto* ui = Service<UIService>::Get()) ui->ShowSpinner();
}

void HideSpinner() {
  if (auto* ui = Service<UIService>::Get()) ui->HideSpinner();
}

void ShowError(const std::string& title, const std::string& body) {
  PlaySound("GenericError");
  if (auto* ui = Service<UIService>::Get()) ui->ShowErrorPopup(title, body);
}

void ShowConfirmation(const std::string& title, const std::string& body) {
  PlaySound("GenericSuccess");
  if (auto* ui = Service<UIService>::Get()) ui->ShowConfirmationPopup(title, body, nullptr, nullptr);
}

std::string ErrorText(const ErrorCodes::QuenzoError& error) {
  // The error's own message wins; ToString covers errors that carry none.
  if (!error.ErrorMessage.empty()) return error.ErrorMessage;
  return error.ToString();
}

}  // namespace Quenzo::SocialPopupLayout

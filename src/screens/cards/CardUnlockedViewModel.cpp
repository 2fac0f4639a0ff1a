/*
 * Shows a list of unlocked cards over the full screen, the front of the list being the card on
 * display. Awake builds the view and leaves it inactive, Show stores the list and presents the
 * first card, and a tap anywhere moves to the next or closes after the last. The completion
 * callback runs from Hide, whichever way the screen is closed.
 */
#include "screens/cards/CardUnlockedViewModel.h"

#include "combat/CardData.h"
#include "config/CardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/cards/CardUILoadout.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void CardUnlockedViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.05f, 0.05f, 0.1f, 0.9f};
  Ref<CardUnlockedViewModel> self(this);
  gameObject().AddComponent<Button>()->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedViewModel();
  });
  UiKit::Label(UiKit::Rect(transform(), "Header", {0.5f, 0.5f}, {0, 420}, {900, 80})->transform(), "New card!", 56,
               TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _title = UiKit::Label(UiKit::Rect(transform(), "Title", {0.5f, 0.5f}, {0, 330}, {900, 80})->transform(), "", 52);
  _cardUILoudout = CardUI::Create<CardUILoadout>(transform(), "UnlockedCard");
  // The card takes no presses and, through its canvas group, blocks no raycasts, so a tap on it
  // reaches the full-screen button behind and moves the list on.
  _cardUILoudout->Button()->interactable = false;
  _cardCanvasGroup = _cardUILoudout->gameObject().AddComponent<CanvasGroup>();
  _cardCanvasGroup->blocksRaycasts = false;
  gameObject().SetActive(false);
}

void CardUnlockedViewModel::Show(const std::vector<std::shared_ptr<CardData>>& cardData,
                                 std::function<void()> onComplete) {
  ViewModel::Show();
  transform().SetAsLastSibling();
  _newCardData = cardData;
  // A null callback leaves one stored earlier in place, so showing the screen again does not drop
  // it.
  if (onComplete) _onCompleteAction = std::move(onComplete);
  // With nothing to present the screen closes at once, and Hide still runs the callback, so a
  // waiting caller is not left hanging.
  if (_newCardData.empty()) {
    Hide();
    return;
  }
  Present(_newCardData.front());
}

void CardUnlockedViewModel::Present(const std::shared_ptr<CardData>& record) {
  _cardUILoudout->Init(record, false);
  auto card = record ? record->CardConfig() : nullptr;
  _title->text = card ? card->Name : "";
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("CardUnlock");
  // A quick tap can come while the last card is still animating; its fade and scale are stopped so
  // they do not fight the new ones.
  Tween::KillTweensOf(_cardCanvasGroup.Get());
  Tween::KillTweensOf(&_cardUILoudout->transform());
  _cardCanvasGroup->alpha = 0;
  UiKit::Fade(*_cardCanvasGroup, 1, 0.5f);
  // The card starts at 1.3 times its size and settles to 1 over a second, while it fades in over
  // half a second.
  UiKit::SetScale(_cardUILoudout->transform(), 1.3f);
  Ref<CardUILoadout> widget(_cardUILoudout.Get());
  Tween::Scale(_cardUILoudout->transform(), 1.0f, 1).SetEase(Ease::OutBack).OnComplete([widget] {
    if (widget) UiKit::SetScale(widget->transform(), 1);
  });
}

void CardUnlockedViewModel::OnPressedViewModel() {
  // The front card is the one already seen, so it is dropped before the next is presented. Of
  // three cards, the first two taps move on and the third closes.
  if (_newCardData.size() > 1) {
    _newCardData.erase(_newCardData.begin());
    Present(_newCardData.front());
    return;
  }
  Hide();
  _newCardData.clear();
}

void CardUnlockedViewModel::Hide() {
  // Moved out and cleared before the call, so it runs once even if the callback hides the screen
  // again.
  if (auto done = std::move(_onCompleteAction)) {
    _onCompleteAction = nullptr;
    done();
  }
  ViewModel::Hide();
}

}  // namespace Quenzo

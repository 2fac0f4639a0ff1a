/*
 * Builds a card widget in code and draws a card record on it as one of two faces, owned or locked.
 * Build creates the parts once, Init assigns a record, and RefreshUIFromAssignedData redraws from
 * that record whenever it has changed. The detail area below the face is a component of its own,
 * which gets a pointer back to the widget so that its upgrade button can clear the new badge and
 * start the upgrade effect. The new badge follows a list of unseen card IDs shared through
 * ArmoryViewModel.
 */
#include "screens/cards/CardUI.h"

#include <algorithm>

#include "combat/CardData.h"
#include "config/CardConfig.h"
#include "economy/CardService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/cards/CardInfoViewModel.h"
#include "screens/cards/CardUIDetailContainer.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Kept out of the header's template so that the header does not need the UiKit helpers.
RectTransform* CardUI::MakeRect(Transform& parent, const std::string& name) {
  return UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight});
}

// Fills the references that the other methods use without a null test, so it must run before Init
// or any getter. CardUI::Create takes care of that.
void CardUI::Build() {
  gameObject().AddComponent<Image>()->color = Color{0.2f, 0.22f, 0.32f, 1};
  _button = gameObject().AddComponent<engine::Button>();
  // The callback tests this reference first, so a press that arrives after the widget is gone does
  // nothing.
  Ref<CardUI> self(this);
  _button->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedCardUI();
  });
  _equippedBorder =
      &UiKit::Panel(transform(), "EquippedBorder", {0.5f, 1}, {0, -14}, {cWidth - 10, 18}, Color{0.3f, 0.9f, 0.4f, 1})
           ->gameObject();
  // The face takes what the detail area leaves: 440 - 120 = 320 high, with its centre 160 below
  // the top edge. The owned and locked faces share this rectangle, which is why a refresh hides
  // both before showing one.
  const float top = cHeight - CardUIDetailContainer::cHeight;
  _owned = &UiKit::Rect(transform(), "Owned", {0.5f, 1}, {0, -top / 2}, {cWidth, top})->gameObject();
  _ownedName = UiKit::Label(
      UiKit::Rect(_owned->transform(), "Name", {0.5f, 1}, {0, -50}, {cWidth - 20, 50})->transform(), "", 30);
  _ownedIcon = UiKit::Icon(_owned->transform(), "Icon", "", {0.5f, 0.5f}, {0, -10}, {150, 150});
  _levelContainer =
      &UiKit::Panel(_owned->transform(), "Level", {0.5f, 0}, {0, 36}, {150, 50}, Color{0.1f, 0.1f, 0.15f, 1})
           ->gameObject();
  _levelText = UiKit::Label(_levelContainer->transform(), "", 32, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _locked = &UiKit::Rect(transform(), "Locked", {0.5f, 1}, {0, -top / 2}, {cWidth, top})->gameObject();
  _lockedName =
      UiKit::Label(UiKit::Rect(_locked->transform(), "Name", {0.5f, 1}, {0, -50}, {cWidth - 20, 50})->transform(), "",
                   30, TextAnchor::MiddleCenter, Color{0.6f, 0.6f, 0.65f, 1});
  _lockedIcon = UiKit::Icon(_locked->transform(), "Icon", "", {0.5f, 0.5f}, {0, -10}, {150, 150});
  _lockedIcon->color = Color{0.3f, 0.3f, 0.35f, 1};
  _newBadge =
      &UiKit::Panel(transform(), "NewBadge", {1, 1}, {-44, -44}, {76, 40}, Color{0.95f, 0.3f, 0.25f, 1})->gameObject();
  UiKit::Label(_newBadge->transform(), "NEW", 26);
  _upgradeEffect =
      &UiKit::Panel(transform(), "UpgradeEffect", {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight}, Color{1, 0.9f, 0.4f, 0.25f})
           ->gameObject();
  // The overlay covers the whole card, so it is kept out of raycasts to leave presses to the
  // controls beneath it.
  _upgradeEffect->GetComponent<Image>()->raycastTarget = false;
  auto* detail = UiKit::Rect(transform(), "Detail", {0.5f, 0}, {0, CardUIDetailContainer::cHeight / 2},
                             {cWidth, CardUIDetailContainer::cHeight});
  _detail = detail->gameObject().AddComponent<CardUIDetailContainer>();
  _detail->Build(cWidth);
}

void CardUI::Init(const std::shared_ptr<CardData>& cardData, bool showDetails) {
  _cardData = cardData;
  // Comes before the refresh, because InitDetailContainer may switch the area off again for a card
  // at its top level. In the other order that choice would be lost.
  _detail->gameObject().SetActive(showDetails);
  RefreshUIFromAssignedData();
}

void CardUI::RefreshUIFromAssignedData() {
  // Everything starts hidden, so nothing of the previous record survives when a widget is reused.
  // With no record the card stays a blank frame.
  _locked->SetActive(false);
  _owned->SetActive(false);
  _equippedBorder->SetActive(false);
  _upgradeEffect->SetActive(false);
  _newBadge->SetActive(false);
  if (!_cardData) return;
  _detail->InitDetailContainer(_cardData, this);
  // Both calls are virtual, so a derived card can change one face and keep the rest of the
  // refresh.
  if (_cardData->Owned)
    InitOwned();
  else
    InitLocked();
}

void CardUI::InitOwned() {
  _owned->SetActive(true);
  auto card = _cardData->CardConfig();
  // A record whose config is not found shows its raw ID as the name and has no sprite.
  _ownedName->text = card ? card->Name : _cardData->CardConfigUniqueID;
  _ownedIcon->spriteName = card ? card->Sprite : "";
  _levelText->text = std::to_string(_cardData->CardLevel);
  const auto* unseen = ArmoryViewModel::NewCardIDsNotSeenInArmory();
  _newBadge->SetActive(unseen &&
                       std::find(unseen->begin(), unseen->end(), _cardData->CardConfigUniqueID) != unseen->end());
  if (auto* cards = Service<CardService>::Get()) {
    const auto equipped = cards->EquippedCardData();
    // Compares shared pointers, not card IDs: the border shows only when this widget holds the
    // very record that the service reports as equipped. A copy with the same ID would not match.
    _equippedBorder->SetActive(_cardData == equipped.EquippedArmourCardData ||
                               _cardData == equipped.EquippedBallCardData ||
                               _cardData == equipped.EquippedSkillCardData);
  }
}

void CardUI::InitLocked() {
  _locked->SetActive(true);
  auto card = _cardData->CardConfig();
  _lockedName->text = card ? card->Name : _cardData->CardConfigUniqueID;
  _lockedIcon->spriteName = card ? card->Sprite : "";
}

void CardUI::OnPressedCardUI() {
  // Marks the card as seen before the info screen is pushed, so the badge goes even if there is no
  // such screen to show.
  RemoveCardFromNotSeenInArmory();
  if (auto* info = PushScreenToTop<CardInfoViewModel>()) info->Show(_cardData);
}

// Erases the ID from the shared list in place, so other readers of that list see the change too.
// The badge is then hidden directly, without a full redraw. A card that is not in the list is left
// as it is.
void CardUI::RemoveCardFromNotSeenInArmory() {
  auto* unseen = ArmoryViewModel::NewCardIDsNotSeenInArmory();
  if (!unseen || !_cardData) return;
  auto it = std::find(unseen->begin(), unseen->end(), _cardData->CardConfigUniqueID);
  if (it == unseen->end()) return;
  unseen->erase(it);
  _newBadge->SetActive(false);
}

void CardUI::ShowUpgradeVFXWithDelay() {
  // Ends an effect still running from an earlier upgrade; otherwise its closing step could hide
  // the new one too soon.
  Tween::KillTweensOf(&_levelContainer->transform());
  Tween::KillTweensOf(&_upgradeEffect->transform());
  // The paid upgrade lets the spend's fly-out play first.
  Ref<GameObject> effect(_upgradeEffect.Get());
  Ref<GameObject> level(_levelContainer.Get());
  // The overlay is normally at scale 1 already, so scaling it to 1 changes nothing visible and
  // serves as a timer: 1.5 seconds of waiting, then the overlay shows for 4.5 seconds.
  Tween::Scale(_upgradeEffect->transform(), 1.0f, 1.5f).OnComplete([effect, level] {
    if (!effect || !level) return;
    effect->SetActive(true);
    // A punch that was stopped halfway can leave the level box off its size, so it is set back to
    // 1 before the next punch starts from there.
    UiKit::SetScale(level->transform(), 1);
    Tween::PunchScale(level->transform(), {0.5f, 0.5f, 0}, 0.5f, 10, 1);
    Tween::Scale(effect->transform(), 1.0f, 4.5f).OnComplete([effect] {
      if (effect) effect->SetActive(false);
    });
  });
}

// The same effect without the 1.5 second wait, used after an upgrade paid with a video, where no
// currency is spent.
void CardUI::ShowUpgradeVFXInstant() {
  Tween::KillTweensOf(&_levelContainer->transform());
  Tween::KillTweensOf(&_upgradeEffect->transform());
  _upgradeEffect->SetActive(true);
  UiKit::SetScale(_levelContainer->transform(), 1);
  Tween::PunchScale(_levelContainer->transform(), {0.5f, 0.5f, 0}, 0.5f, 10, 1);
  Ref<GameObject> effect(_upgradeEffect.Get());
  Tween::Scale(_upgradeEffect->transform(), 1.0f, 4.5f).OnComplete([effect] {
    if (effect) effect->SetActive(false);
  });
}

// The tweens run on child objects, which may already be gone at this point, so each reference is
// tested before its transform is used.
void CardUI::OnDestroy() {
  if (_levelContainer) Tween::KillTweensOf(&_levelContainer->transform());
  if (_upgradeEffect) Tween::KillTweensOf(&_upgradeEffect->transform());
}

// These getters read the part's own active flag, so they can be true while a parent hides the
// card.
bool CardUI::OwnedShown() const { return _owned->activeSelf(); }
bool CardUI::LockedShown() const { return _locked->activeSelf(); }
bool CardUI::EquippedShown() const { return _equippedBorder->activeSelf(); }
bool CardUI::NewBadgeShown() const { return _newBadge->activeSelf(); }
const std::string& CardUI::LevelText() const { return _levelText->text; }
// Follows the face on show; when neither is shown it gives the locked label's text.
const std::string& CardUI::NameText() const { return _owned->activeSelf() ? _ownedName->text : _lockedName->text; }

}  // namespace Quenzo

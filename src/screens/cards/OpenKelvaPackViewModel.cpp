/*
 * Plays the opening of card packs one at a time: the pack slides in, the first tap reveals its
 * cards and the second closes it. A pack that arrives while another is on show waits in a queue,
 * and Hide brings up the next one before the screen may close. The cards were already granted when
 * the pack was opened, so this screen only shows them, and closing it early loses nothing.
 * _presenting and _packOpened together hold the current step.
 */
#include "screens/cards/OpenKelvaPackViewModel.h"

#include <cmath>

#include "config/CardConfig.h"
#include "economy/CardService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/cards/CardPackUI.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// The left-to-right order of the remaining-pack boxes. _remainingTexts and the counts in
// OnPackPressed use the same index, so all three must change together.
constexpr KelvaPackTier cPanelOrder[] = {KelvaPackTier::Free, KelvaPackTier::Standard, KelvaPackTier::Mid,
                                         KelvaPackTier::Best};

const char* PackSprite(KelvaPackTier tier) {
  switch (tier) {
    case KelvaPackTier::Standard:
      return "icon-ballcard-standard";
    case KelvaPackTier::Mid:
      return "icon-ballcard-splitter";
    case KelvaPackTier::Best:
      return "icon-ballcard-fire";
    case KelvaPackTier::Free:
      return "icon-skillcard-arrow";
  }
  return "";
}

void PackSound(const char* name) {
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString(name);
}

}  // namespace

void OpenKelvaPackViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _canvasGroup = gameObject().AddComponent<CanvasGroup>();
  gameObject().AddComponent<Image>()->color = Color{0.05f, 0.05f, 0.1f, 0.92f};
  Ref<OpenKelvaPackViewModel> self(this);
  gameObject().AddComponent<Button>()->onClick.Subscribe(*this, [self] {
    if (self) self->OnPackPressed();
  });
  _packXYZ = UiKit::Rect(transform(), "PackXYZ", {0.5f, 0.5f}, {0, 0}, {420, 560});
  auto* model =
      UiKit::Panel(_packXYZ->transform(), "PackModel", {0.5f, 0.5f}, {0, 0}, {420, 560}, Color{0.55f, 0.4f, 0.85f, 1});
  // The pack ignores raycasts so that a tap on it reaches the full-screen button, which handles
  // both opening and closing.
  model->raycastTarget = false;
  _packModel = UiKit::Icon(model->transform(), "");
  _packModel->raycastTarget = false;
  _packModel->gameObject().SetActive(false);
  _tapToOpen = &UiKit::Rect(transform(), "TapToOpen", {0.5f, 0}, {0, 360}, {900, 80})->gameObject();
  UiKit::Label(_tapToOpen->transform(), "Tap to open", 48);
  _tapToClose = &UiKit::Rect(transform(), "TapToClose", {0.5f, 0}, {0, 260}, {900, 80})->gameObject();
  UiKit::Label(_tapToClose->transform(), "Tap to close", 48);
  _rewards = &UiKit::Rect(transform(), "Rewards", {0.5f, 0.5f}, {0, 120}, {1040, 1000})->gameObject();
  UiKit::Label(UiKit::Rect(_rewards->transform(), "Title", {0.5f, 1}, {0, -50}, {900, 90})->transform(), "You got", 60);
  _cardParent = UiKit::Rect(_rewards->transform(), "Cards", {0.5f, 0.5f}, {0, -40}, {1040, 900});
  _remaining = &UiKit::Rect(transform(), "RemainingPacks", {0.5f, 1}, {0, -220}, {1000, 80})->gameObject();
  // The four boxes are 230 wide and set 250 apart, at -375, -125, 125 and 375, which centres the
  // row with gaps of 20.
  for (int i = 0; i < 4; ++i) {
    auto* group = UiKit::Panel(_remaining->transform(), "Remaining-" + EnumName(cPanelOrder[i]), {0.5f, 0.5f},
                               {-375.0f + 250.0f * static_cast<float>(i), 0}, {230, 70}, Color{0.25f, 0.2f, 0.4f, 1});
    _remainingTexts[i] = UiKit::Label(group->transform(), "", 34);
  }
  gameObject().SetActive(false);
}

void OpenKelvaPackViewModel::Show() {
  // Without a pack there is nothing to display, so a plain show is ignored unless one is being
  // presented.
  if (_presenting) ViewModel::Show();
}

void OpenKelvaPackViewModel::Show(KelvaPackTier tier, const CardPackData& cardPackData, bool hasMoreToOpen,
                                  std::function<void()> onComplete) {
  if (onComplete) _onCompleteAction = std::move(onComplete);
  Opening opening{tier, cardPackData, hasMoreToOpen};
  // The pack on show is never interrupted; the new one is copied into the queue and waits for
  // Hide.
  if (_presenting) {
    _queue.push_back(std::move(opening));
    return;
  }
  Present(opening);
}

void OpenKelvaPackViewModel::Present(const Opening& opening) {
  _presenting = true;
  ViewModel::Show();
  transform().SetAsLastSibling();
  _cardPackData = opening.pack;
  _tier = opening.tier;
  _packOpened = false;
  // The pack's cards were granted, and committed, when it was opened.
  _hasMoreToOpen = opening.hasMoreToOpen || !_queue.empty();
  // The last close may still be fading the group out, so the fade is stopped and full opacity
  // restored before the new pack appears.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 1;
  _rewards->SetActive(false);
  _remaining->SetActive(false);
  _tapToClose->SetActive(false);
  _tapToOpen->SetActive(false);
  PackSound("ItemReveal");
  ClearCards();
  _packModel->gameObject().SetActive(true);
  _packModel->spriteName = PackSprite(opening.tier);
  // OnPackPressed hides the pack's panel when it reveals the cards, so it is switched on again for
  // the next pack.
  _packModel->transform().parent()->gameObject().SetActive(true);
  Tween::KillTweensOf(&_packXYZ->transform());
  // Starts 1000 units down and slides to 0 in 1.5 seconds. The prompt appears at the end of the
  // slide, but a tap before that opens the pack as well.
  _packXYZ->anchoredPosition = {0, -1000};
  Ref<GameObject> prompt(_tapToOpen.Get());
  UiKit::AnchorMoveY(*_packXYZ, 0, 1.5f).SetEase(Ease::OutBack).OnComplete([prompt] {
    if (prompt) prompt->SetActive(true);
  });
  // A flat pack has no back to turn: it grows into place instead.
  UiKit::SetScale(_packXYZ->transform(), 0.8f);
  Tween::Scale(_packXYZ->transform(), 1.0f, 2).SetEase(Ease::OutElastic);
}

void OpenKelvaPackViewModel::ClearCards() {
  // Entries can refer to a card already destroyed, so each is tested before its object is used.
  for (const auto& card : _cards)
    if (card) Destroy(&card->gameObject());
  _cards.clear();
}

void OpenKelvaPackViewModel::OnPackPressed() {
  if (!_presenting) return;
  // One handler serves both taps: the first reveals the cards, a later one closes the pack.
  if (_packOpened) {
    Hide();
    return;
  }
  _packOpened = true;
  ClearCards();
  auto* cards = Service<CardService>::Get();
  const float count = static_cast<float>(_cardPackData.Cards.size());
  // Up to four cards form one centred row with a step of 330. Three cards start at -(3 - 1) * 330
  // / 2 = -330 and follow at 0 and 330.
  float x = -(count - 1) * (CardUI::cWidth + 20) / 2;
  for (const auto& slot : _cardPackData.Cards) {
    auto record = cards && slot.CardConfig ? cards->GetDataForCard(slot.CardConfig->UniqueID) : nullptr;
    // A slot with no config or no record in the card service is skipped, since the widget draws
    // from the record.
    if (!record) continue;
    auto* widget = CardUI::Create<CardPackUI>(_cardParent->transform(), "PackCard-" + record->CardConfigUniqueID);
    widget->Init(record, true, slot);
    // Four to a row; a fifth and more start the next one.
    const std::size_t index = _cards.size();
    const float row = std::floor(static_cast<float>(index) / 4);
    // With more than four cards the columns are fixed at -495, -165, 165 and 495. The fifth card
    // has index 4, so it goes to row 1, column 0: x = -495, y = 220 - 460 = -240.
    if (count > 4) x = -1.5f * (CardUI::cWidth + 20) + static_cast<float>(index % 4) * (CardUI::cWidth + 20);
    widget->GetComponent<RectTransform>()->anchoredPosition = {x, 220 - row * (CardUI::cHeight + 20)};
    if (count <= 4) x += CardUI::cWidth + 20;
    _cards.emplace_back(widget);
  }
  // The slide and the growth may still be running when the tap comes, so they are stopped before
  // the pack is hidden.
  Tween::KillTweensOf(&_packXYZ->transform());
  _packModel->transform().parent()->gameObject().SetActive(false);
  _rewards->SetActive(true);
  // An armory visible behind this screen still shows the copies from before the pack, so it is
  // redrawn; a hidden one is left alone.
  if (auto* armory = FindScreen<ArmoryViewModel>(); armory && armory->gameObject().activeInHierarchy())
    armory->RefreshActiveCardUI();
  if (auto* progression = Service<ProgressionService>::Get()) progression->CacheSaveCheckpoint();
  _tapToOpen->SetActive(false);
  _tapToClose->SetActive(true);
  PackSound("StarUnlock2");
  if (auto* vibration = Service<VibrationController>::Get()) vibration->LargeVibration();
  // Packs still to open: those saved and those waiting for this screen.
  int left[4] = {0, 0, 0, 0};
  auto* packs = Service<CardPackService>::Get();
  int total = 0;
  for (int i = 0; i < 4; ++i) {
    // Both sources are added per tier: two saved free packs and one more waiting in the queue show
    // as "x3".
    left[i] = packs ? packs->CardPacksLeftToOpen(cPanelOrder[i]) : 0;
    for (const auto& waiting : _queue)
      if (waiting.tier == cPanelOrder[i]) ++left[i];
    total += left[i];
  }
  // The whole strip is hidden when nothing is left, and within it the boxes of tiers with a count
  // of zero.
  _remaining->SetActive(total > 0);
  for (int i = 0; i < 4; ++i) {
    _remainingTexts[i]->transform().parent()->gameObject().SetActive(left[i] > 0);
    _remainingTexts[i]->text = "x" + std::to_string(left[i]);
  }
}

void OpenKelvaPackViewModel::Hide() {
  if (!_presenting) {
    ViewModel::Hide();
    return;
  }
  // Taken out before anything else runs, so a callback that shows another pack can store its own
  // without it being cleared here.
  auto done = std::move(_onCompleteAction);
  _onCompleteAction = nullptr;
  if (!_queue.empty()) {
    // The next pack leaves the queue before the callback runs. _presenting is still true then, so
    // a pack shown from the callback joins the queue and does not replace this one.
    Opening next = std::move(_queue.front());
    _queue.pop_front();
    if (done) done();
    Present(next);
    return;
  }
  // Cleared before the callback below, so that a pack shown from it is presented at once.
  _presenting = false;
  // When more packs are to follow, the screen goes off without a fade, ready for the next one;
  // after the last it fades out over a quarter of a second.
  if (_hasMoreToOpen) {
    gameObject().SetActive(false);
    ClearCards();
  } else {
    _canvasGroup->alpha = 1;
    Ref<OpenKelvaPackViewModel> self(this);
    UiKit::Fade(*_canvasGroup, 0, 0.25f).OnComplete([self] {
      // A new pack may have started during the fade; hiding the screen now would take that pack
      // away.
      if (!self || self->_presenting) return;
      self->gameObject().SetActive(false);
      self->ClearCards();
    });
  }
  if (done) done();
}

// Gives one entry per tier in cPanelOrder, empty for a hidden box: counts of 2, 0, 0 and 1 give
// "x2", "", "" and "x1".
std::vector<std::string> OpenKelvaPackViewModel::RemainingTexts() const {
  std::vector<std::string> texts;
  for (const auto& text : _remainingTexts)
    texts.push_back(text->transform().parent()->gameObject().activeSelf() ? text->text : std::string());
  return texts;
}

bool OpenKelvaPackViewModel::RemainingPanelShown() const { return _remaining->activeSelf(); }
bool OpenKelvaPackViewModel::TapToOpenShown() const { return _tapToOpen->activeSelf(); }
bool OpenKelvaPackViewModel::TapToCloseShown() const { return _tapToClose->activeSelf(); }

}  // namespace Quenzo

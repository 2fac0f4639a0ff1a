/*
 * Runs the screen that offers equipment, either as a choice between cells or as a single item to
 * accept. Both kinds of offer store their items and callback and then meet in ShowOffer, which
 * fills the cells, fades the screen in and may schedule a button for new choices. That button
 * plays a rewarded ad and, if it was watched, draws again from the same tier while the first
 * caller's callback stays in place. The canvas group's interactable flag is the shared gate that
 * keeps a second press from counting. Hide drops the callbacks and the spin count, so each new
 * offer after it starts afresh.
 */
#include "screens/itemselection/ItemSelectionViewModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "analytics/MonetizationService.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/ItemConfig.h"
#include "config/ItemTierUISettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/equipment/ItemOptionCellView.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ItemSelectionViewModel::~ItemSelectionViewModel() { Service<ItemSelectionScreen>::Unregister(this); }

void ItemSelectionViewModel::Awake() {
  Service<ItemSelectionScreen>::Register(this, true);
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  UiKit::Panel(transform(), "Scrim", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.65f});
  Image* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {900, 900}, Color{0.13f, 0.15f, 0.26f, 1});
  Transform& p = panel->transform();
  _titleText = UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {840, 90})->transform(), "CHOOSE ONE", 64,
                            TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _tierText = UiKit::Label(UiKit::Rect(p, "Tier", {0.5f, 1}, {0, -170}, {840, 60})->transform(), "", 40);
  // The click handlers hold a Ref and test it, so a press that outlives the screen does nothing.
  Ref<ItemSelectionViewModel> self(this);
  for (int i = 0; i < cOptionCells; ++i) {
    // Centres at -215 and 215 with cells 390 wide leave 40 between them. ShowOffer repeats these
    // numbers when it places the cells, so change both together.
    const float x = i == 0 ? -215.0f : 215.0f;
    auto* cell = ItemOptionCellView::Build(p, "ItemOptionCell" + std::to_string(i), {x, -40}, {390, 500});
    _cellViews[static_cast<size_t>(i)] = cell;
    _cells[static_cast<size_t>(i)] = cell->_itemSelectionButton.Get();
    if (Text* label = cell->_itemOptionText.Get()) label->fontSize = 40;
  }
  _continueButton = UiKit::MakeButton(p, "ItemSelectionContinueButton", "CONTINUE", {0.5f, 0}, {0, 62}, {420, 96},
                                      Color{0.2f, 0.65f, 0.3f, 1});
  if (Text* label = UiKit::LabelOf(*_continueButton)) label->fontSize = 44;
  _continueButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedContinue();
  });
  _continueButton->gameObject().SetActive(false);
  _newChoicesButton = UiKit::MakeButton(p, "ItemSelectionNewChoicesButton", "", {0.5f, 0}, {0, -70}, {460, 100},
                                        Color{0.85f, 0.55f, 0.15f, 1});
  // This label starts empty; ShowMoreChoicesRVButton writes the count just before the button
  // appears.
  _spinsLeftText = UiKit::LabelOf(*_newChoicesButton);
  if (_spinsLeftText) _spinsLeftText->fontSize = 40;
  _newChoicesButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressNewChoices();
  });
  _newChoicesButton->gameObject().SetActive(false);
}

void ItemSelectionViewModel::OnDestroy() { Service<ItemSelectionScreen>::Unregister(this); }

// There is no range check: `index` must be a valid cell index, from 0 up to but not including
// cOptionCells.
const std::string& ItemSelectionViewModel::OptionText(int index) const {
  return _cellViews[static_cast<size_t>(index)]->_itemOptionText->text;
}

void ItemSelectionViewModel::OfferTwoItems(const std::vector<std::shared_ptr<ItemConfig>>& items, ItemTier tier,
                                           bool offerRV, OnSelected onSelected) {
  // Copied first: a new draw hands in the list this screen holds. A missing item is no cell.
  std::vector<std::shared_ptr<ItemConfig>> offered;
  for (const auto& item : items)
    if (item && std::ssize(offered) < cOptionCells) offered.push_back(item);
  _offered = std::move(offered);
  // A null callback means "keep the one you have". NewChoicesWatched relies on this, so the first
  // caller still hears of the pick after a redraw.
  if (onSelected) _onSelected = std::move(onSelected);
  _singleItemOffer = false;
  _titleText->text = "CHOOSE ONE";
  if (_offered.empty()) Log::Warning("[ItemSelectionViewModel] Offered no items");
  ShowOffer(tier, offerRV);
}

void ItemSelectionViewModel::OfferSingleItem(std::shared_ptr<ItemConfig> item, ItemTier tier, bool offerRV,
                                             std::function<void()> onContinue) {
  if (!item) Log::Warning("[ItemSelectionViewModel] Offered no item");
  _offered.clear();
  if (item) _offered.push_back(std::move(item));
  // Cleared so that OnOptionPressed has nothing to call for an item that is shown and not chosen.
  // The continue action follows the same rule as above: null keeps the stored one.
  _onSelected = nullptr;
  if (onContinue) _onContinuePressedAction = std::move(onContinue);
  _singleItemOffer = true;
  _titleText->text = "NEW ITEM!";
  ShowOffer(tier, offerRV);
}

// Expects _offered and _singleItemOffer to be set already. Cells past the end of _offered are
// switched off, so an empty offer shows none.
void ItemSelectionViewModel::ShowOffer(ItemTier tier, bool offerRV) {
  _currentItemsTier = tier;
  _tierText->text = EnumName(tier);
  _tierText->color = AllEquipmentConfig::TierColourOf(tier);
  for (int i = 0; i < cOptionCells; ++i) {
    Button* cell = _cells[static_cast<size_t>(i)].Get();
    const bool filled = i < std::ssize(_offered);
    cell->gameObject().SetActive(filled);
    // A single item stands alone in the middle; it is shown, not chosen.
    if (auto* rt = cell->GetComponent<RectTransform>())
      rt->anchoredPosition = {_singleItemOffer ? 0.0f : (i == 0 ? -215.0f : 215.0f), rt->anchoredPosition.y};
    cell->interactable = !_singleItemOffer;
    if (filled) FillCell(i, _offered[static_cast<size_t>(i)]);
  }
  _continueButton->gameObject().SetActive(_singleItemOffer);
  _newChoicesButton->gameObject().SetActive(false);
  // A fade-out started by Hide may still be running, and its completion would close the screen
  // that is being opened here.
  Tween::KillTweensOf(_canvasGroup.Get());
  ViewModel::Show();
  // Reset on every offer, so a redraw fades in from nothing just as the first one does.
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
  // A routine left from the previous offer could otherwise bring the button up too early on this
  // one.
  StopRoutine(_moreChoicesRoutine);
  // The button can come at spin counts 0 and 1. After two ads the count is 2 and the offer stands
  // without it.
  if (_currentSpins <= 1 && offerRV) _moreChoicesRoutine = StartRoutine(ShowMoreChoicesRVButton());
}

Routine ItemSelectionViewModel::ShowMoreChoicesRVButton() {
  auto* ads = Service<MonetizationService>::Get();
  // With no ad ready at this moment the routine ends, and the button stays hidden for this offer.
  if (!ads || !ads->IsRewardedAdReady()) co_return;
  co_await WaitForSeconds(cMoreChoicesDelaySeconds);
  // Taken after the wait from the current count: with no spins used it equals cMaxSpinsPerTurn.
  // The singular wording is used when one is left.
  const int left = cMaxSpinsPerTurn - _currentSpins;
  _spinsLeftText->text = fmt::format("{0}{1}", left, left > 1 ? " Spins Left" : " Spin Left");
  _newChoicesButton->gameObject().SetActive(true);
}

// Asks for the whole hierarchy, so it is false while the screen itself is switched off for an ad.
bool ItemSelectionViewModel::NewChoicesShown() const {
  return _newChoicesButton && _newChoicesButton->gameObject().activeInHierarchy();
}

const std::string& ItemSelectionViewModel::SpinsLeftText() const { return _spinsLeftText->text; }

void ItemSelectionViewModel::OnPressNewChoices() {
  auto* ads = Service<MonetizationService>::Get();
  // A pick, a continue or Hide turns interactable off, so a late press here cannot start an ad
  // during the fade-out.
  if (!ads || !_canvasGroup->interactable) return;
  gameObject().SetActive(false);
  Ref<ItemSelectionViewModel> self(this);
  // The result may arrive after the screen is destroyed, hence the Ref. If the ad was not watched,
  // the screen comes back with the same items and callbacks.
  ads->ShowRewardedAd("Equipment Selection", "New Choices", [self](bool watched) {
    if (!self) return;
    ++self->_currentSpins;
    if (watched) {
      self->NewChoicesWatched();
    } else {
      self->gameObject().SetActive(true);
    }
  });
}

// Draws as many items as the kind of offer needs and hands them back to the same offer method. The
// null callbacks keep the stored ones, and passing true for the ad leaves it to the spin count in
// ShowOffer whether the button returns.
void ItemSelectionViewModel::NewChoicesWatched() {
  auto* finder = ConfigFinder::Instance();
  const auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  const int wanted = _singleItemOffer ? 1 : cOptionCells;
  std::vector<std::shared_ptr<ItemConfig>> drawn;
  if (equipment)
    for (auto& piece : equipment->GetNumberOfEquipmentConfigsFromTier(_currentItemsTier, wanted))
      if (piece) drawn.push_back(piece);
  // A tier too thin for a new draw offers what there is, so the chest still ends in a pick.
  if (std::ssize(drawn) < wanted) {
    Log::Warning(
        fmt::format("[ItemSelectionViewModel] Too few items of tier {0} for new choices: offering what "
                    "there is",
                    EnumName(_currentItemsTier)));
    // Fills the gap with items from the last offer, skipping those already drawn. If two are
    // wanted, the draw gives only A and the last offer was A and B, the new offer is A and B.
    for (const auto& kept : _offered)
      if (std::ssize(drawn) < wanted && std::find(drawn.begin(), drawn.end(), kept) == drawn.end())
        drawn.push_back(kept);
  }
  if (_singleItemOffer)
    OfferSingleItem(drawn.empty() ? nullptr : drawn.front(), _currentItemsTier, true, nullptr);
  else
    OfferTwoItems(drawn, _currentItemsTier, true, nullptr);
}

// The handler keeps the index and not the item, so a press looks up whatever _offered holds at
// that moment.
void ItemSelectionViewModel::FillCell(int index, const std::shared_ptr<ItemConfig>& item) {
  Ref<ItemSelectionViewModel> self(this);
  _cellViews[static_cast<size_t>(index)]->Init(item, true, [self, index](const std::shared_ptr<ItemConfig>&) {
    if (self) self->OnOptionPressed(index);
  });
}

void ItemSelectionViewModel::OnPressedContinue() {
  if (!_canvasGroup->interactable || !_singleItemOffer) return;
  _canvasGroup->interactable = false;
  // Moved out before the call, so the action runs at most once. The member is then set to null
  // explicitly, because a moved-from std::function is not guaranteed to be empty.
  std::function<void()> onContinue = std::move(_onContinuePressedAction);
  _onContinuePressedAction = nullptr;
  if (onContinue) onContinue();
  Hide();
}

// The index is checked against _offered and not against the number of cells, since an offer can
// hold fewer items. This method does not hide the screen; that is left to the callback.
void ItemSelectionViewModel::OnOptionPressed(int index) {
  if (!_canvasGroup->interactable || !_onSelected || index < 0 || index >= std::ssize(_offered)) return;
  _canvasGroup->interactable = false;
  // Taken first: the one who offered hides this screen from inside its callback.
  OnSelected chosen = std::move(_onSelected);
  _onSelected = nullptr;
  chosen(_offered[static_cast<size_t>(index)]);
}

// Input and callbacks go at once, while the base class hides the screen only when the fade has
// finished.
void ItemSelectionViewModel::Hide() {
  _onSelected = nullptr;
  _onContinuePressedAction = nullptr;
  _currentSpins = 0;
  StopRoutine(_moreChoicesRoutine);
  if (_newChoicesButton) _newChoicesButton->gameObject().SetActive(false);
  _canvasGroup->interactable = false;
  // Ends a movement override still set on the hero, so closing the screen gives normal movement
  // back.
  auto* players = Service<PlayerController>::Get();
  if (Character* hero = players ? players->Character() : nullptr; hero && hero->HasMovementOverride())
    hero->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<ItemSelectionViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    // Named with its class because a plain Hide() would run this override again and start another
    // fade.
    if (self) self->ViewModel::Hide();
  });
}

// Opens the screen without a chest. It returns false when there is no equipment catalogue, the
// catalogue is empty or the screen cannot be pushed.
bool ItemSelectionViewModel::OpenWithFirstEquipment() {
  auto* finder = ConfigFinder::Instance();
  const auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  if (!equipment || equipment->AllEquipmentConfigs.empty()) return false;
  auto* screen = PushScreenToTop<ItemSelectionViewModel>();
  if (!screen) return false;
  // Two of one tier, as a chest offers them: the catalogue's first pieces of the first's tier.
  const ItemTier tier = equipment->AllEquipmentConfigs.front()->ItemTier;
  std::vector<std::shared_ptr<ItemConfig>> items;
  // Collects in catalogue order and stops when the cells are full. If the first piece is the only
  // one of its tier, the padding below offers it a second time, so no cell stays empty.
  for (const auto& piece : equipment->AllEquipmentConfigs) {
    if (std::ssize(items) == cOptionCells) break;
    if (piece && piece->ItemTier == tier) items.push_back(piece);
  }
  while (std::ssize(items) < cOptionCells) items.push_back(equipment->AllEquipmentConfigs.front());
  screen->OfferTwoItems(items, tier, false, [](const std::shared_ptr<ItemConfig>& item) {
    Log::Info("[ItemSelectionViewModel] Chose " + item->UniqueID);
    // The callback has to close the screen itself, and looks it up afresh instead of holding the
    // pointer from above.
    if (auto* screen = FindScreen<ItemSelectionViewModel>()) screen->Hide();
  });
  return true;
}

}  // namespace Quenzo

#include "screens/itemselection/ItemSelectionViewModel.h"

#include <string>
#include <utility>
#include <vector>

#include "analytics/MonetizationService.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/ItemConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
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
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {840, 90})->transform(), "CHOOSE ONE", 64,
               TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _tierText = UiKit::Label(UiKit::Rect(p, "Tier", {0.5f, 1}, {0, -170}, {840, 60})->transform(), "", 40);
  Ref<ItemSelectionViewModel> self(this);
  for (int i = 0; i < cOptionCells; ++i) {
    const float x = i == 0 ? -215.0f : 215.0f;
    Button* cell = UiKit::MakeButton(p, "ItemOptionCell" + std::to_string(i), "", {0.5f, 0.5f}, {x, -40}, {390, 520},
                                     Color{0.3f, 0.3f, 0.35f, 1});
    _cells[static_cast<size_t>(i)] = cell;
    _cellTexts[static_cast<size_t>(i)] = UiKit::LabelOf(*cell);
    if (Text* label = UiKit::LabelOf(*cell)) label->fontSize = 40;
    cell->onClick.Subscribe(*this, [self, i] {
      if (self) self->OnOptionPressed(i);
    });
  }
  _newChoicesButton = UiKit::MakeButton(p, "NewChoicesButton", "NEW CHOICES (AD)", {0.5f, 0}, {0, 70}, {520, 110},
                                        Color{0.2f, 0.55f, 0.3f, 1});
  _spinsLeftText = UiKit::LabelOf(*_newChoicesButton);
  if (Text* label = _spinsLeftText.Get()) label->fontSize = 38;
  _newChoicesButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressNewChoices();
  });
  _newChoicesButton->gameObject().SetActive(false);
}

void ItemSelectionViewModel::OnDestroy() { Service<ItemSelectionScreen>::Unregister(this); }

const std::string& ItemSelectionViewModel::OptionText(int index) const {
  return _cellTexts[static_cast<size_t>(index)]->text;
}

bool ItemSelectionViewModel::NewChoicesShowing() const { return _newChoicesButton->gameObject().activeInHierarchy(); }

const std::string& ItemSelectionViewModel::SpinsLeftText() const { return _spinsLeftText->text; }

void ItemSelectionViewModel::OfferTwoItems(const std::vector<std::shared_ptr<ItemConfig>>& items, ItemTier tier,
                                           bool offerRV, OnSelected onSelected) {
  StopRoutine(_moreChoices);
  _newChoicesButton->gameObject().SetActive(false);
  _offered.assign(items.begin(), items.begin() + std::min<std::ptrdiff_t>(cOptionCells, std::ssize(items)));
  // A new offer without a callback keeps the one it replaces.
  if (onSelected) _onSelected = std::move(onSelected);
  _currentItemsTier = tier;
  auto* finder = ConfigFinder::Instance();
  const auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  const auto* look = equipment ? equipment->GetItemTierUISettingsForTier(tier) : nullptr;
  _tierText->text = EnumName(tier);
  if (look) _tierText->color = look->TierColour;
  for (int i = 0; i < cOptionCells; ++i) {
    Button* cell = _cells[static_cast<size_t>(i)].Get();
    const bool filled = i < std::ssize(_offered);
    cell->gameObject().SetActive(filled);
    if (!filled) continue;
    const ItemConfig& item = *_offered[static_cast<size_t>(i)];
    _cellTexts[static_cast<size_t>(i)]->text =
        (item.ResourceTitle.empty() ? item.UniqueID : item.ResourceTitle) + "\n" + EnumName(item.ItemTier);
    if (auto* image = cell->GetComponent<Image>(); image && look) image->color = look->TierColour;
  }
  if (_offered.empty()) Log::Warning("[ItemSelectionViewModel] Offered no items");
  Tween::KillTweensOf(_canvasGroup.Get());
  ViewModel::Show();
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
  if (_currentSpins <= 1 && offerRV) _moreChoices = StartRoutine(ShowMoreChoicesRVButton());
}

Routine ItemSelectionViewModel::ShowMoreChoicesRVButton() {
  // Without a video ready (offline, there never is one) the button never shows.
  auto* ads = Service<MonetizationService>::Get();
  if (!ads || !ads->IsRewardedAdReady()) co_return;
  co_await WaitForSecondsRealtime(cNewChoicesDelay);
  const int left = cMaxSpinsPerTurn - _currentSpins;
  _spinsLeftText->text = std::to_string(left) + (left > 1 ? " Spins Left" : " Spin Left");
  _newChoicesButton->gameObject().SetActive(true);
  _moreChoices.Reset();
}

void ItemSelectionViewModel::OnPressNewChoices() {
  auto* ads = Service<MonetizationService>::Get();
  if (!ads || !_canvasGroup->interactable) return;
  gameObject().SetActive(false);
  Ref<ItemSelectionViewModel> self(this);
  ads->ShowRewardedAd("Equipment Selection", "New Choices", [self](bool watched) {
    if (!self) return;
    ++self->_currentSpins;
    if (!watched) {
      self->gameObject().SetActive(true);
      return;
    }
    auto* finder = ConfigFinder::Instance();
    const auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
    const auto drawn = equipment ? equipment->GetNumberOfEquipmentConfigsFromTier(self->_currentItemsTier, cOptionCells)
                                 : std::vector<std::shared_ptr<EquipmentConfig>>{};
    if (std::ssize(drawn) < cOptionCells) {
      Log::Info("Unable to get random items of tier, closing");
      self->gameObject().SetActive(true);
      self->Hide();
      return;
    }
    const std::vector<std::shared_ptr<ItemConfig>> items(drawn.begin(), drawn.end());
    self->OfferTwoItems(items, self->_currentItemsTier, true, nullptr);
  });
}

void ItemSelectionViewModel::OnOptionPressed(int index) {
  if (!_canvasGroup->interactable || !_onSelected || index < 0 || index >= std::ssize(_offered)) return;
  _canvasGroup->interactable = false;
  // Taken first: the one who offered hides this screen from inside its callback.
  OnSelected chosen = std::move(_onSelected);
  _onSelected = nullptr;
  chosen(_offered[static_cast<size_t>(index)]);
}

void ItemSelectionViewModel::Hide() {
  StopRoutine(_moreChoices);
  _newChoicesButton->gameObject().SetActive(false);
  _currentSpins = 0;
  _onSelected = nullptr;
  _canvasGroup->interactable = false;
  auto* players = Service<PlayerController>::Get();
  if (Character* hero = players ? players->Character() : nullptr; hero && hero->HasMovementOverride())
    hero->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<ItemSelectionViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
}

bool ItemSelectionViewModel::OpenWithFirstEquipment() {
  auto* finder = ConfigFinder::Instance();
  const auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  if (!equipment || equipment->AllEquipmentConfigs.empty()) return false;
  auto* screen = PushScreenToTop<ItemSelectionViewModel>();
  if (!screen) return false;
  std::vector<std::shared_ptr<ItemConfig>> items;
  for (const auto& piece : equipment->AllEquipmentConfigs) {
    if (std::ssize(items) == cOptionCells) break;
    items.push_back(piece);
  }
  screen->OfferTwoItems(items, items.front()->ItemTier, false, [](const std::shared_ptr<ItemConfig>& item) {
    Log::Info("[ItemSelectionViewModel] Chose " + item->UniqueID);
    if (auto* screen = FindScreen<ItemSelectionViewModel>()) screen->Hide();
  });
  return true;
}

}  // namespace Quenzo

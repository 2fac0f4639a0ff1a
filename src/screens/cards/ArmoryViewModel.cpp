/*
 * Builds the armory tab once in Awake, then on Show rebuilds its cards from the card catalogue and
 * the player's card data. InitCardUI appends widgets to _activeCardUIs section by section, and
 * LayOut walks that list in the same order, so both depend on the order armour, balls, skills.
 * RefreshActiveCardUI redraws the existing widgets without rebuilding them. The list of unseen
 * cards belongs to the player's save, and Hide empties it when the tab was really on screen.
 */
#include "screens/cards/ArmoryViewModel.h"

#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "combat/CardData.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Service.h"
#include "screens/cards/CardUI.h"
#include "screens/menu/MainMenuViewModel.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// The index is shared with _sections and with the build calls in InitCardUI: 0 armour, 1 balls, 2
// skills. Reordering one means reordering all three.
const char* cSectionTitles[] = {"Armour", "Balls", "Skills"};
constexpr float cHeaderHeight = 90, cGap = 20;
constexpr int cColumns = 3;

}  // namespace

// Returns a pointer into the live save data, not a copy, so clearing the list in Hide changes the
// save's own list. A missing service, player info or client data gives null, which callers must
// check.
std::vector<std::string>* ArmoryViewModel::NewCardIDsNotSeenInArmory() {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  auto* data = info ? info->ClientPlayerData() : nullptr;
  return data ? &data->PlayerGeneralData()->NewCardIDsNotSeenInArmory : nullptr;
}

bool ArmoryViewModel::HasNewCardsSinceLastViewed() {
  const auto* unseen = NewCardIDsNotSeenInArmory();
  return unseen && !unseen->empty();
}

void ArmoryViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.13f, 0.14f, 0.2f, 1};
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -MainMenuViewModel::cHeight - 60}, {600, 90});
  UiKit::Label(title->transform(), "Armory", 64);
  // Click handlers hold a Ref and test it before calling back into the screen.
  Ref<ArmoryViewModel> self(this);
  auto* free = UiKit::MakeButton(transform(), "FreeBoosterButton", "Free pack", {1, 1},
                                 {-170, -MainMenuViewModel::cHeight - 60}, {280, 90}, Color{0.85f, 0.5f, 0.1f, 1});
  free->onClick.Subscribe(*this, [self] {
    if (self) self->OnFreeBoosterPressed();
  });
  auto* view = UiKit::Fill(transform(), "ArmoryScroll");
  // The viewport is inset by 185 at the bottom and by 320 - 60 = 260 at the top.
  view->SetOffsetMin({0, cBottomOffset});
  view->SetOffsetMax({0, -cTopOffset + 60});
  view->gameObject().AddComponent<RectMask2D>();
  view->gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0};
  _content = UiKit::Rect(view->transform(), "Content", {0.5f, 1}, {0, 0}, {1080, 100});
  // With the pivot on the top edge, the content grows downwards when LayOut changes its height,
  // and y = 0 stays at its top.
  _content->pivot = {0.5f, 1};
  _scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  _scroll->content = _content.Get();
  _scroll->movementType = MovementType::Clamped;
  for (int s = 0; s < 3; ++s) {
    auto* header = UiKit::Panel(_content->transform(), std::string("Header-") + cSectionTitles[s], {0.5f, 1}, {0, 0},
                                {1020, cHeaderHeight - 10}, Color{0.25f, 0.2f, 0.4f, 1});
    UiKit::Label(UiKit::Rect(header->transform(), "Title", {0, 0.5f}, {200, 0}, {360, 70})->transform(),
                 cSectionTitles[s], 44, TextAnchor::MiddleLeft);
    _sections[s].header = header->GetComponent<RectTransform>();
    _sections[s].counter =
        UiKit::Label(UiKit::Rect(header->transform(), "Counter", {1, 0.5f}, {-200, 0}, {360, 70})->transform(), "", 36,
                     TextAnchor::MiddleRight, Color{1, 0.85f, 0.3f, 1});
    _sections[s].grid =
        UiKit::Rect(_content->transform(), std::string("Grid-") + cSectionTitles[s], {0.5f, 1}, {0, 0}, {1020, 0});
    _sections[s].grid->pivot = {0.5f, 1};
  }
  gameObject().SetActive(false);
}

// InitCardUI has to come before LayOut, which can place just the widgets already in
// _activeCardUIs.
void ArmoryViewModel::Show() {
  InitCardUI();
  ViewModel::Show();
  if (auto* store = Service<StoreService>::Get()) store->OpenRemainingCardPacks();
  LayOut();
  AnalyticsService::TrackViewedArmory();
}

// The active test keeps a Hide on a tab that is not showing from marking new cards as seen. It
// runs before the base Hide, so it reads the state the tab had on entry.
void ArmoryViewModel::Hide() {
  if (gameObject().activeInHierarchy())
    if (auto* unseen = NewCardIDsNotSeenInArmory(); unseen && !unseen->empty()) unseen->clear();
  ViewModel::Hide();
}

void ArmoryViewModel::InitCardUI() {
  _activeCardUIs.clear();
  for (auto& section : _sections)
    for (Transform* child : std::vector<Transform*>(section.grid->transform().children()))
      Destroy(&child->gameObject());
  const AllCardsConfig* catalogue = ConfigFinder::Cards();
  auto* cards = Service<CardService>::Get();
  // Without a catalogue or card service the grids stay empty and the counters keep their earlier
  // text.
  if (!catalogue || !cards) return;
  auto build = [&](int s, const auto& configured) {
    int owned = 0;
    for (const auto& card : configured) {
      if (!card) continue;
      auto record = cards->GetDataForCard(card->UniqueID);
      if (!record) {
        Log::Info("Data not found with id: " + card->UniqueID);
        continue;
      }
      auto* widget = CardUI::Create<CardUI>(_sections[s].grid->transform(), "Card-" + card->UniqueID);
      widget->Init(record, true);
      _activeCardUIs.emplace_back(widget);
      if (record->Owned) ++owned;
    }
    // The total counts all configured entries, including those skipped above for lack of data: 10
    // entries, one without a record and 4 owned give "4/10 Unlocked".
    _sections[s].counter->text = fmt::format("{0}/{1} Unlocked", owned, configured.size());
  };
  build(0, catalogue->AllArmourCards());
  build(1, catalogue->AllBallCards());
  build(2, catalogue->AllSkillCards());
}

// Works down from the content's top with y going negative: it starts at -20, puts the first
// header's centre at -65 and its grid's top at -110. An empty section still takes its header and
// one gap.
void ArmoryViewModel::LayOut() {
  float y = -cGap;
  std::size_t next = 0;
  for (auto& section : _sections) {
    section.header->anchoredPosition = {0, y - cHeaderHeight / 2};
    y -= cHeaderHeight;
    section.grid->anchoredPosition = {0, y};
    int i = 0;
    // The index runs on across sections. A card whose parent is another grid ends this section's
    // run and becomes the first one tried for the next section.
    for (; next < _activeCardUIs.size(); ++next) {
      auto& card = _activeCardUIs[next];
      if (!card || card->transform().parent() != &section.grid->transform()) break;
      auto* rt = card->GetComponent<RectTransform>();
      rt->anchorMin = rt->anchorMax = {0, 1};
      // Cards fill rows from the left: i = 4 gives column 1, row 1, the middle of the second row.
      const int column = i % cColumns, row = i / cColumns;
      rt->anchoredPosition = {cGap + CardUI::cWidth / 2 + static_cast<float>(column) * (CardUI::cWidth + 30),
                              -CardUI::cHeight / 2 - static_cast<float>(row) * (CardUI::cHeight + cGap)};
      ++i;
    }
    // Rounds up to whole rows: 7 cards give (7 + 2) / 3 = 3 rows, and no cards give 0.
    const int rows = (i + cColumns - 1) / cColumns;
    const float height = static_cast<float>(rows) * (CardUI::cHeight + cGap);
    section.grid->sizeDelta = {section.grid->sizeDelta.x, height};
    y -= height + cGap;
  }
  // By now y is minus the total height used, so its negation is the length to scroll.
  _content->sizeDelta = {_content->sizeDelta.x, -y};
}

void ArmoryViewModel::RefreshActiveCardUI() {
  for (const auto& card : _activeCardUIs)
    if (card) card->RefreshUIFromAssignedData();
  LayOut();
}

void ArmoryViewModel::GoToScrollPositionForData(const CardData& data) {
  auto card = data.CardConfig();
  // The target is a fixed position for the card's section, not the card's own row: 1 for armour,
  // 0.5 for balls, 0 for the rest. A card without a config goes to 1, like armour.
  const float to = !card                                           ? 1
                   : card->EquipSlot() == CardConfig::Slot::Armour ? 1
                   : card->EquipSlot() == CardConfig::Slot::Ball   ? 0.5f
                                                                   : 0;
  Ref<engine::ScrollRect> scroll(_scroll.Get());
  Tween::Float(_scroll->verticalNormalizedPosition(), to, 0.5f, [scroll](float v) {
    if (scroll) scroll->SetVerticalNormalizedPosition(v);
  }).SetTarget(_scroll.Get());
}

void ArmoryViewModel::OnFreeBoosterPressed() {
  auto* ads = Service<MonetizationService>::Get();
  if (!ads || !ads->IsRewardedAdReady()) return;
  // The callbacks capture nothing of this screen, so they don't depend on it still existing when
  // the advert ends. An advert not watched to the end opens no pack. The 3D objects are switched
  // off before the pack opens and back on by the callback handed to it.
  ads->ShowRewardedAd("Armory", "Free Booster Pack", [](bool watched) {
    if (!watched) return;
    auto* ui = Service<UIService>::Get();
    if (ui) ui->Toggle3DRenderingUIObjectsActiveState(false);
    if (auto* packs = Service<CardPackService>::Get())
      packs->OpenCardPack(
          KelvaPackTier::Free, false,
          [] {
            if (auto* service = Service<UIService>::Get()) service->Toggle3DRenderingUIObjectsActiveState(true);
          },
          false);
  });
}

// Null when no live widget shows that ID. The next InitCardUI destroys the widget returned here,
// so don't keep the pointer across a Show.
CardUI* ArmoryViewModel::FindCard(const std::string& cardID) const {
  for (const auto& card : _activeCardUIs)
    if (card && card->AssignedCardData() && card->AssignedCardData()->CardConfigUniqueID == cardID) return card.Get();
  return nullptr;
}

std::vector<std::string> ArmoryViewModel::CounterTexts() const {
  std::vector<std::string> texts;
  for (const auto& section : _sections) texts.push_back(section.counter->text);
  return texts;
}

}  // namespace Quenzo

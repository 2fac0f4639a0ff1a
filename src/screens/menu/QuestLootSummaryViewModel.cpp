/*
 * Shows a popup grid of the resources a quest earned and, on closing, passes control on through a
 * one-time callback. Awake registers the popup as the QuestLootReceiver service, through which a
 * tally can be handed in with InitResourcesEarnedFromQuest; Show then builds one cell per entry of
 * that stored copy. Hide empties both the cells and the tally, so a later Show lists nothing until
 * a new tally has been given.
 */
#include "screens/menu/QuestLootSummaryViewModel.h"

#include <fmt/format.h>

#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "economy/StoreConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "screens/menu/PopupScrim.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// The store item a resource shows as: gems and runes under their own items, keys and
// scrolls under theirs, equipment under the one equipment item.
std::string StoreItemFor(const ResourceConfig& resource) {
  using T = ResourceConfig::ResourceType;
  switch (resource.ResourceConfigType) {
    case T::Currency:
      return resource.CurrencyType == CurrencyType::HC   ? "gem"
             : resource.CurrencyType == CurrencyType::SC ? "rune"
                                                         : resource.UniqueID;
    case T::Equipment:
      return "equipment";
    default:
      return resource.UniqueID;
  }
}

}  // namespace

// Covers the case where OnDestroy has not run before, so the service registration does not outlive
// the popup. Inside a destructor the virtual call resolves to this class's own version.
QuestLootSummaryViewModel::~QuestLootSummaryViewModel() { OnDestroy(); }

void QuestLootSummaryViewModel::Awake() {
  Service<QuestLootReceiver>::Register(this, true);
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {860, 1000}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  _title = UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -80}, {760, 100})->transform(), "", 60);
  _lootContainer = UiKit::Rect(panel->transform(), "Loot", {0.5f, 0.5f}, {0, 20}, {760, 700});
  Ref<QuestLootSummaryViewModel> self(this);
  auto* close = UiKit::MakeButton(panel->transform(), "QuestLootCloseButton", "OK", {0.5f, 0}, {0, 100}, {360, 110},
                                  Color{0.2f, 0.65f, 0.3f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  gameObject().SetActive(false);
}

void QuestLootSummaryViewModel::OnDestroy() { Service<QuestLootReceiver>::Unregister(this); }

void QuestLootSummaryViewModel::InitResourcesEarnedFromQuest(const ClientServerShared::TextMap<int>& resourceEarned) {
  _resourceDataEarnedFromQuest.clear();
  for (const auto& [id, count] : resourceEarned) _resourceDataEarnedFromQuest[id] = count;
}

void QuestLootSummaryViewModel::Show(std::function<void()> onComplete) {
  // The loop walks a copy of the child list, so Destroy may change the container's own list
  // without upsetting the iteration.
  for (Transform* child : std::vector<Transform*>(_lootContainer->transform().children()))
    Destroy(&child->gameObject());
  _cells.clear();
  if (onComplete) _onCompleteAction = std::move(onComplete);
  _title->text = Tr("loot-title");
  auto* finder = ConfigFinder::Instance();
  auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  const auto store = StoreConfig::Load();
  int k = 0;
  for (const auto& [id, count] : _resourceDataEarnedFromQuest) {
    ++k;
    // The title improves in steps: the raw id, then the resource's own title, then the store
    // item's title, with empty titles passed over.
    Cell cell{id, id, count};
    if (auto resource = spawnables ? spawnables->GetResourceFromID(id) : nullptr) {
      cell.title = resource->ResourceTitle.empty() ? id : resource->ResourceTitle;
      // Equipment keeps its own title; the store has no item of its name to ask for.
      const bool equipment = resource->ResourceConfigType == ResourceConfig::ResourceType::Equipment;
      if (auto item = store && !equipment ? store->FindStoreItemConfig(StoreItemFor(*resource)) : nullptr;
          item && !item->StoreItemTitle.empty())
        cell.title = item->StoreItemTitle;
    }
    // k counts from 1, so k - 1 is the place in a grid three wide: the fifth cell gets column 1
    // and row 1, which puts it at x 0 and y -340.
    const int column = (k - 1) % 3, row = (k - 1) / 3;
    auto* box =
        UiKit::Panel(_lootContainer->transform(), fmt::format("LootCell {0}", k), {0.5f, 1},
                     {-250.0f + 250.0f * static_cast<float>(column), -110.0f - 230.0f * static_cast<float>(row)},
                     {220, 210}, Color{0.28f, 0.3f, 0.45f, 1});
    UiKit::Label(UiKit::Rect(box->transform(), "Title", {0.5f, 1}, {0, -60}, {210, 90})->transform(), cell.title, 30);
    UiKit::Label(UiKit::Rect(box->transform(), "Amount", {0.5f, 0}, {0, 50}, {210, 70})->transform(),
                 fmt::format("x{0}", count), 44, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
    UiKit::SetScale(box->transform(), 0);
    // Cells start at scale 0 and grow in one after another: the first waits 0.1 s, the fifth 0.5
    // s.
    Tween::Scale(box->transform(), 1.0f, 0.5f).SetDelay(0.1f * static_cast<float>(k));
    _cells.push_back(cell);
  }
  Popup::Show(PopupLevel{});
}

void QuestLootSummaryViewModel::Hide(PopupLevel level) {
  Popup::Hide(level);
  for (Transform* child : std::vector<Transform*>(_lootContainer->transform().children()))
    Destroy(&child->gameObject());
  _cells.clear();
  _resourceDataEarnedFromQuest.clear();
  // The callback is moved out and the member cleared before the call, so it runs once and may
  // itself call Show with a new callback without that one being wiped afterwards. A moved-from
  // std::function has no specified content, hence the explicit nullptr.
  if (auto done = std::move(_onCompleteAction)) {
    _onCompleteAction = nullptr;
    done();
  }
}

}  // namespace Quenzo

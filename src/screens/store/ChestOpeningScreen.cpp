/*
 * Plays the opening of chests and offers their items to the player one at a time. Requests go into
 * a queue that a single routine works through, so a chest requested during another's animation
 * waits its turn. For an item, the chest animates, the selection screen takes over, and the
 * routine waits for the player's pick before it goes on. When the queue is empty the screen hides
 * itself.
 */
#include "screens/store/ChestOpeningScreen.h"

#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/ItemConfig.h"
#include "config/ItemTierUISettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "screens/Screens.h"
#include "screens/itemselection/ItemSelectionViewModel.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void ChestOpeningScreen::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.05f, 0.05f, 0.1f, 0.92f};
  // Made before the chests, so it is the earlier sibling and shines from behind them.
  _chestGlow = UiKit::Icon(transform(), "ChestGlow", "chest-glow", {0.5f, 0.5f}, {0, 80}, {760, 760});
  _chestGlow->raycastTarget = false;
  _woodenChest = UiKit::Icon(transform(), "WoodenChest", "chest-wooden", {0.5f, 0.5f}, {0, 40}, {460, 460});
  _goldChest = UiKit::Icon(transform(), "GoldChest", "chest-gold", {0.5f, 0.5f}, {0, 40}, {460, 460});
  _chestGlow->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void ChestOpeningScreen::ShowChestGachaSequence(const std::vector<std::shared_ptr<ItemConfig>>& itemConfigs,
                                                bool isGoldChest, std::function<void()> onComplete) {
  // Nothing to show: the caller is told at once, and the screen does not come up.
  if (itemConfigs.empty()) {
    if (onComplete) onComplete();
    return;
  }
  // Queued before the running test, so a request made during a sequence is picked up by the loop
  // already at work.
  _waiting.push_back({itemConfigs, isGoldChest, std::move(onComplete)});
  if (_running) return;
  _itemsOffered = 0;
  // Set before the routine starts, so that a further request is queued and does not start a second
  // routine.
  _running = true;
  ViewModel::Show();
  transform().SetAsLastSibling();
  _sequence = StartRoutine(OpenWaitingRoutine());
}

Routine ChestOpeningScreen::OpenWaitingRoutine() {
  while (!_waiting.empty()) {
    // Moved out and removed before the wait below, because new requests can grow the vector
    // meanwhile and a reference into it would not survive that.
    Opening opening = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    Routine chest =
        BeginSequenceForMultipleItems(std::move(opening.items), opening.gold, std::move(opening.onComplete));
    co_await chest;
  }
  // Cleared once the queue is empty, so the next request shows the screen and starts a new
  // routine.
  _running = false;
  Hide();
}

Routine ChestOpeningScreen::BeginSequenceForSingleItem(std::shared_ptr<ItemConfig> itemConfig, bool isGoldChest,
                                                       std::function<void()> onComplete) {
  auto* sound = Service<SoundController>::Get();
  if (sound) sound->FadeOutThemeSong(0.4f);
  _goldChest->gameObject().SetActive(isGoldChest);
  _woodenChest->gameObject().SetActive(!isGoldChest);
  Transform& chest = isGoldChest ? _goldChest->transform() : _woodenChest->transform();
  // Stops a punch still running from the previous item and restores full size, so the new punch
  // starts from scale 1.
  Tween::KillTweensOf(&chest);
  UiKit::SetScale(chest, 1);
  Tween::PunchScale(chest, {0.15f, -0.1f, 0}, cOpenClipSeconds / 2, 3, 1);
  auto* finder = ConfigFinder::Instance();
  const auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  const auto* look = equipment && itemConfig ? equipment->GetItemTierUISettingsForTier(itemConfig->ItemTier) : nullptr;
  // White is used when the config, the item or its tier settings are missing, so the animation
  // plays regardless.
  const Color tier = look ? look->TierColour : Color{1, 1, 1, 1};
  _chestGlow->color = Color{tier.r, tier.g, tier.b, cGlowAlpha};
  _chestGlow->gameObject().SetActive(true);
  if (sound) sound->PlayChestOpen();
  co_await WaitForSeconds(cOpenClipSeconds / 2);
  // The lid opens: the chest jumps and the glow flares.
  Tween::PunchScale(chest, {0.25f, 0.25f, 0}, 0.4f, 2, 1);
  Tween::PunchScale(_chestGlow->transform(), {0.3f, 0.3f, 0}, 0.5f, 2, 1);
  // The two waits add up to the clip's length plus one second: for a clip of 2 seconds they are 1
  // and 2.
  co_await WaitForSeconds(cOpenClipSeconds / 2 + 1);
  _chestGlow->gameObject().SetActive(false);
  auto* selection = PushScreenToTop<ItemSelectionViewModel>();
  if (!selection || !itemConfig) {
    Log::Error("[ChestOpeningScreen] No item selection screen to offer the chest's item on");
    // Reported as complete even though nothing was offered. BeginSequenceForMultipleItems waits
    // for this call and would otherwise never get past the item.
    if (onComplete) onComplete();
    co_return;
  }
  ++_itemsOffered;
  // The pick comes after this routine has ended, so the callback holds Refs and tests both
  // screens.
  Ref<ChestOpeningScreen> self(this);
  Ref<ItemSelectionViewModel> screen(selection);
  // After the pick the selection screen closes and the checkpoint is saved before onComplete lets
  // the next item start.
  selection->OfferSingleItem(itemConfig, itemConfig->ItemTier, false, [self, screen, onComplete] {
    if (screen) screen->Hide();
    if (auto* progression = Service<ProgressionService>::Get()) progression->CacheSaveCheckpoint();
    if (self) self->EndSequence();
    if (onComplete) onComplete();
  });
}

Routine ChestOpeningScreen::BeginSequenceForMultipleItems(std::vector<std::shared_ptr<ItemConfig>> itemConfigs,
                                                          bool isGoldChest, std::function<void()> onComplete) {
  for (const auto& item : itemConfigs) {
    // The single routine ends once the item is offered, while the pick comes later, so a flag
    // bridges the gap. It is shared because the callback may outlive this routine's frame.
    auto done = std::make_shared<bool>(false);
    Routine single = BeginSequenceForSingleItem(item, isGoldChest, [done] { *done = true; });
    co_await single;
    while (!*done) co_await NextFrame();
    // A pause that follows the last item too, before onComplete runs.
    co_await WaitForSeconds(cBetweenItemsSeconds);
  }
  // Runs once for the whole chest, after its last item has been dealt with.
  if (onComplete) onComplete();
}

bool ChestOpeningScreen::GoldChestShown() const { return _goldChest->gameObject().activeSelf(); }
bool ChestOpeningScreen::WoodenChestShown() const { return _woodenChest->gameObject().activeSelf(); }
bool ChestOpeningScreen::GlowShown() const { return _chestGlow->gameObject().activeSelf(); }

}  // namespace Quenzo

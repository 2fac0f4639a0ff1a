/*
 * Shows granted abilities as a pack of cards and sends them one after another to their battle-bar
 * buttons. Create puts the pack under the UI root and Init starts AssignRoutine, which does the
 * rest: it deals the cards, grows the pack, fans the cards, shows the bar, waits until the cards
 * have landed or been written off, then shrinks and destroys the pack. The cards in flight report
 * back through a shared arrival counter. A small service component opens the same pack for
 * abilities granted elsewhere.
 */
#include "screens/cards/AbilityAssignCardPack.h"

#include <fmt/format.h>

#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/cards/AbilityAssignCard.h"
#include "screens/hud/BattleBar.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

BattleBar* Bar() {
  auto* screen = FindScreen<BattleBarViewModel>();
  return screen ? &screen->GetBattleBar() : nullptr;
}

}  // namespace

AbilityAssignCardPack* AbilityAssignCardPack::Create(const std::vector<AbilityFirstSeen>& abilityFirstSeenList,
                                                     RectTransform* fromRect, bool scaleInEffect,
                                                     float delayBeforeAssign, std::function<void()> onComplete) {
  auto* ui = Service<UIService>::Get();
  Transform* root = ui && ui->CanvasRectTransform() ? &ui->CanvasRectTransform()->transform() : nullptr;
  // Without a UI canvas the pack lives under its origin; with neither, onComplete runs at once so
  // that the caller is not left waiting.
  if (!root && fromRect) root = &fromRect->transform();
  if (!root) {
    if (onComplete) onComplete();
    return nullptr;
  }
  auto* rt = UiKit::Rect(*root, "AbilityAssignCardPack", {0.5f, 0.5f}, {0, 0}, {220, 280});
  auto* pack = rt->gameObject().AddComponent<AbilityAssignCardPack>();
  pack->Init(abilityFirstSeenList, fromRect, scaleInEffect, delayBeforeAssign, std::move(onComplete));
  return pack;
}

void AbilityAssignCardPack::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<RectTransform>();
  auto* icon = UiKit::Panel(transform(), "PackIcon", {0.5f, 0.5f}, {0, 0}, {200, 260}, Color{0.35f, 0.25f, 0.55f, 1});
  icon->raycastTarget = false;
  _abilityIconCanvasGroup = UiKit::Group(icon->gameObject());
  _abilityCountText = UiKit::Label(icon->transform(), "", 48, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _abilityAssignCardParent = UiKit::Fill(transform(), "Cards");
}

void AbilityAssignCardPack::Init(const std::vector<AbilityFirstSeen>& abilityFirstSeenList, RectTransform* fromRect,
                                 bool scaleInEffect, float delayBeforeAssign, std::function<void()> onComplete) {
  // Walks a copy, as destroying a child can change the list being read.
  for (Transform* child : std::vector<Transform*>(_abilityAssignCardParent->transform().children()))
    Destroy(&child->gameObject());
  _activeAbilityAssignCards.clear();
  _abilityIconCanvasGroup->gameObject().SetActive(true);
  _abilityIconCanvasGroup->alpha = 0;
  UiKit::Fade(*_abilityIconCanvasGroup, 1, 0.25f);
  _abilityCountText->text = fmt::format("x{0}", abilityFirstSeenList.size());
  // Opened where the reward came from, then kept there under the UI root, so the screen that
  // gave it may close meanwhile.
  if (fromRect) {
    Transform* root = transform().parent();
    // The first move keeps local values, so {0, 0} centres the pack on the origin; the second
    // keeps the place on screen while the parent changes back.
    transform().SetParent(&fromRect->transform(), false);
    _rectTransform->anchoredPosition = {0, 0};
    if (root) transform().SetParent(root, true);
  }
  // The routine runs on the UI service, which outlives the pack's parents.
  Routine assign = AssignRoutine(abilityFirstSeenList, scaleInEffect, delayBeforeAssign, std::move(onComplete));
  if (auto* ui = Service<UIService>::Get())
    ui->StartRoutine(std::move(assign));
  else
    StartRoutine(std::move(assign));
}

// List and callback are taken by value: the routine goes on after Init has returned and the
// caller's list is gone.
Routine AbilityAssignCardPack::AssignRoutine(std::vector<AbilityFirstSeen> abilities, bool scaleInEffect,
                                             float delayBeforeAssign, std::function<void()> onComplete) {
  Ref<AbilityAssignCardPack> self(this);
  co_await NextFrame();
  if (!self) co_return;
  for (const auto& [ability, firstSeen] : abilities) {
    if (!ability) continue;
    auto* rt =
        UiKit::Rect(_abilityAssignCardParent->transform(), "AbilityAssignCard", {0.5f, 0.5f}, {0, 0}, {180, 240});
    // Each new card goes behind the earlier ones, so the first ends up on top. The sorting order
    // in flight, 99 minus the index, keeps it that way.
    rt->transform().SetAsFirstSibling();
    auto* card = rt->gameObject().AddComponent<AbilityAssignCard>();
    card->Init(*ability, firstSeen);
    _activeAbilityAssignCards.emplace_back(card);
  }
  if (scaleInEffect) {
    // The scale is read before it is zeroed, because moving between parents in Init may have
    // changed it from 1.
    const Vector3 scale = transform().localScale();
    transform().SetLocalScale(Vector3::zero);
    Tween grow = Tween::Scale(transform(), scale, 0.5f);
    co_await grow;
    if (!self) co_return;
  }
  if (delayBeforeAssign > 0) co_await WaitForSeconds(delayBeforeAssign);
  if (!self) co_return;
  // The cards fan out.
  for (std::size_t i = 0; i < _activeAbilityAssignCards.size(); ++i)
    if (auto& card = _activeAbilityAssignCards[i])
      Tween::LocalRotate(card->transform(), {0, 0, -10.0f * static_cast<float>(i)},
                         0.25f + 0.1f * static_cast<float>(i))
          .SetEase(Ease::InOutSine);
  // Card 0 stays at 0 degrees, card 1 turns to -10 in 0.35 s, card 2 to -20 in 0.45 s, all inside
  // this wait; from card 3 on (0.55 s) the turn overlaps the next step.
  co_await WaitForSeconds(0.5f);
  if (!self) co_return;
  BattleBar* bar = Bar();
  if (bar) {
    bar->Show(false);
    bar->MakeAbilityButtonsInteractive(false);
  }
  co_await WaitForSeconds(0.5f);
  if (!self) co_return;
  UiKit::Fade(*_abilityIconCanvasGroup, 0, 0.5f);
  // Shared, since the callbacks held by the cards' routines may run after this routine has ended.
  auto arrived = std::make_shared<int>(0);
  int sent = 0;
  for (std::size_t i = 0; i < _activeAbilityAssignCards.size(); ++i) {
    auto& card = _activeAbilityAssignCards[i];
    if (!card) {
      ++*arrived;
      continue;
    }
    AbilityButton* button = bar ? bar->GetAbilityButtonFromBattleBar(abilities[i].first.get()) : nullptr;
    if (!button) {
      // Nowhere to fly: the card is done at once rather than keep the pack waiting for ever.
      ++*arrived;
      continue;
    }
    // Only cards that really leave raise sent, so the delays run 0, 1, 2 gaps with no hole for a
    // skipped card, while i keeps the stacking order.
    card->TravelToDestination(
        *button, cTravelSeconds, [arrived] { ++*arrived; }, cSendGapSeconds * static_cast<float>(sent++),
        static_cast<int>(i));
  }
  const int total = static_cast<int>(_activeAbilityAssignCards.size());
  while (*arrived < total) {
    co_await NextFrame();
    if (!self) co_return;
  }
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySkillUpgrade();
  for (auto& card : _activeAbilityAssignCards)
    if (card) Destroy(&card->gameObject());
  _activeAbilityAssignCards.clear();
  Tween shrink = Tween::Scale(transform(), 0.0f, 0.25f);
  co_await shrink;
  // Runs even if the pack was destroyed during the shrink; nothing before the last line touches
  // the pack after that wait.
  if (onComplete) onComplete();
  // Looked up again, because the bar's screen may have gone since the cards were sent.
  if (BattleBar* after = Bar()) after->Hide();
  if (self) Destroy(&gameObject());
}

// Unregisters here too, so the service keeps no pointer to a component deleted without OnDestroy
// having been called.
AbilityCardPackPresentation::~AbilityCardPackPresentation() { OnDestroy(); }

void AbilityCardPackPresentation::Awake() { Service<AbilityCardPacks>::Register(this, true); }

void AbilityCardPackPresentation::OnDestroy() { Service<AbilityCardPacks>::Unregister(this); }

// Finds the ability by the resource's UniqueID, then fills the list with copies of one entry:
// count 3 shows x3 and three cards. The count must be 0 or more, as the cast would turn a negative
// one into a huge size.
void AbilityCardPackPresentation::ShowAbilityCards(const ResourceConfig& ability, int count, RectTransform* origin) {
  auto* finder = ConfigFinder::Instance();
  auto* abilities = finder ? finder->AllAbilitiesConfig() : nullptr;
  auto config = abilities ? abilities->GetAbilityConfigFromID(ability.UniqueID) : nullptr;
  if (!config) {
    Log::Error("[AbilityAssignCardPack] No ability '" + ability.UniqueID + "' to show cards of");
    return;
  }
  // Already granted, so none of them is new any more.
  std::vector<AbilityAssignCardPack::AbilityFirstSeen> cards(static_cast<std::size_t>(count), {config, false});
  AbilityAssignCardPack::Create(cards, origin, true, 0, nullptr);
}

}  // namespace Quenzo

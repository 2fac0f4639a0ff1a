/*
 * Builds the loadout strip once and then switches its parts on and off as the player's progress
 * and equipment change. AddTo attaches the component and builds three card tiles, all hidden, and
 * two booster offers. It does not fill them: RefreshLoadout has to be called for that.
 * RefreshLoadout reads the level, the card config and the equipped cards, and ends with one of the
 * two offers active and refreshed.
 */
#include "screens/itemselection/PlayerLoadoutDisplay.h"

#include "combat/CardData.h"
#include "config/AllCardsConfig.h"
#include "config/ConfigFinder.h"
#include "economy/CardService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/cards/CardUILoadout.h"
#include "screens/cards/PlayerLoadoutBoosterBall.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr float cLoadoutCardScale = 0.36f;
constexpr float cLoadoutCardsY = 250;
// Distance between the centres of neighbouring cards: the three stand at x -130, 0 and 130.
constexpr float cLoadoutCardGap = 130;
}  // namespace

PlayerLoadoutDisplay* PlayerLoadoutDisplay::AddTo(GameObject& container) {
  auto* display = container.AddComponent<PlayerLoadoutDisplay>();
  display->Build();
  return display;
}

void PlayerLoadoutDisplay::Build() {
  Transform& root = transform();
  auto card = [&](const char* name, float x) {
    auto* tile = CardUI::Create<CardUILoadout>(root, name);
    auto* rt = tile->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->anchoredPosition = {x, cLoadoutCardsY};
    UiKit::SetScale(tile->transform(), cLoadoutCardScale);
    tile->gameObject().SetActive(false);
    return tile;
  };
  _armourPlayerLoadoutUI = card("LoadoutArmourCard", -cLoadoutCardGap);
  _ballPlayerLoadoutUI = card("LoadoutBallCard", 0);
  _skillPlayerLoudoutUI = card("LoadoutSkillCard", cLoadoutCardGap);
  // The small offer stands left of Play; the large one takes the cards' place.
  _ballBooosterUI = PlayerLoadoutBoosterBall::Create(root, "BallBooster", {0, 0.5f}, {70, 0}, {140, 200});
  _ballBooosterLargeUI =
      PlayerLoadoutBoosterBall::Create(root, "BallBoosterLarge", {0.5f, 0.5f}, {0, cLoadoutCardsY}, {220, 200});
}

void PlayerLoadoutDisplay::RefreshLoadout() {
  // Hiding all three first means that neither an empty slot nor the large offer needs any clean-up
  // below, and a card from an earlier refresh cannot linger.
  for (CardUILoadout* tile : {_armourPlayerLoadoutUI.Get(), _ballPlayerLoadoutUI.Get(), _skillPlayerLoudoutUI.Get()})
    if (tile) tile->gameObject().SetActive(false);
  auto* finder = ConfigFinder::Instance();
  const AllCardsConfig* cards = finder ? finder->AllCardsConfig() : nullptr;
  auto* quests = CurrentQuestProgression();
  const int overall = quests ? quests->CurrentOverallLevelNewMetaAB() : 0;
  PlayerLoadoutBoosterBall* shown = nullptr;
  // The comparison is strict: with an unlock level of 5, level 4 gets the large offer and level 5
  // the cards. Missing quest progress counts as level 0, while a missing card config leads to the
  // cards branch.
  if (cards && overall < cards->ArmoryUnlockAtLevel()) {
    _ballBooosterUI->gameObject().SetActive(false);
    _ballBooosterLargeUI->gameObject().SetActive(true);
    shown = _ballBooosterLargeUI.Get();
  } else {
    if (const auto* service = Service<CardService>::Get()) {
      const EquippedCardData& equipped = service->EquippedCardData();
      // An empty slot leaves its tile hidden; a filled one is activated before Init.
      auto show = [](CardUILoadout* tile, const std::shared_ptr<CardData>& data) {
        if (!tile || !data) return;
        tile->gameObject().SetActive(true);
        tile->Init(data, false);
      };
      show(_armourPlayerLoadoutUI.Get(), equipped.EquippedArmourCardData);
      show(_ballPlayerLoadoutUI.Get(), equipped.EquippedBallCardData);
      show(_skillPlayerLoudoutUI.Get(), equipped.EquippedSkillCardData);
    }
    _ballBooosterLargeUI->gameObject().SetActive(false);
    _ballBooosterUI->gameObject().SetActive(true);
    shown = _ballBooosterUI.Get();
  }
  shown->RefreshOffer();
}

}  // namespace Quenzo

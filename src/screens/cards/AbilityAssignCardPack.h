#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "economy/AbilityCardPacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class AbilityConfig;
class AbilityAssignCard;
class BattleBar;
class ResourceConfig;

// Granted abilities shown as a small pack of cards: it opens where the reward came from,
// fans its cards out and flies each onto its ability's battle-bar button, whose count goes up
// as the card lands. A card whose ability has no button counts as arrived at once, so the
// pack always completes.
class AbilityAssignCardPack : public engine::Component {
 public:
  using AbilityFirstSeen = std::pair<std::shared_ptr<AbilityConfig>, bool>;
  static constexpr float cTravelSeconds = 0.75f;
  static constexpr float cSendGapSeconds = 0.1f;

  // A pack under the UI root for the abilities of one grant, in grant order; the first time
  // an ability is seen (not owned before, not earlier in the list) its card says "new".
  static AbilityAssignCardPack* Create(const std::vector<AbilityFirstSeen>& abilityFirstSeenList,
                                       engine::RectTransform* fromRect, bool scaleInEffect, float delayBeforeAssign,
                                       std::function<void()> onComplete);

  void Awake() override;
  void Init(const std::vector<AbilityFirstSeen>& abilityFirstSeenList, engine::RectTransform* fromRect,
            bool scaleInEffect, float delayBeforeAssign, std::function<void()> onComplete);

  const std::string& CountText() const { return _abilityCountText->text; }
  const std::vector<engine::Ref<AbilityAssignCard>>& Cards() const { return _activeAbilityAssignCards; }

 private:
  engine::Routine AssignRoutine(std::vector<AbilityFirstSeen> abilities, bool scaleInEffect, float delayBeforeAssign,
                                std::function<void()> onComplete);

  engine::Ref<engine::CanvasGroup> _abilityIconCanvasGroup;
  engine::Ref<engine::Text> _abilityCountText;
  engine::Ref<engine::RectTransform> _abilityAssignCardParent, _rectTransform;
  std::vector<engine::Ref<AbilityAssignCard>> _activeAbilityAssignCards;
};

// Shows the store's ability grants as packs of cards. Registered while it lives.
class AbilityCardPackPresentation : public engine::Component, public AbilityCardPacks {
 public:
  ~AbilityCardPackPresentation() override;
  void Awake() override;
  void OnDestroy() override;
  void ShowAbilityCards(const ResourceConfig& ability, int count, engine::RectTransform* origin) override;
};

}  // namespace Quenzo

/*
 * Declares a card that shows one ability and can be sent to its battle-bar button. The order of
 * use is Awake, Init, then TravelToDestination; the widgets are built in code and held as Refs.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class AbilityButton;
class AbilityConfig;

// A card showing one ability; a granted one flies onto its battle-bar button.
class AbilityAssignCard : public engine::Component {
 public:
  // Height of the arc's peak above the straight path, reached halfway through the flight.
  static constexpr float cJumpPower = 400;

  void Awake() override;
  void Init(const AbilityConfig& ability, bool firstSeenAbility);
  // Flies onto the button after `delay` seconds; on landing the button counts one more use.
  void TravelToDestination(AbilityButton& destinationAbilityButton, float travelTime, std::function<void()> onComplete,
                           float delay, int orderInLayer);

  // These readers follow the widget Refs without a check, so they need Awake to have run.
  const std::string& AbilityName() const { return _abilityName->text; }
  const std::string& SpriteName() const { return _abilityCardSprite->spriteName; }
  bool NewFrameShowing() const { return _newAbilityFrameCanvasGroup->gameObject().activeSelf(); }
  float NewFrameAlpha() const { return _newAbilityFrameCanvasGroup->alpha; }
  int SortingOrder() const { return _canvas->sortingOrder; }

 private:
  // Takes a Ref because the button may be destroyed during the delay.
  engine::Routine TravelRoutine(engine::Ref<AbilityButton> destination, float travelTime,
                                std::function<void()> onComplete, float delay, int orderInLayer);
  engine::Ref<engine::Image> _abilityCardImage, _abilityCardSprite;
  engine::Ref<engine::Text> _abilityName;
  engine::Ref<engine::CanvasGroup> _newAbilityFrameCanvasGroup;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Canvas> _canvas;
};

}  // namespace Quenzo

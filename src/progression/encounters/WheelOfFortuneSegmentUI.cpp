/*
 * Draws one wheel segment from its prize: label, tier colour and, for the best tier, a shine. Init
 * may be called again whenever the wheel is refilled, and PlayVFX and Flash run short timed
 * effects on top of it. Parts that are not wired up are skipped.
 */
#include "progression/encounters/WheelOfFortuneSegmentUI.h"

#include <string>

#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "level/objects/BrickModelParts.h"

namespace Quenzo {

namespace {
engine::Color TierColour(RewardTier tier) {
  switch (tier) {
    case RewardTier::Best:
      return {1.0f, 0.78f, 0.15f, 1};
    case RewardTier::Great:
      return {0.62f, 0.3f, 0.85f, 1};
    case RewardTier::Mid:
      return {0.25f, 0.55f, 0.9f, 1};
    case RewardTier::Bad:
      break;
  }
  return {0.55f, 0.55f, 0.58f, 1};
}
}  // namespace

void WheelOfFortuneSegmentUI::Init(const WheelRewardEntry& reward) {
  // Switched off first and back on only for Best, so a segment that loses its Best prize in a
  // refill also loses the shine.
  if (engine::GameObject* shine = _bestTierShineAnimated.Get()) shine->SetActive(false);
  _rewardData = reward;
  const auto& item = reward.ResourceQuantityData;
  if (engine::TextMesh* text = _quantityText.Get()) {
    const std::string title = item && item->ResourceConfig ? item->ResourceConfig->ResourceTitle : std::string("-");
    // A quantity of 3 reads as the title followed by "x3"; a segment without an item shows just a
    // dash.
    text->text = item ? title + " x" + std::to_string(item->Quantity) : title;
  }
  if (engine::GameObject* flash = _flashImage.Get()) flash->SetActive(false);
  if (engine::GameObject* background = _background.Get()) BrickModelParts::Paint(*background, TierColour(reward.Tier));
  if (reward.Tier == RewardTier::Best)
    if (engine::GameObject* shine = _bestTierShineAnimated.Get()) shine->SetActive(true);
}

void WheelOfFortuneSegmentUI::PlayVFX() {
  if (_vfx) StartRoutine(VfxRoutine());
}

void WheelOfFortuneSegmentUI::Flash() {
  if (_flashImage) StartRoutine(FlashRoutine());
}

engine::Routine WheelOfFortuneSegmentUI::FlashRoutine() {
  if (engine::GameObject* flash = _flashImage.Get()) flash->SetActive(true);
  co_await engine::WaitForSeconds(0.55f);
  // The part is looked up again because it may have gone during the wait.
  if (engine::GameObject* flash = _flashImage.Get()) flash->SetActive(false);
}

engine::Routine WheelOfFortuneSegmentUI::VfxRoutine() {
  if (engine::GameObject* vfx = _vfx.Get()) vfx->SetActive(true);
  co_await engine::WaitForSeconds(0.5f);
  if (engine::GameObject* vfx = _vfx.Get()) vfx->SetActive(false);
}

}  // namespace Quenzo

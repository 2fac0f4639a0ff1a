/*
 * Runs a visit to the skill trader: the character is walked up, a delayed routine opens the
 * screen, and ending the encounter commits, brings the HUD back and walks the character off. The
 * choice count and the claim and unlock flags sit in the record component on the same object,
 * which the queries read afresh. Without a record they give fixed answers, such as no choices
 * left.
 */
#include "progression/encounters/SkillUpgradeTraderEncounter.h"

#include <algorithm>

#include "analytics/AnalyticsService.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "progression/encounters/EncounterScreens.h"
#include "progression/encounters/MarketOwner.h"

namespace Quenzo {

SkillUpgradeTrader* SkillUpgradeTraderEncounter::Record() const { return GetComponent<SkillUpgradeTrader>(); }

int SkillUpgradeTraderEncounter::DefaultChoiceCount() {
  const GameConfig* game = ConfigFinder::Game();
  return game ? game->DefaultSkillUpgradeTraderChoiceCount() : 2;
}

float SkillUpgradeTraderEncounter::MarketTraderResourceTradeValuePercentage() const {
  return Record() ? Record()->GetData().ResourceTradeValuePercentage : 0.5f;
}

int SkillUpgradeTraderEncounter::UpgradeChoicesRemaining() const {
  return Record() ? Record()->GetData().UpgradesRemaining : 0;
}

bool SkillUpgradeTraderEncounter::RVClaimed() const { return Record() && Record()->GetData().RVClaimed; }

bool SkillUpgradeTraderEncounter::TraderUnlocked() const { return Record() && Record()->GetData().TraderUnlocked; }

void SkillUpgradeTraderEncounter::Start() {
  Encounter::Start();
  Init();
}

void SkillUpgradeTraderEncounter::Init() {
  if (_initialised) return;
  _initialised = true;
  if (SkillUpgradeTrader* record = Record(); record && !record->GetData().TraderUnlocked)
    record->_data.UpgradesRemaining = DefaultChoiceCount();
}

// The count stops at zero: 2 goes to 1, then 0, and a further call leaves it at 0.
void SkillUpgradeTraderEncounter::UsedUpgradeChoice() {
  if (SkillUpgradeTrader* record = Record())
    record->_data.UpgradesRemaining = std::max(0, record->_data.UpgradesRemaining - 1);
}

// The amount is added to what is left, so 1 choice remaining and 2 more give 3.
void SkillUpgradeTraderEncounter::AddMoreUpgradeChoicesFromRewardedVideo(int amount) {
  if (SkillUpgradeTrader* record = Record()) {
    record->_data.RVClaimed = true;
    record->_data.UpgradesRemaining += amount;
  }
}

void SkillUpgradeTraderEncounter::SetCameraConfigVolumeActiveState(bool active) {
  SetPartActive(_cameraConfigVolume, active);
}

void SkillUpgradeTraderEncounter::BeginEncounter() {
  // Covers a visit that begins before Start has run; otherwise the flag in Init makes this a
  // no-op.
  Init();
  if (_walkedIn) return;
  _walkedIn = true;
  if (MarketOwner* owner = _marketOwner.Get()) owner->PlayWaveClip();
  HideInGameHud();
  engine::Ref<SkillUpgradeTraderEncounter> self(this);
  // The trader itself is faced, not its figure.
  WalkCharacterTo(_activationAreaTransform.Get(), transform().position(), [self] {
    if (self) self->StartRoutine(self->TransactionRoutine());
  });
  AnalyticsService::TrackVisitedSkillUpgradeTrader();
}

engine::Routine SkillUpgradeTraderEncounter::TransactionRoutine() {
  co_await engine::WaitForSeconds(cScreenDelay);
  // From here on the saved count is the one that matters: Init sees the flag on a resumed level
  // and does not hand out fresh choices.
  if (SkillUpgradeTrader* record = Record()) record->_data.TraderUnlocked = true;
  auto* screens = Service<EncounterScreens>::Get();
  if (!screens || !screens->ShowSkillUpgradeTrader(*this)) {
    engine::Log::Error("[SkillUpgradeTrader] No skill trader screen to show; the encounter ends");
    EndEncounter();
  }
}

void SkillUpgradeTraderEncounter::EndEncounter() {
  Encounter::EndEncounter();
  SetPartActive(_cameraConfigVolume, true);
  Commit();
  engine::Log::Info("[SkillUpgradeTrader] EndedTraderTransaction()");
  ShowInGameHud();
  // The character is walked away only if this encounter walked it up, and clearing the flag first
  // keeps a repeated end from doing so twice.
  if (_walkedIn) {
    _walkedIn = false;
    WalkCharacterAway();
  }
}

}  // namespace Quenzo

/*
 * Runs a single trade of an item for health. BeginEncounter walks the character over, and arrival
 * starts TransactionRoutine, which draws the share, makes sure there is a reward and opens the
 * offer screen. The screen answers through AcceptedTradeOffer or DeclinedTradeOffer, and both end
 * in TradeCompleted, which marks the record, ends the encounter and starts the flight. The reward
 * and the TradeComplete flag live in the record, while _share and _inEncounter belong to this
 * object.
 */
#include "progression/encounters/DevilTraderOfferEncounter.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/RewardGrants.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/placed/DevilTraderOffer.h"
#include "progression/encounters/DevilTradeOfferConfig.h"
#include "progression/encounters/EncounterScreens.h"
#include "progression/encounters/TraderOfferMarketOwner.h"
#include "progression/encounters/WheelOfFortuneConfig.h"

namespace Quenzo {

namespace {
const DevilTradeOfferConfig* Config() {
  auto* root = ConfigFinder::Instance();
  return root ? root->DevilTradeOfferConfig() : nullptr;
}

std::string IdOf(const ResourceQuantityData* item) {
  return item && item->ResourceConfig ? item->ResourceConfig->UniqueID : std::string();
}
}  // namespace

DevilTraderOffer* DevilTraderOfferEncounter::Record() const { return GetComponent<DevilTraderOffer>(); }

bool DevilTraderOfferEncounter::TradeComplete() const { return Record() && Record()->GetData().TradeComplete; }

// Points into the record's own optional and is null without a record or a reward. Code that runs
// later should hold a copy, as AcceptedTradeOffer does.
const ResourceQuantityData* DevilTraderOfferEncounter::RewardData() const {
  const DevilTraderOffer* record = Record();
  return record && record->GetData().Reward ? &*record->GetData().Reward : nullptr;
}

void DevilTraderOfferEncounter::Start() {
  Encounter::Start();
  Init();
}

void DevilTraderOfferEncounter::Init() {
  if (_initialised) return;
  _initialised = true;
  // A finished trade stops here, before an item is drawn or a camera volume is touched.
  if (TradeComplete()) {
    gameObject().SetActive(false);
    return;
  }
  // An offer the level did not fill takes its item now, so the saved level keeps it.
  if (DevilTraderOffer* record = Record(); record && !record->GetData().Reward)
    if (const DevilTradeOfferConfig* config = Config())
      if (auto item = config->GetItemForOffer(WheelPrizeRules::FromGame())) record->_data.Reward = *item;
  SetPartActive(_offerCameraConfigVolume, false);
  SetPartActive(_cameraConfigVolume, true);
}

void DevilTraderOfferEncounter::SetCameraConfigVolumeActiveState(bool active) {
  SetPartActive(_cameraConfigVolume, active);
}

void DevilTraderOfferEncounter::BeginEncounter() {
  Init();
  // _inEncounter stays set from here until EndEncounter, so further calls during the walk or the
  // open offer do nothing.
  if (TradeComplete() || _inEncounter) return;
  _inEncounter = true;
  if (TraderOfferMarketOwner* owner = _marketOwner.Get()) owner->PlayWaveClip();
  HideInGameHud();
  AnalyticsService::TrackViewedTradeOfferDevil();
  engine::Ref<DevilTraderOfferEncounter> self(this);
  const engine::Vector3 face = _marketOwner ? _marketOwner->transform().position() : transform().position();
  WalkCharacterTo(_activationAreaTransform.Get(), face, [self] {
    if (self) self->StartRoutine(self->TransactionRoutine());
  });
}

engine::Routine DevilTraderOfferEncounter::TransactionRoutine() {
  const DevilTradeOfferConfig* config = Config();
  // Drawn anew for each transaction and kept in the field, because DeclinedTradeOffer reports it
  // later. Without a config the share is 0.25.
  _share = config ? config->DrawHealthForfeitPercentage() : 0.25f;
  DevilTraderOffer* record = Record();
  // Second chance for a reward that Init could not fill, for example because the config was not
  // there yet.
  if (record && !record->GetData().Reward) {
    engine::Log::Error("Trade resource data seems to be null, getting random item");
    if (config)
      if (auto item = config->GetItemForOffer(WheelPrizeRules::FromGame())) record->_data.Reward = *item;
  }
  if (!RewardData()) {
    engine::Log::Error("[FIX] No resource item to offer player, this should not happen");
    // Nothing to offer still ends the encounter: the character goes on and the HUD is back.
    EndEncounter();
    gameObject().SetActive(false);
    co_return;
  }
  co_await engine::WaitForSeconds(1);
  if (TraderOfferMarketOwner* owner = _marketOwner.Get()) {
    owner->PlayOfferClip();
    owner->transform().SetLocalRotation(engine::Quaternion::Euler(0, -230, 0));
  }
  // The offer volume goes on before the general one goes off, so one of the two is active
  // throughout the switch.
  SetPartActive(_offerCameraConfigVolume, true);
  SetPartActive(_cameraConfigVolume, false);
  auto* screens = Service<EncounterScreens>::Get();
  if (!screens || !screens->ShowDevilTradeOffer(*RewardData(), _share, *this)) {
    engine::Log::Error("[DevilTraderOffer] No offer screen to show; the offer is declined");
    // Declining marks the trade complete, so without a screen the offer is used up and does not
    // come back on a later visit.
    DeclinedTradeOffer();
  }
}

void DevilTraderOfferEncounter::AcceptedTradeOffer(float healthForfeitPercentage) {
  const ResourceQuantityData* offered = RewardData();
  if (!offered || TradeComplete()) return;
  // Copied because the finishing step below may run after this method has returned, when the
  // record's reward can no longer be counted on.
  const ResourceQuantityData item = *offered;
  // The quest loot is told once per unit, so a quantity of 3 makes three calls, and this happens
  // before the award screen is shown.
  if (auto* loot = Service<QuestLoot>::Get(); loot && loot->IsInQuest() && item.ResourceConfig)
    for (int i = 0; i < item.Quantity; ++i) loot->AddResourceItemAwardedFromQuest(*item.ResourceConfig);
  engine::Ref<DevilTraderOfferEncounter> self(this);
  // The item is granted first, then the health is taken, and the trade is closed last. The maximum
  // is therefore read after the grant, and the damage lands before TradeCompleted commits.
  auto finished = [self, item, healthForfeitPercentage] {
    if (!self) return;
    if (auto* grants = Service<RewardGrants>::Get()) grants->ProcessItem(item, false);
    if (Character* character = self->PlayerCharacter()) {
      const CharacterProperties* properties = character->CharacterProperties();
      const float maxHealth =
          properties ? static_cast<float>(properties->CharacterMaxHealth()) : character->MaxHealth();
      // With a share of 0.3, a maximum of 400 and 80 health left, 120 is asked but 79 is taken.
      const float damage =
          DevilTradeOfferConfig::HealthForfeit(healthForfeitPercentage, maxHealth, character->PlayerHealth());
      if (damage > 0) character->AddDamage(damage, DamageType::Standard, std::nullopt, false);
    }
    self->TradeCompleted();
    AnalyticsService::TrackAcceptedDevilTradeOffer(IdOf(&item), static_cast<float>(healthForfeitPercentage));
  };
  // The award screen gets the finishing step as its callback; without a screen it runs at once, so
  // the trade still completes.
  if (auto* screens = Service<EncounterScreens>::Get())
    screens->AwardItem(item, nullptr, finished);
  else
    finished();
}

void DevilTraderOfferEncounter::DeclinedTradeOffer() {
  if (TradeComplete()) return;
  const std::string item = IdOf(RewardData());
  TradeCompleted();
  AnalyticsService::TrackDeclinedDevilTradeOffer(item, static_cast<float>(_share));
}

// The flag comes first because EndEncounter reads it to switch off the activation spot and then
// commits. It also turns away later answers from the screen and later calls to BeginEncounter.
void DevilTraderOfferEncounter::TradeCompleted() {
  if (DevilTraderOffer* record = Record()) record->_data.TradeComplete = true;
  EndEncounter();
  if (TraderOfferMarketOwner* owner = _marketOwner.Get()) owner->PlayIdleClip();
  StartRoutine(FlyAwayRoutine());
}

engine::Routine DevilTraderOfferEncounter::FlyAwayRoutine() {
  engine::Transform* devil = _tradeOfferDevilTransform ? _tradeOfferDevilTransform.Get() : nullptr;
  if (devil) {
    const engine::Vector3 from = devil->position();
    float t = 0;
    while (t < 3.0f) {
      co_await engine::NextFrame();
      t += engine::Time::deltaTime();
      // The devil may have been destroyed during the wait, so the reference is tested again before
      // the raw pointer is used.
      if (!_tradeOfferDevilTransform) break;
      // Two full turns over 3 seconds, ending at 720 degrees, which is the same facing as 0.
      devil->SetLocalRotation(engine::Quaternion::Euler(0, 720.0f * std::min(t / 3.0f, 1.0f), 0));
      // The climb follows the spin's first half, pulling back before it leaves.
      const float climb = std::clamp(t / 1.5f, 0.0f, 1.0f);
      // Below 0 until climb is about 0.63. From height 2, 0.75 seconds in, climb is 0.5 and the
      // height is about 2 - 18 * 0.088 = 0.4. At 1.5 seconds the devil is at height 20 and stays
      // there for the second turn.
      const float eased = climb * climb * (2.70158f * climb - 1.70158f);
      devil->SetPosition({from.x, from.y + (cFlyHeight - from.y) * eased, from.z});
    }
  }
  gameObject().SetActive(false);
}

// Also used when there was nothing to offer. TradeComplete is then still false, so the activation
// spot is left on.
void DevilTraderOfferEncounter::EndEncounter() {
  Encounter::EndEncounter();
  _inEncounter = false;
  SetPartActive(_offerCameraConfigVolume, false);
  SetPartActive(_cameraConfigVolume, false);
  ShowInGameHud();
  if (engine::Transform* spot = _activationAreaTransform.Get(); spot && TradeComplete())
    spot->gameObject().SetActive(false);
  Commit();
}

}  // namespace Quenzo

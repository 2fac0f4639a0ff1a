#include "shell/BattleProgressLink.h"

#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"

namespace Quenzo {

namespace {
QuestProgression* Progression() {
  auto* service = Service<ProgressionService>::Get();
  return service ? service->QuestProgression() : nullptr;
}
}  // namespace

BattleProgressLink::~BattleProgressLink() { Service<BattleProgress>::Unregister(this); }

void BattleProgressLink::Awake() { Service<BattleProgress>::Register(this, true); }

void BattleProgressLink::OnDestroy() { Service<BattleProgress>::Unregister(this); }

void BattleProgressLink::QuestBattleComplete(BattleSection& /*section*/) {
  if (auto* progression = Progression()) progression->QuestBattleComplete();
}

void BattleProgressLink::CacheSaveCheckpoint() {
  // The won battle reaches the disk too, so a killed game resumes after it.
  if (auto* service = Service<ProgressionService>::Get(); service && service->QuestProgression()) {
    service->CacheSaveCheckpoint();
    service->SaveToDisk();
  }
}

void BattleProgressLink::AddPointsToCurrentQuestLevelPoints(int points) {
  if (auto* progression = Progression()) progression->AddPointsToCurrentQuestLevelPoints(points);
}

}  // namespace Quenzo

#include "shell/BrickKillTally.h"

#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"

namespace Quenzo {

BrickKillTally::~BrickKillTally() { Service<BrickKillCounters>::Unregister(this); }

void BrickKillTally::Awake() { Service<BrickKillCounters>::Register(this, true); }

void BrickKillTally::OnDestroy() { Service<BrickKillCounters>::Unregister(this); }

void BrickKillTally::AddBricksBrokenFromQuest(int amount) {
  auto* service = Service<ProgressionService>::Get();
  if (auto* quest = service ? service->QuestProgression() : nullptr) quest->AddBricksBrokenFromQuest(amount);
}

}  // namespace Quenzo

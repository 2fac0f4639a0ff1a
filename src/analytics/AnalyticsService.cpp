#include "analytics/AnalyticsService.h"

#include "foundation/Service.h"

namespace Quenzo {

AnalyticsService::~AnalyticsService() { OnDestroy(); }

void AnalyticsService::Awake() { Service<AnalyticsService>::Register(this); }

void AnalyticsService::OnDestroy() { Service<AnalyticsService>::Unregister(this); }

void AnalyticsService::Send(const std::string& name, nlohmann::ordered_json properties) {
  if (auto* service = Service<AnalyticsService>::Get()) service->SendEvent(name, std::move(properties));
}

void AnalyticsService::SendEvent(const std::string& name, nlohmann::ordered_json properties) {
  if (_recorded.size() >= cMaxRecordedEvents) _recorded.erase(_recorded.begin());
  _recorded.push_back({name, std::move(properties)});
}

std::vector<AnalyticsEvent> AnalyticsService::EventsNamed(const std::string& name) const {
  std::vector<AnalyticsEvent> found;
  for (const auto& event : _recorded)
    if (event.name == name) found.push_back(event);
  return found;
}

void AnalyticsService::TrackBattleBegin() { Send("Battle Begin"); }

void AnalyticsService::TrackBattleTurnStart() { Send("Battle Turn Start"); }

void AnalyticsService::TrackBattleTurnEnd() { Send("Battle Turn End"); }

void AnalyticsService::TrackBattleComplete() { Send("Battle Complete"); }

void AnalyticsService::TrackMaxAllowedTimeForTurnExceeded() { Send("TrackMaxAllowedTimeForTurnExceeded"); }

void AnalyticsService::TrackPlayerTookDamage(int damageType, float damage) {
  static constexpr const char* cTypes[] = {"None", "Brick", "Enemy"};
  const char* type = damageType >= 0 && damageType <= 2 ? cTypes[damageType] : "None";
  Send("Took Damage", {{"Damage Type", type}, {"Damage", damage}});
}

void AnalyticsService::TrackPlayerDied() { Send("Player Died"); }

}  // namespace Quenzo

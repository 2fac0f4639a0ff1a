#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "foundation/Service.h"

namespace Quenzo {
namespace {

AnalyticsService* MakeService() { return engine::GameObject::Create("Analytics")->AddComponent<AnalyticsService>(); }

TEST(AnalyticsService, RecordsEventsSentThroughTheRegisteredServiceInOrder) {
  engine::Harness harness;
  auto* service = MakeService();
  AnalyticsService::Send("Battle Begin", {{"Quest ID", "q1"}});
  AnalyticsService::Send("Battle Turn Start");
  ASSERT_EQ(service->RecordedEvents().size(), 2u);
  EXPECT_EQ(service->RecordedEvents()[0].name, "Battle Begin");
  EXPECT_EQ(service->RecordedEvents()[0].properties.dump(), R"({"Quest ID":"q1"})");
  EXPECT_EQ(service->EventsNamed("Battle Turn Start").size(), 1u);
}

TEST(AnalyticsService, SendingWithoutAServiceDoesNothingAndALeftServiceIsNotReached) {
  engine::Harness harness;
  AnalyticsService::Send("Lost");  // no service: must not crash
  auto* service = MakeService();
  EXPECT_EQ(Service<AnalyticsService>::Get(), service);
  engine::Destroy(&service->gameObject());
  harness.Step();
  EXPECT_EQ(Service<AnalyticsService>::Get(), nullptr);
}

TEST(AnalyticsService, TheRecordDropsItsOldestEventsPastItsBound) {
  engine::Harness harness;
  auto* service = MakeService();
  for (std::size_t i = 0; i < AnalyticsService::cMaxRecordedEvents + 3; ++i) service->SendEvent("e", {{"i", i}});
  ASSERT_EQ(service->RecordedEvents().size(), AnalyticsService::cMaxRecordedEvents);
  EXPECT_EQ(service->RecordedEvents().front().properties["i"], 3);
}

}  // namespace
}  // namespace Quenzo

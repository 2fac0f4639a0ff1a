/*
 * Checks how long an Event subscription lives and what a raise does when listeners change during
 * it. A subscription ends with its owner, with its Connection being dropped or disconnected, or
 * with the event itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"

using namespace engine;

namespace {

struct Listener : Component {
  int calls = 0;
};

TEST(EventTest, DestroyedSubscriberIsNoLongerCalled) {
  Harness h;
  Event<int> ev;
  auto* l = GameObject::Create("l")->AddComponent<Listener>();
  ev.Subscribe(*l, [l](int v) { l->calls += v; });
  ev.Invoke(2);
  EXPECT_EQ(l->calls, 2);
  Destroy(&l->gameObject());
  // The object marked above goes at the end of this frame, so the count is read only afterwards.
  h.Step();
  EXPECT_EQ(ev.Count(), 0);
  ev.Invoke(5);  // would touch freed memory if the subscription outlived its owner
}

TEST(EventTest, ConnectionDisconnectsWhenDropped) {
  Event<> ev;
  int n = 0;
  {
    Connection c = ev.Subscribe([&] { ++n; });
    ev.Invoke();
  }
  ev.Invoke();
  EXPECT_EQ(n, 1);
}

TEST(EventTest, UnsubscribeDuringRaiseSkipsTheRemovedListener) {
  Event<> ev;
  std::vector<int> order;
  // Declared before first so that its lambda can capture it, and filled before Invoke() runs that
  // lambda.
  Connection second;
  Connection first = ev.Subscribe([&] {
    order.push_back(1);
    second.Disconnect();
  });
  second = ev.Subscribe([&] { order.push_back(2); });
  Connection third = ev.Subscribe([&] { order.push_back(3); });
  ev.Invoke();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(EventTest, ListenerAddedDuringRaiseWaitsForTheNextRaise) {
  Event<> ev;
  int late = 0;
  std::vector<Connection> keep;
  keep.push_back(ev.Subscribe([&] {
    // The size check adds one listener only: the second raise finds size 2, so late ends at 1.
    if (keep.size() == 1) keep.push_back(ev.Subscribe([&] { ++late; }));
  }));
  ev.Invoke();
  EXPECT_EQ(late, 0);
  ev.Invoke();
  EXPECT_EQ(late, 1);
}

TEST(EventTest, ConnectionOutlivingItsEventIsHarmless) {
  Connection c;
  {
    Event<> ev;
    c = ev.Subscribe([] {});
    EXPECT_TRUE(c.Connected());
  }
  EXPECT_FALSE(c.Connected());
  c.Disconnect();
}

}  // namespace

/*
 * Wakes held polls when one of their channels is published to. A `Listener` registers its waiter
 * under each channel, and `Published` marks and notifies those waiters. One mutex guards the map,
 * the `woken` flags and the stop flag.
 */
#include "ChannelSignals.h"

#include <algorithm>

namespace quenzo_server {

ChannelSignals::Listener::Listener(ChannelSignals& signals, std::vector<std::string> channels)
    : _signals(signals), _channels(std::move(channels)) {
  std::sort(_channels.begin(), _channels.end());
  // One entry per channel, since the destructor erases one for each name.
  _channels.erase(std::unique(_channels.begin(), _channels.end()), _channels.end());
  std::lock_guard guard(_signals._lock);
  for (const auto& channel : _channels) _signals._waiters.emplace(channel, &_waiter);
}

ChannelSignals::Listener::~Listener() {
  std::lock_guard guard(_signals._lock);
  for (const auto& channel : _channels) {
    auto [from, to] = _signals._waiters.equal_range(channel);
    for (auto it = from; it != to; ++it)
      if (it->second == &_waiter) {
        _signals._waiters.erase(it);
        break;
      }
  }
}

bool ChannelSignals::Listener::Wait(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock guard(_signals._lock);
  // A publish before this call has already set `woken`, so the wait returns at once.
  _waiter.wake.wait_until(guard, deadline, [this] { return _waiter.woken || _signals._stopping; });
  const bool woken = _waiter.woken && !_signals._stopping;
  _waiter.woken = false;
  return woken;
}

void ChannelSignals::Published(const std::string& channel) {
  std::lock_guard guard(_lock);
  auto [from, to] = _waiters.equal_range(channel);
  for (auto it = from; it != to; ++it) {
    // Notifying under the lock keeps the waiter alive, as its destructor needs the same lock to
    // unregister.
    it->second->woken = true;
    it->second->wake.notify_one();
  }
}

void ChannelSignals::StopAll() {
  std::lock_guard guard(_lock);
  _stopping = true;
  for (auto& [channel, waiter] : _waiters) waiter->wake.notify_one();
}

}  // namespace quenzo_server

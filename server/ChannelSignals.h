#pragma once
// Held chat polls: a poll with nothing new waits here until a message is committed on one
// of its channels, so it is answered at once instead of at the client's next poll.
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quenzo_server {

class ChannelSignals {
  struct Waiter {
    std::condition_variable wake;
    bool woken = false;
  };

 public:
  // Listens on its channels from its making to its end: a publish in between is never
  // missed, however late the wait begins.
  class Listener {
   public:
    Listener(ChannelSignals& signals, std::vector<std::string> channels);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    // True when a channel was published to since the last wait; false at the deadline or
    // when the service stops. Each signal is taken once.
    bool Wait(std::chrono::steady_clock::time_point deadline);

   private:
    ChannelSignals& _signals;
    std::vector<std::string> _channels;
    Waiter _waiter;
  };

  // After a message on `channel` is committed.
  void Published(const std::string& channel);
  // Ends every wait now and every later one at once, so the service can stop.
  void StopAll();

 private:
  std::mutex _lock;
  std::multimap<std::string, Waiter*> _waiters;
  bool _stopping = false;
};

}  // namespace quenzo_server

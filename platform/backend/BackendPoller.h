#pragma once
// One backend call at a time on a thread of its own, over a connection of its own, so a
// call the service holds open (a poll that waits for news) never stalls a frame. Answers
// wait in a queue until the main loop takes them with Deliver(); the callbacks run there,
// never on the poller's thread.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backend/BackendClient.h"

namespace httplib {
class Client;
}

namespace platform::backend {

class BackendPoller {
 public:
  BackendPoller();
  ~BackendPoller();
  BackendPoller(const BackendPoller&) = delete;
  BackendPoller& operator=(const BackendPoller&) = delete;

  // Sends one read call with the session in hand; `longest` is how long the service may
  // hold it. Offline, `onError` answers at once. Refused (false) while a call is out.
  // Main loop only, as are the other members.
  bool Ask(const std::string& path, const nlohmann::ordered_json& body, std::chrono::milliseconds longest,
           BackendClient::DataCallback onData, BackendClient::ErrorCallback onError);
  // A call is out or its answer is not yet delivered.
  bool Busy() const { return _busy; }
  // Runs the callbacks of an answer that came; nothing when none has.
  void Deliver();
  // Ends the call that is out, at once; its answer is dropped. The poller stays usable.
  void Cancel();
  // Cancel, and the thread ends (joined before this returns) and the connection closes.
  // The next Ask starts them again.
  void Stop();

 private:
  struct Call;
  struct Answer;
  void Run();
  // Forgets the call out and any answer to it (the mutex held).
  void Drop();

  std::thread _thread;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::unique_ptr<Call> _next;
  std::unique_ptr<Answer> _answer;
  // Counts asks, so an answer to a cancelled call is known and dropped.
  unsigned _generation = 0;
  // The generation of the call on the wire, while `_calling`.
  unsigned _callingGeneration = 0;
  bool _stopping = false;
  bool _running = false;
  bool _calling = false;
  std::unique_ptr<httplib::Client> _http;
  std::string _httpUrl;
  // Main loop only: the call out, and who hears its answer.
  bool _busy = false;
  BackendClient::DataCallback _onData;
  BackendClient::ErrorCallback _onError;
};

}  // namespace platform::backend

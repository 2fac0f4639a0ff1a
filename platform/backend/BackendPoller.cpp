/*
 * Runs one backend call at a time on a worker thread and hands the answer back on the main loop.
 * Ask copies what the call needs into `_next` and wakes Run, which makes the exchange with the
 * mutex released and leaves the result in `_answer` for Deliver. A generation number ties an
 * answer to its call, so the result of a cancelled one is discarded.
 */
#include "platform/backend/BackendPoller.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/backend/HttpExchange.h"

namespace platform::backend {

namespace {
// Beyond the longest hold, the time an answer may take to come back.
constexpr std::chrono::seconds cAnswerMargin{5};
// How often a stop asks again for the call on the wire to end.
constexpr std::chrono::milliseconds cStopRetry{10};
}  // namespace

// Holds its own copies of the address and token, so the worker reads nothing of BackendClient's
// state while the main loop may change it.
struct BackendPoller::Call {
  unsigned generation = 0;
  std::string url, token, path, body;
  std::chrono::milliseconds longest{0};
};

// The token travels back with the answer so that Settle can tell whether the session has changed
// since.
struct BackendPoller::Answer {
  std::string token;
  bool answered = false;
  nlohmann::ordered_json data;
  BackendError error;
};

BackendPoller::BackendPoller() = default;

BackendPoller::~BackendPoller() { Stop(); }

bool BackendPoller::Ask(const std::string& path, const nlohmann::ordered_json& body, std::chrono::milliseconds longest,
                        BackendClient::DataCallback onData, BackendClient::ErrorCallback onError) {
  if (_busy) return false;
  // True although nothing was sent: the call has been answered, through `onError`. False means
  // that neither callback will run.
  if (!BackendClient::IsReachable()) {
    if (onError) onError(BackendClient::OfflineError(path));
    return true;
  }
  auto call = std::make_unique<Call>();
  call->url = BackendClient::Url();
  call->token = BackendClient::SessionToken();
  call->path = path;
  call->body = body.dump();
  call->longest = longest;
  std::lock_guard lock(_mutex);
  if (!_running) {
    // Assigning to a std::thread that is still joinable would end the program.
    if (_thread.joinable()) _thread.join();
    _stopping = false;
    _running = true;
    _thread = std::thread(&BackendPoller::Run, this);
  }
  call->generation = ++_generation;
  _next = std::move(call);
  _busy = true;
  _onData = std::move(onData);
  _onError = std::move(onError);
  _wake.notify_all();
  return true;
}

void BackendPoller::Deliver() {
  std::unique_lock lock(_mutex);
  // A cancelled call that slipped past its stop is stopped again, so it frees the thread.
  if (_calling && _callingGeneration != _generation) _http->stop();
  if (!_answer) return;
  // Taken out under the lock, which is then released, so that a callback may call Ask or Cancel
  // without deadlocking on the mutex.
  const auto answer = std::move(_answer);
  lock.unlock();
  // Cleared, with the callbacks moved out, before either runs, so a callback can Ask for the next
  // poll straight away and its new callbacks are not overwritten.
  _busy = false;
  const auto onData = std::move(_onData);
  const auto onError = std::move(_onError);
  _onData = nullptr;
  _onError = nullptr;
  // Comes before the callbacks, so they already see the new reachability and a forgotten session.
  BackendClient::Settle(answer->token, answer->answered, answer->error);
  if (answer->answered && answer->error.HttpCode == 0) {
    if (onData) onData(answer->data);
  } else if (onError) {
    onError(answer->error);
  }
}

void BackendPoller::Drop() {
  // Makes the call on the wire outdated: if it was number 4, the count becomes 5, Run finds no
  // match when it returns, and the next Ask is 6.
  ++_generation;
  _next.reset();
  _answer.reset();
  _busy = false;
  _onData = nullptr;
  _onError = nullptr;
  if (_calling) _http->stop();
}

void BackendPoller::Cancel() {
  std::lock_guard lock(_mutex);
  Drop();
}

void BackendPoller::Stop() {
  std::unique_lock lock(_mutex);
  Drop();
  _stopping = true;
  _wake.notify_all();
  // A call may reach the wire just after a stop; it is stopped again until the thread ends.
  while (_running) {
    if (_calling) _http->stop();
    // Waiting releases the mutex, which Run needs in order to notice `_stopping` and finish.
    _wake.wait_for(lock, cStopRetry);
  }
  lock.unlock();
  if (_thread.joinable()) _thread.join();
  // A game out of focus keeps no connection open on the service.
  _http.reset();
  _httpUrl.clear();
}

void BackendPoller::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    // The predicate is needed because the same condition variable also serves Stop, and wake-ups
    // can be spurious.
    _wake.wait(lock, [this] { return _stopping || _next; });
    if (_stopping) break;
    const auto call = std::move(_next);
    // The client is kept between calls to the same address, so its connection can be reused.
    if (!_http || _httpUrl != call->url) {
      _http = std::make_unique<httplib::Client>(call->url);
      _httpUrl = call->url;
      _http->set_connection_timeout(2, 0);
      _http->set_write_timeout(10, 0);
      _http->set_keep_alive(true);
      _http->set_tcp_nodelay(true);
    }
    // The cast drops fractions of a second: a hold of 25,500 ms counts as 25 s and gives a read
    // timeout of 30 s.
    const auto readFor = std::chrono::duration_cast<std::chrono::seconds>(call->longest) + cAnswerMargin;
    _http->set_read_timeout(static_cast<time_t>(readFor.count()), 0);
    // Set under the lock before the exchange, so Drop, Deliver and Stop know there is a call to
    // interrupt.
    _calling = true;
    _callingGeneration = call->generation;
    // Stays valid without the lock, because only this thread replaces `_http`, and Stop resets it
    // after joining.
    httplib::Client& http = *_http;
    lock.unlock();
    auto answer = std::make_unique<Answer>();
    answer->token = call->token;
    answer->answered = HttpExchange(http, call->token, call->path, call->body, answer->data, answer->error);
    lock.lock();
    _calling = false;
    if (_stopping) break;
    if (call->generation == _generation) _answer = std::move(answer);
  }
  _running = false;
  _wake.notify_all();
}

}  // namespace platform::backend

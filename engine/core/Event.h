#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct SlotBase {
  bool connected = true;
  virtual ~SlotBase() = default;
};
}  // namespace detail

// Move-only subscription token. Destroying or disconnecting it removes the listener.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<detail::SlotBase> slot) : _slot(std::move(slot)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      _slot = std::move(o._slot);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (_slot) _slot->connected = false;
    _slot.reset();
  }
  bool Connected() const { return _slot && _slot->connected; }
  // Leaves the listener connected for the event's lifetime.
  void Release() { _slot.reset(); }

 private:
  std::shared_ptr<detail::SlotBase> _slot;
};

// Multicast event. Listeners added while it is being raised are first called on the
// next raise; listeners removed during a raise are skipped from then on.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    for (auto& s : _slots) s->connected = false;
  }

  [[nodiscard]] Connection Subscribe(Handler fn) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(fn);
    _slots.push_back(slot);
    return Connection(slot);
  }
  // Subscribes for as long as `owner` lives; the owner keeps the connection.
  template <class Owner>
  void Subscribe(Owner& owner, Handler fn) {
    owner.Track(Subscribe(std::move(fn)));
  }

  void Invoke(Args... args) {
    ++_depth;
    const size_t n = _slots.size();
    for (size_t i = 0; i < n; ++i) {
      // Hold the slot: a handler may clear the event.
      std::shared_ptr<Slot> s = i < _slots.size() ? _slots[i] : nullptr;
      if (s && s->connected) s->fn(args...);
    }
    if (--_depth == 0) Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  int Count() const {
    int c = 0;
    for (auto& s : _slots) c += s->connected ? 1 : 0;
    return c;
  }
  bool Empty() const { return Count() == 0; }
  void Clear() {
    for (auto& s : _slots) s->connected = false;
    if (_depth == 0) _slots.clear();
  }

 private:
  struct Slot : detail::SlotBase {
    Handler fn;
  };
  void Compact() {
    std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
  }
  std::vector<std::shared_ptr<Slot>> _slots;
  int _depth = 0;
};

}  // namespace engine

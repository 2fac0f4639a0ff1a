#pragma once
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace Quenzo {

// An event that only its owner raises and anyone may subscribe to: the owner declares it
// as a public member, listeners call `Subscribe`, and `Invoke` is the owner's alone. Use it
// for every event a game class offers, so no listener can raise another's event.
template <class Owner, class... Args>
class OwnedEvent {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] engine::Connection Subscribe(Handler fn) { return _event.Subscribe(std::move(fn)); }
  // Subscribes for as long as `listener` lives; the listener keeps the connection.
  template <class Listener>
  void Subscribe(Listener& listener, Handler fn) {
    _event.Subscribe(listener, std::move(fn));
  }
  int Count() const { return _event.Count(); }
  bool Empty() const { return _event.Empty(); }

 private:
  friend Owner;
  void Invoke(Args... args) { _event.Invoke(args...); }
  engine::Event<Args...> _event;
};

}  // namespace Quenzo

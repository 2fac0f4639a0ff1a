#pragma once
// Makes the local player's social models when the game boots and brings them up to date
// each time the game goes online.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quenzo {

class ClientPlayerFriends;

class SocialService : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Blocked ids, the friends list and the own entity objects, from the service.
  void RefreshOnline();
  ClientPlayerFriends* Friends() const { return _friends.get(); }

 private:
  std::shared_ptr<ClientPlayerFriends> _friends;
  engine::Connection _onlineChanged;
  engine::Connection _messageReceived;
};

}  // namespace Quenzo

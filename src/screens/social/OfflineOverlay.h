#pragma once
// The notice over the social screen while the game is not online, with its reconnect
// button; for a second after a press (or while the service is being reached) it says so.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class OfflineOverlay : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnReconnectPressed();
  bool Connecting() const;

 private:
  engine::Ref<engine::RectTransform> _offlineContainer, _connectingContainer;
  float _timeOfLastReconnectPress = -999;
};

}  // namespace Quenzo

#pragma once
// The network toast: slides in from the right, green when connected, red when not.
#include "data/NetworkService.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Notification.h"

namespace Quenzo {

class NetworkNotification : public Notification {
 public:
  void Build();
  void Show(NetworkService::ConnectionType connectionStatus);
  // Its own slide: anchored x from 200 to `xDistance`, y kept.
  void Show(float xDistance);
  void Hide();

  engine::Ref<engine::Image> _icon, _background;
  engine::Ref<engine::Text> _label;
};

}  // namespace Quenzo

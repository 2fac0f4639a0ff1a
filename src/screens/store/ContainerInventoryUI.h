#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class ClientInventory;
class OpenContainerButton;

// A row of a fixed number of buttons showing the containers (pinatas) the player owns, in
// the inventory's order; rebuilt at every inventory refresh while it is shown.
class ContainerInventoryUI : public engine::Component {
 public:
  static constexpr int cButtonCount = 3;

  static ContainerInventoryUI* Create(engine::Transform& parent, const char* name);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RefreshContainers();
  // Runs after every rebuild (the store lays its rows out again).
  void SetOnRefreshed(std::function<void()> onRefreshed) { _onRefreshed = std::move(onRefreshed); }

  const std::vector<engine::Ref<OpenContainerButton>>& ContainerButtons() const { return _containerButtons; }
  int ShownButtons() const;

 private:
  std::vector<engine::Ref<OpenContainerButton>> _containerButtons;
  ClientInventory* _clientInventory = nullptr;
  engine::Connection _refreshed;
  std::function<void()> _onRefreshed;
};

}  // namespace Quenzo

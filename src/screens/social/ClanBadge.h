#pragma once
// A clan's badge: its background and icon, shining for a shiny badge, with a selection
// marker when it is picked from the badge picker.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

class ClanBadgeConfig;

class ClanBadge : public engine::Component {
 public:
  using Selected = std::function<void(ClanBadge*)>;

  static ClanBadge* Make(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 position, float size);

  // Nothing for an absent badge; a badge with a callback can be pressed.
  void Init(std::shared_ptr<Quenzo::ClanBadgeConfig> config, Selected onSelected);
  void SelectedClanBadge();
  void Unselect();

  engine::GameObject* ActiveMarker() const { return _activeMarker.Get(); }
  const std::shared_ptr<Quenzo::ClanBadgeConfig>& ClanBadgeConfig() const { return _clanBadgeConfig; }
  bool Shining() const;

 private:
  engine::Ref<engine::Image> _clanBackground, _clanIcon, _clanBorder;
  engine::Ref<engine::GameObject> _backgroundShiny, _iconShiny, _activeMarker, _iconHolder;
  engine::Ref<engine::Component> _button;
  std::shared_ptr<Quenzo::ClanBadgeConfig> _clanBadgeConfig;
  Selected _onSelectedCallback;
};

}  // namespace Quenzo

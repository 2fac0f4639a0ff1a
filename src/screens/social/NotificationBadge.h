#pragma once
// The count bubble on a button or header: how many items of one kind are unseen, read from
// the unseen counters and refreshed whenever they are recounted.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "social/SeenService.h"

namespace Quenzo {

class NotificationBadge : public engine::Component {
 public:
  // Adds a badge, a small bubble at the top right of `parent`.
  static NotificationBadge* Make(engine::Transform& parent, SeenService::SeenType type);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateSeenType(SeenService::SeenType type);
  // The badge keeps no per-channel count; the channel changes nothing.
  void SetChannelID(const std::string& channelID);
  void RefreshCount();
  void UpdateCountDisplay(int count);

  SeenService::SeenType Type() const { return _seenType; }
  bool Shown() const;
  const std::string& CountText() const;

  SeenService::SeenType _seenType = SeenService::SeenType::None;
  engine::Ref<engine::GameObject> _container;
  engine::Ref<engine::Text> _countNumber;

 private:
  engine::Ref<SeenService> _seenService;
  engine::Connection _seenUpdated;
};

}  // namespace Quenzo

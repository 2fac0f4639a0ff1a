#pragma once
// The "online" line of a friend's bar and of the friend chat: online now, recently, or when
// last seen. Hidden for a player who is no friend, invitee or inviter.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

class QuenzoProfile;

class OnlineStatusUI : public engine::Component {
 public:
  // Lays the icons and the text out under this object.
  void Build(float fontSize);
  void Init(std::shared_ptr<QuenzoProfile> profile);
  void Refresh();
  void OnEnable() override;
  void OnDisable() override;

  const std::string& Text() const;
  bool OnlineIconShown() const;

 private:
  engine::Routine RefreshRoutine();
  engine::Ref<engine::Image> _onlineIcon, _offlineIcon;
  engine::Ref<engine::Text> _onlineStatus;
  std::shared_ptr<QuenzoProfile> _quenzoProfile;
  engine::RoutineHandle _refreshing;
};

}  // namespace Quenzo

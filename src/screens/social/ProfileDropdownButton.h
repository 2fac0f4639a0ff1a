#pragma once
// The options button of the profile view: opens its list, which closes again at the first
// release after the press that opened it, or when the button is disabled.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class ProfileDropdownOptions;
class QuenzoProfile;

class ProfileDropdownButton : public engine::Component {
 public:
  // A button under `panel` with its list below it.
  static ProfileDropdownButton* Make(engine::Transform& panel);

  void Init(std::shared_ptr<QuenzoProfile> profile);
  void OnPressed();
  void OnDisable() override;

  ProfileDropdownOptions* Options() const { return _profileDropdownOptions.Get(); }
  bool ListOpen() const;

 private:
  engine::Routine CloseOnReleaseRoutine();
  engine::Ref<ProfileDropdownOptions> _profileDropdownOptions;
  std::shared_ptr<QuenzoProfile> _quenzoProfile;
  engine::RoutineHandle _closing;
};

}  // namespace Quenzo

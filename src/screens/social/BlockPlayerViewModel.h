#pragma once
// Blocking a player, after a yes: the player leaves every list and the profile closes.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class QuenzoProfile;

class BlockPlayerViewModel : public Popup {
 public:
  void Awake() override;
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(std::shared_ptr<QuenzoProfile> profile);
  void Init(const std::shared_ptr<QuenzoProfile>& profile);
  void BlockPlayer();

  const std::string& BodyText() const { return _body->text; }

 private:
  engine::Ref<engine::Text> _title, _body, _yesButtonText, _noButtonText;
  std::shared_ptr<QuenzoProfile> _profile;
};

}  // namespace Quenzo

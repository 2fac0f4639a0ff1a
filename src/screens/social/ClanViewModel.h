/*
 * Declares a popup that keeps the clan it shows, so that its join button knows which one to ask
 * for.
 */
#pragma once
// One clan's name, description and badge, with its join button.
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class ClanBadge;
class QuenzoClan;

class ClanViewModel : public Popup {
 public:
  void Awake() override;
  // Declared beside the clan overload, which alone would hide the base Show; it leaves the kept
  // clan unchanged.
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(std::shared_ptr<QuenzoClan> clan);
  void OnJoinClan();

  const std::shared_ptr<QuenzoClan>& Clan() const { return _quenzoClan; }

 private:
  engine::Ref<engine::Text> _clanName, _clanDescription;
  engine::Ref<ClanBadge> _clanBadge;
  std::shared_ptr<QuenzoClan> _quenzoClan;
};

}  // namespace Quenzo

#pragma once
// What the two soup screens share: the fades, the rewarded sip behind its video, and the
// close that hands the hero back to the trader's encounter.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class MsMammetTrader;

class MsMammetSoupViewModel : public ViewModel {
 public:
  static constexpr float cFadeInSeconds = 0.25f;
  static constexpr float cSipFadeSeconds = 0.5f;

  void OnPressedRVSip();
  void Hide() override;
  bool Interactable() const { return _canvasGroup->interactable; }

 protected:
  static bool VideoReady();
  // Fades the panel in, ready for a press.
  void FadeIn();
  // The rewarded sip is on offer now.
  virtual bool OffersRewardedSip() const = 0;
  // What the rewarded sip gives, once poured.
  virtual void GiveRVSip(MsMammetTrader& trader) = 0;
  virtual const char* AdPlacement() const = 0;
  // After the close has begun.
  virtual void Closed() {}

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::GameObject> _rewardedVideoButton;
  engine::Ref<MsMammetTrader> _currentTrader;
};

}  // namespace Quenzo

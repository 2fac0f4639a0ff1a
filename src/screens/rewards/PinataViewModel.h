#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/ClientInventory.h"
#include "data/TitleData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"

namespace engine {
struct Texture;
class RectTransform;
}  // namespace engine

namespace Quenzo {

class RewardBox;
struct CatalogContainerConfig;

// The pinata smash screen: the 3D pinata in a render texture, tapped until it bursts; its
// rewards fly into the row of boxes and the claim button, usable 1.5 s after the burst,
// counts them in.
class PinataViewModel : public Popup {
 public:
  static constexpr int cRewardBoxCount = 6;
  static constexpr float cPitchSemitoneIncrease = 0.0594f;
  static constexpr float cClaimButtonDelay = 1.5f;

  void Awake() override;
  void Show(const CatalogContainerConfig& containerConfig, const std::vector<InventoryItem>& rewards);
  void Hide(PopupLevel = {}) override;
  // A tap on the render texture at that screen point.
  void OnRenderTextureTouch(engine::Vector2 screenPoint);
  void OnClaimRewards();
  void SwitchRenderTexture(const std::shared_ptr<engine::Texture>& texture);

  // The reward list: currencies first, in the catalogue's order, then the items; shuffled by
  // a time-seeded generator, or by `seed` when one is given (tests).
  static std::vector<ClientServerShared::TitleDataReward> BuildRewards(const CatalogContainerConfig& container,
                                                                       const std::vector<InventoryItem>& rewards,
                                                                       std::optional<uint32_t> seed = std::nullopt);
  static void SetShuffleSeed(std::optional<uint32_t> seed) { _shuffleSeed = seed; }

  // Where on the screen a tap lands on the pinata.
  engine::Vector2 PinataScreenPoint() const;
  const std::vector<engine::Ref<RewardBox>>& RewardBoxes() const { return _rewardBoxes; }
  const std::vector<ClientServerShared::TitleDataReward>& Rewards() const { return _titleDataRewards; }
  engine::Button* ClaimButton() const { return _claimButton.Get(); }
  engine::Button* CloseButton() const { return _closeButton.Get(); }
  bool HandHintShown() const;
  bool Claiming() const { return _claimRoutine.IsRunning(); }
  float ClaimPitch() const { return _pitch; }

 private:
  void PopReward(int index);
  engine::Routine ClaimButtonRoutine();
  engine::Routine ClaimRoutine();

  engine::Ref<engine::RawImage> _renderTextureImage;
  engine::Ref<engine::RectTransform> _renderTextureRect;
  engine::Ref<engine::Image> _handHint;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _claimButton;
  engine::Ref<engine::Image> _claimShine;
  engine::Ref<engine::Image> _hitEffect;
  engine::Ref<engine::RectTransform> _rewardRow;
  std::vector<engine::Ref<RewardBox>> _rewardBoxes;
  std::vector<ClientServerShared::TitleDataReward> _titleDataRewards;
  engine::RoutineHandle _claimButtonRoutine;
  engine::RoutineHandle _claimRoutine;
  float _pitch = 1;
  inline static std::optional<uint32_t> _shuffleSeed;
};

}  // namespace Quenzo

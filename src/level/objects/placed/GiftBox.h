#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "level/objects/AssignChest.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/records/GiftBoxData.h"

namespace engine {
class Animation;
struct AnimationClip;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// A box that awards store items: the player walks in, the lid opens and the award screen
// shows its items; the claim hides the box for good (the record keeps it claimed).
class GiftBox : public PlacedObject<GiftBoxData, AssignChest> {
 public:
  static constexpr float cOpenClipSeconds = 0.5f;
  static constexpr const char* cIdleClipName = "GiftBox-Idle";
  static constexpr const char* cOpenClipName = "GiftBox-Open";
  static constexpr float cAwardDelay = 0.5f;
  static constexpr float cShrinkSeconds = 0.65f;

  engine::Ref<engine::GameObject> _model;
  engine::Ref<engine::GameObject> _activationArea;
  engine::Ref<engine::ParticleSystem> _openChestVFX;
  // The box's animation player and its idle and opening clips; the opening's end starts
  // the award.
  engine::Ref<engine::Animation> _animation;
  std::shared_ptr<const engine::AnimationClip> _idleClip, _openClip;

  void Awake() override;
  using PlacedObject<GiftBoxData, AssignChest>::Init;
  void Init(LevelSection* section, const GiftBoxData& data) override;
  void OpenGiftBox() override;
  // Starts the award routine.
  void OpenViewModel();
  // The award screen's claim; a second claim does nothing.
  void PlayerPressedClaimButton();

  bool Claimed() const { return _claimed; }
  bool UseCustomItems() const { return _useCustomItems; }
  const std::vector<std::string>& StoreIDs() const { return _storeIDS; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);

 protected:
  LevelSection* ChestSection() const override { return Section(); }

 private:
  void PlayClip(const std::shared_ptr<const engine::AnimationClip>& clip, bool awardAtEnd);
  engine::Routine AwardRoutine();

  bool _useCustomItems = false;
  std::vector<std::string> _storeIDS;
  bool _claimed = false;
  engine::Vector3 _initialModelScale{1, 1, 1};
};

}  // namespace Quenzo

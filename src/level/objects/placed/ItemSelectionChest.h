#pragma once
#include <memory>
#include <vector>

#include "config/ItemTier.h"
#include "engine/core/Routine.h"
#include "level/objects/AssignChest.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/records/ItemSelectionChestData.h"

namespace engine {
class Animation;
struct AnimationClip;
class GameObject;
class ParticleSystem;
class Renderer;
struct Texture;
}  // namespace engine

namespace Quenzo {

class ItemConfig;
class LevelSectionObjects;
struct ObjectPlacing;

// A chest that offers a choice of two pieces of equipment: the player walks in, the chest
// opens, the item selection screen offers its items and the chosen one is granted; the
// chest is then used for good (the record keeps it).
class ItemSelectionChest : public PlacedObject<ItemSelectionChestData, AssignChest> {
 public:
  static constexpr float cOpenClipSeconds = 0.6f;
  static constexpr const char* cOpenClipName = "ItemChest-Open";
  static constexpr const char* cAbilityLockedID = "ability-locked";

  engine::Ref<engine::GameObject> _model;
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  // One per tier, in tier order.
  std::vector<std::shared_ptr<engine::Texture>> _tierTextures;
  engine::Ref<engine::ParticleSystem> _chestGlowParticles;
  engine::Ref<engine::ParticleSystem> _openChestVFX, _destroyChestVFX;
  engine::Ref<engine::GameObject> _activationArea;
  // The chest's animation player and its opening clip, whose length the screen waits for.
  engine::Ref<engine::Animation> _animation;
  std::shared_ptr<const engine::AnimationClip> _openAnimation;

  using PlacedObject<ItemSelectionChestData, AssignChest>::Init;
  void Init(LevelSection* section, const ItemSelectionChestData& data) override;
  void OpenGiftBox() override;
  // The screen's choice; a second choice, or one after the chest was used, does nothing.
  void PlayerSelectedItem(const std::shared_ptr<ItemConfig>& config);

  const std::vector<std::shared_ptr<ItemConfig>>& Items() const { return _items; }
  const std::vector<ItemTier>& ItemTiers() const { return _itemTiers; }
  // The tier of the last id read, which the chest is dressed in.
  ItemTier CurrentTier() const { return _currentTier; }
  bool Opening() const { return _opening.IsRunning(); }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);

 protected:
  LevelSection* ChestSection() const override { return Section(); }

 private:
  engine::Routine OpenRoutine();
  void Track(const char* event, const ItemConfig& item) const;

  std::vector<std::shared_ptr<ItemConfig>> _items;
  std::vector<ItemTier> _itemTiers;
  ItemTier _currentTier = ItemTier::Common;
  engine::RoutineHandle _opening;
};

}  // namespace Quenzo

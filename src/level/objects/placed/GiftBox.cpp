/*
 * Carries a gift box from its record to its claim. Init resets the look and loads the ids to
 * award. OpenGiftBox starts the lid clip and the hero's walk together; the end of the clip, or the
 * lack of one, starts the award routine, which waits and then shows the items on the award screen.
 * The screen's claim callback marks the record, shrinks the model away and asks for a save.
 * Callbacks that run later hold an engine::Ref and test it first, since the box may be gone by
 * then.
 */
#include "level/objects/placed/GiftBox.h"

#include <utility>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/PrefabsConfig.h"
#include "config/QuestConfig.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/objects/ChestScreens.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

// Remembers the model's own scale, which Init puts back. It has to run before Init, or the default
// of one is applied instead.
void GiftBox::Awake() {
  if (auto* model = _model.Get()) _initialModelScale = model->transform().localScale();
}

void GiftBox::Init(LevelSection* section, const GiftBoxData& data) {
  PlacedObject::Init(section, data);
  // A claim shrinks the model to nothing and switches it off, so both are undone here for a box
  // that is set up again.
  if (auto* model = _model.Get()) {
    model->transform().SetLocalScale(_initialModelScale);
    model->SetActive(true);
  }
  _storeIDS.clear();
  _useCustomItems = data.UseCustomItems;
  PlayClip(_idleClip, false);
  _claimed = data.Claimed;
  // The inherited flag follows the claim, so a box loaded as claimed also counts as chosen.
  _selectionMade = _claimed;
  if (_useCustomItems && data.CustomStoreIDs) _storeIDS = *data.CustomStoreIDs;
  if (_storeIDS.empty()) {
    const std::string quest = section && section->_questConfig ? section->_questConfig->QuestName : "";
    engine::Log::Error(
        "No store items found to populate the gift box. Make sure either Gift Box Rewards are set in the QuestConfig "
        "for " +
        quest + " or Custom Rewards are set");
    // A box with nothing to award is hidden, so the player is not led to an empty screen.
    gameObject().SetActive(false);
  }
  if (_claimed) gameObject().SetActive(false);
}

void GiftBox::OpenGiftBox() {
  if (_claimed) return;
  PlayClip(_openClip, true);
  // The hero walks to the activation area, or to the box itself when there is no area.
  engine::Transform* area = _activationArea ? &_activationArea->transform() : &transform();
  engine::Ref<GiftBox> self(this);
  WalkCharacterTo(&transform(), area->position(), [self] {
    auto* players = Service<PlayerController>::Get();
    Character* hero = players ? players->Character() : nullptr;
    if (!self || !hero) return;
    // The direction is normalized only when it has a usable length: a hero standing on the box,
    // say 0.000005 away, gets the zero vector rather than a division by almost nothing.
    const engine::Vector3 toBox = self->transform().position() - hero->transform().position();
    hero->FaceDirection(toBox.Magnitude() < 0.00001f ? engine::Vector3::zero : toBox.Normalized());
  });
}

// Plays a clip if both player and clip exist. With awardAtEnd the award hangs on the clip's end
// event, so the idle clip, played without it, never starts one.
void GiftBox::PlayClip(const std::shared_ptr<const engine::AnimationClip>& clip, bool awardAtEnd) {
  engine::AnimationState* state = _animation && clip ? _animation->Play(clip) : nullptr;
  if (!awardAtEnd) return;
  if (!state) {
    // A box without its clip still awards.
    OpenViewModel();
    return;
  }
  // The clip's end event is cleared as it runs, so a later play of the clip starts no
  // second award.
  engine::Ref<GiftBox> self(this);
  engine::Ref<engine::AnimationState> played(state);
  state->SetEndEvent([self, played] {
    if (played) played->ClearEndEvents();
    if (!self) return;
    if (auto* vfx = self->_openChestVFX.Get()) vfx->Play();
    self->OpenViewModel();
  });
}

void GiftBox::OpenViewModel() { StartRoutine(AwardRoutine()); }

engine::Routine GiftBox::AwardRoutine() {
  auto* screen = Service<AwardScreen>::Get();
  // A missing screen gives an empty list, so it ends in the same error and release as ids that
  // match no item.
  const std::vector<std::string> found = screen ? screen->FindStoreItems(_storeIDS) : std::vector<std::string>{};
  if (found.empty()) {
    engine::Log::Error(
        "[GIFT BOX] No Store item data exists whilst trying to open Gift Box. Check quest config or custom items on "
        "GiftBox");
    ReleaseCharacter();
    co_return;
  }
  co_await engine::WaitForSeconds(cAwardDelay);
  // The screen may have gone with its scene meanwhile.
  screen = Service<AwardScreen>::Get();
  // No claim can follow without a screen, so the character is released here too.
  if (!screen) {
    ReleaseCharacter();
    co_return;
  }
  engine::Ref<GiftBox> self(this);
  screen->AwardItemsVisualWithViewModel(
      found, false, 1, true,
      [self] {
        if (self) self->PlayerPressedClaimButton();
      },
      nullptr);
}

void GiftBox::PlayerPressedClaimButton() {
  // This flag is what makes a second press harmless; it is set below, before the save is
  // requested.
  if (_claimed) return;
  AssignChest::PlayerSelectedItem();
  _selectionMade = _claimed = true;
  // Init reads this back, so a box built from the record later starts out claimed and hidden.
  _data.Claimed = true;
  auto* players = Service<PlayerController>::Get();
  if (Character* hero = players ? players->Character() : nullptr)
    hero->SetCharacterMovementOverride(false, CharacterMovementType::Running);
  if (auto* model = _model.Get()) {
    // The tween ends 0.65 seconds later, so it holds a reference to the model and checks it before
    // switching it off.
    engine::Ref<engine::GameObject> shrunk(model);
    engine::Tween::Scale(model->transform(), 0.0f, cShrinkSeconds).SetEase(engine::Ease::InBack).OnComplete([shrunk] {
      if (shrunk) shrunk->SetActive(false);
    });
  }
  if (auto* area = _activationArea.Get()) area->SetActive(false);
  if (auto* saves = Service<SaveCheckpoints>::Get()) saves->CacheSaveCheckpoint();
}

void GiftBox::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.GiftBoxData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::GiftBoxPrefab), "gift box", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.LocalPosition, r.LocalRotation);
    // Put is given position and rotation only; the local scale is fixed at one whatever the prefab
    // carries.
    go->transform().SetLocalScale(engine::Vector3::one);
    auto& o = ObjectPlacing::Ensure<GiftBox>(*go);
    placing.objects.Track(o);
    // Init may hide a claimed or empty box, but the box is tracked all the same.
    o.Init(placing.section, r);
  }
}

}  // namespace Quenzo

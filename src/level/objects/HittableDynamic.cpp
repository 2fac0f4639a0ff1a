/*
 * Places free-standing hittables from level data and runs the button that switches a section's
 * bricks. Init puts the other bricks into a blocked or transparent state, and the first hit sets
 * the section's bricks back to Normal. Init walks the brick list just once, so a brick added
 * afterwards keeps its own state.
 */
#include "level/objects/HittableDynamic.h"

#include "config/HittableConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

void HittableDynamic::Init(const HittableData& data, Quenzo::LevelSection* section) {
  Hittable::Init(section);
  transform().SetLocalPosition(data.GridPosition);
  transform().SetLocalRotation(engine::Quaternion::Euler(data.Rotation));
}

void HittableButton::Init(const HittableData& data, Quenzo::LevelSection* section) {
  HittableDynamic::Init(data, section);
  auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr;
  if (!bricks) return;
  const BrickState state = _buttonType == ButtonType::Transparent ? BrickState::Transparent : BrickState::Blocked;
  for (auto& ref : bricks->_bricksInsideSection) {
    Brick* brick = ref.Get();
    // Both sides are compared as Hittable, the base they share, so the button never changes its
    // own state.
    if (brick && static_cast<Hittable*>(brick) != this) brick->ChangeBrickState(state);
  }
}

float HittableButton::AddDamage(float /*damageAmount*/, DamageType /*damageType*/,
                                std::optional<DamageableStateParams> /*stateParams*/, bool /*isCriticalHit*/) {
  _health = 0;
  // With the collider off before the press, later balls cannot press it again.
  if (auto* c = Collider()) c->SetEnabled(false);
  Press();
  return 0;
}

void HittableButton::Press() {
  engine::CameraShake::ShakeAllCameras();
  if (auto* plate = _button.Get())
    engine::Tween::MoveY(*plate, plate->position().y + _yOffsetForButton, _timeBeforePressedDown);
  if (auto* ps = _particles.Get()) ps->Play();
  auto* board = Board();
  auto* section = board ? board->GetComponent<LevelSection>() : nullptr;
  if (!section) return;
  if (auto* bricks = section->_levelSectionBricks.Get())
    for (auto& ref : bricks->_bricksInsideSection)
      if (Brick* brick = ref.Get()) brick->ChangeBrickState(BrickState::Normal);
  // Runs after the loop above, so paths are refreshed with the bricks already back to Normal.
  if (_buttonType == ButtonType::Transparent)
    if (auto* enemies = section->_levelSectionEnemies.Get()) enemies->RefreshEnemyPathfinding();
}

}  // namespace Quenzo

/*
 * Maps each enemy kind's id to a function that builds its body on a given object. Most kinds
 * differ only in the style handed to one shared builder, while the bat and the ogre boss have
 * builders of their own. The registry is filled once, on first use, and shared from then on.
 */
#include "enemies/EnemyKinds.h"

#include "enemies/EnemyHealSpellHelper.h"
#include "enemies/boss/EnemyBossBorgKing.h"
#include "enemies/kinds/EnemyBatHelper.h"
#include "enemies/kinds/PlainEnemy.h"
#include "engine/core/GameObject.h"

namespace Quenzo {

EnemyKindRegistry& EnemyKinds() {
  static EnemyKindRegistry kinds = [] {
    EnemyKindRegistry filled("EnemyKinds");
    // Must not call EnemyKinds() itself, since entering this initialiser again while it runs is
    // undefined behaviour.
    RegisterEnemyKinds(filled);
    return filled;
  }();
  return kinds;
}

namespace {

using engine::PrimitiveType;

EnemyKindRegistry::Factory Styled(EnemyBodyStyle style) {
  // The style is captured by value because the factory outlives this call, and a reference to the
  // parameter would dangle.
  return [style](engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
    BuildStyledEnemy(go, config, style);
  };
}

}  // namespace

void RegisterEnemyKinds(EnemyKindRegistry& kinds) {
  kinds.Add("bat", EnemyBatHelper::Build);
  // The ghost heals the bricks of its board and glows while it does.
  kinds.Add("ghost", [ghost = Styled({PrimitiveType::Capsule, {0.85f, 0.9f, 1.0f, 1}, 0.6f, 1.0f, 0.15f, false})](
                         engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
    // The body is built first, so the helper joins an object that is already styled.
    ghost(go, config);
    go.AddComponent<EnemyHealSpellHelper>();
  });
  kinds.Add("hider", Styled({PrimitiveType::Box, {0.3f, 0.55f, 0.3f, 1}, 0.6f, 0.7f, 0, false, "EnemyFrogAttack"}));
  kinds.Add(
      "borg",
      Styled({PrimitiveType::Capsule, {0.75f, 0.45f, 0.2f, 1}, 0.7f, 1.0f, 0, false, "EnemyFlamethrowerFireAttack"}));
  kinds.Add("archernew",
            Styled({PrimitiveType::Cylinder, {0.25f, 0.5f, 0.75f, 1}, 0.5f, 1.0f, 0, false, "ArcherShootBowAttack"}));
  kinds.Add("frog",
            Styled({PrimitiveType::Sphere, {0.35f, 0.75f, 0.25f, 1}, 0.7f, 0.55f, 0, false, "ProjectileAttack"}));
  kinds.Add("oaf", Styled({PrimitiveType::Box, {0.6f, 0.4f, 0.35f, 1}, 0.8f, 1.0f, 0, true}));
  kinds.Add("skeleton-minion",
            Styled({PrimitiveType::Capsule, {0.92f, 0.9f, 0.82f, 1}, 0.5f, 0.9f, 0, false, "CrabAttack"}));
  kinds.Add("boss-ogre", EnemyBossBorgKing::Build);
}

}  // namespace Quenzo

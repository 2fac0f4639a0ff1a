#include "level/objects/bricks/BrickSkeletonHead.h"

#include "config/BrickConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/effects/EffectComponents.h"

namespace Quenzo {

float BrickSkeletonHead::AddDamage(float damageAmount, DamageType damageType,
                                   std::optional<DamageableStateParams> stateParams, bool isCriticalHit) {
  const float taken = Brick::AddDamage(damageAmount, damageType, stateParams, isCriticalHit);
  if (Alive())
    if (auto* model = _model.Get()) {
      engine::Tween::KillTweensOf(&model->transform());
      model->transform().SetLocalScale(engine::Vector3::one * 0.8f);
      engine::Tween::Scale(model->transform(), engine::Vector3::one, 0.4f).SetEase(engine::Ease::OutElastic);
    }
  return taken;
}

void BrickSkeletonHead::PostRoll() {
  auto* model = _model.Get();
  if (!model) return;
  model->transform().SetLocalRotation(engine::Quaternion::identity);
  engine::Tween::ShakeRotation(model->transform(), 1, {10, 10, 10}, 10, 90, true);
}

void BrickSkeletonHead::DressModel(engine::GameObject& model) {
  // A pale skull: the round head over a jaw, two dark eye holes facing the player.
  for (auto* renderer : model.GetComponents<engine::MeshRenderer>()) renderer->SetEnabled(false);
  const engine::Color bone{0.93f, 0.9f, 0.8f, 1};
  const engine::Color hole{0.1f, 0.08f, 0.08f, 1};
  BrickModelParts::Add(model, "Skull", engine::PrimitiveType::Sphere, {0, 0.08f, 0}, {0.9f, 0.8f, 0.9f}, bone);
  BrickModelParts::Add(model, "Jaw", engine::PrimitiveType::Box, {0, -0.32f, -0.05f}, {0.55f, 0.22f, 0.55f}, bone);
  // The eye holes turn about the skull's middle toward the character while it is in front;
  // their pivot faces away from them, as the look-at turns it.
  auto* eyes = engine::GameObject::Create("Eyes", &model.transform());
  eyes->transform().SetLocalPosition({0, 0.12f, 0});
  BrickModelParts::Add(*eyes, "EyeLeft", engine::PrimitiveType::Sphere, {-0.18f, 0, -0.38f}, {0.2f, 0.2f, 0.1f}, hole);
  BrickModelParts::Add(*eyes, "EyeRight", engine::PrimitiveType::Sphere, {0.18f, 0, -0.38f}, {0.2f, 0.2f, 0.1f}, hole);
  model.AddComponent<EyeLookAtPlayer>()->_model = eyes;
}

}  // namespace Quenzo

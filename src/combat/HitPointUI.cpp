#include "combat/HitPointUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"

namespace Quenzo {

void HitPointUI::FadeHitPointAndDespawn() { engine::ObjectPool::Instance().Despawn(&gameObject()); }

}  // namespace Quenzo

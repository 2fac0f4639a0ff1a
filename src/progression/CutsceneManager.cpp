/*
 * Registers itself as a service on Awake, builds one child object per battle cutscene and hides
 * them; each cutscene shows its own object when it plays.
 */
#include "progression/CutsceneManager.h"

#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "progression/CutsceneBossKilled.h"
#include "progression/CutsceneMiniBossEnter.h"

namespace Quenzo {

using namespace engine;

CutsceneManager::~CutsceneManager() { Service<CutsceneManager>::Unregister(this); }

void CutsceneManager::Awake() {
  Service<CutsceneManager>::Register(this, true);
  _cutsceneBossKilled =
      GameObject::Create("CutsceneBossKilled", &transform())->AddComponent<Quenzo::CutsceneBossKilled>();
  _cutsceneMiniBossEnter =
      GameObject::Create("CutsceneMiniBossEnter", &transform())->AddComponent<Quenzo::CutsceneMiniBossEnter>();
  // Must come after both children are created, since Init hides just the children present at that
  // moment.
  Init();
}

void CutsceneManager::OnDestroy() { Service<CutsceneManager>::Unregister(this); }

void CutsceneManager::Init() {
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(false);
}

}  // namespace Quenzo

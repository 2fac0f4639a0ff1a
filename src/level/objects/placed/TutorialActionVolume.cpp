/*
 * Runs a chain of tutorial volumes in which entering one hides it and shows the next. Init takes
 * the starting state from the record, VolumeEnter fades the pointer out and activates the linked
 * volume, and that one fades its own pointer in. Links are made after all volumes are placed,
 * since a record may name one that comes later.
 */
#include "level/objects/placed/TutorialActionVolume.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void TutorialActionVolume::Init(const TutorialActionVolumeData& data) {
  _data = data;
  gameObject().SetActive(data.ActiveByDefault);
}

namespace {
// The lambdas test their reference on each call, so a fade does not touch a group that is gone.
// The group is set as the target so that KillTweensOf can find the fade.
engine::Tween FadePointer(engine::CanvasGroup& group, float to) {
  engine::Ref<engine::CanvasGroup> ref(&group);
  return engine::Tween::To([ref] { return ref ? ref->alpha : 0.0f; },
                           [ref](float a) {
                             if (ref) ref->alpha = a;
                           },
                           to, 0.5f)
      .SetTarget(&group);
}
}  // namespace

void TutorialActionVolume::VolumeEnter() {
  ActionVolume::VolumeEnter();
  if (_pointerCanvasGroup) {
    engine::Ref<engine::GameObject> self(&gameObject());
    // A fade-in still running would work against the fade-out on the same alpha.
    engine::Tween::KillTweensOf(_pointerCanvasGroup.Get());
    FadePointer(*_pointerCanvasGroup, 0).OnComplete([self] {
      if (self) self->SetActive(false);
    });
  } else {
    // With no pointer to fade, the volume is switched off at once.
    gameObject().SetActive(false);
  }
  if (_tutorialActionVolumeToActivate) _tutorialActionVolumeToActivate->ActivateTutorialPointer();
}

void TutorialActionVolume::ActivateTutorialPointer() {
  gameObject().SetActive(true);
  if (!_pointerCanvasGroup) return;
  // A fade-out left over from an earlier entry would switch this volume off again on completing.
  engine::Tween::KillTweensOf(_pointerCanvasGroup.Get());
  _pointerCanvasGroup->alpha = 0;
  FadePointer(*_pointerCanvasGroup, 1);
}

void TutorialActionVolume::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.TutorialActionVolumeData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::TutorialActionVolume), "tutorial volume", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<TutorialActionVolume>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
  // Each volume shows the one its record names next; the last match wins.
  const auto& volumes = placing.objects.TutorialActionVolumes();
  for (const auto& ref : volumes) {
    TutorialActionVolume* volume = ref.Get();
    if (!volume) continue;
    // Clearing first means a volume that names no successor, or an ID no volume here has, ends the
    // chain. Two absent IDs do not count as a match.
    volume->_tutorialActionVolumeToActivate = nullptr;
    for (const auto& other : volumes)
      if (TutorialActionVolume* candidate = other.Get();
          candidate && candidate->TutorialVolumeID() && volume->TutorialVolumeIDToActivate() &&
          *candidate->TutorialVolumeID() == *volume->TutorialVolumeIDToActivate())
        volume->_tutorialActionVolumeToActivate = candidate;
  }
}

}  // namespace Quenzo

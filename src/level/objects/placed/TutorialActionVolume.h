#pragma once
#include "engine/ui/Canvas.h"
#include "level/objects/ActionVolume.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/records/TutorialActionVolumeData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// A pointer volume of the tutorial in a level: entering it fades its pointer out and shows
// the next volume's. The tutorials of the screens use this same volume.
class TutorialActionVolume : public PlacedObject<TutorialActionVolumeData, ActionVolume> {
 public:
  using PlacedObject<TutorialActionVolumeData, ActionVolume>::Init;
  engine::Ref<TutorialActionVolume> _tutorialActionVolumeToActivate;
  engine::Ref<engine::CanvasGroup> _pointerCanvasGroup;  // set on the object template
  void AssignTutorialActionVolumeToActivate(TutorialActionVolume* volume) { _tutorialActionVolumeToActivate = volume; }
  // The player's character entered the volume.
  void VolumeEnter() override;
  void ActivateTutorialPointer();
  const std::optional<std::string>& TutorialVolumeID() const { return _data.ID; }
  const std::optional<std::string>& TutorialVolumeIDToActivate() const { return _data.TutorialVolumeIDToActivate; }
  TutorialActionVolume* VolumeToActivate() const { return _tutorialActionVolumeToActivate.Get(); }
  // Starts hidden unless it is active by default; the volume before it in the chain shows it.
  void Init(const TutorialActionVolumeData& data) override;
  // Builds the section's records of this kind, then links each volume to the one it shows next.
  static void PlaceAll(ObjectPlacing& placing);

 protected:
  // A pointer shows the way however the hero goes along it, run by the game or by the player.
  bool NoticesWalkedCharacter() const override { return true; }
};

}  // namespace Quenzo

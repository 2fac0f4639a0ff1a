#pragma once
#include "engine/audio/SoundLibrary.h"

namespace Quenzo {

// Short stand-in sounds for every fixed group the sound service and the widgets ask for,
// on the buses the settings mute, until the content ships sound files.
engine::SoundLibrary StandInSoundLibrary();

// Adds the stand-in groups the sound manager does not hold yet (authored ones win), so
// requests do not each report a missing group.
void LoadStandInSounds();

}  // namespace Quenzo

/*
 * Passes a gate's squeak on, volume and pitch unchanged, to the sound controller found at that
 * moment, and is registered from Awake until it is destroyed.
 */
#include "shell/GateSqueekSoundLink.h"

#include "foundation/Service.h"
#include "shell/presentation/SoundController.h"

namespace Quenzo {

GateSqueekSoundLink::~GateSqueekSoundLink() { OnDestroy(); }

void GateSqueekSoundLink::Awake() { Service<GateSqueekSound>::Register(this); }

void GateSqueekSoundLink::OnDestroy() { Service<GateSqueekSound>::Unregister(this); }

void GateSqueekSoundLink::PlayGateSqueek(float volume, float pitch) {
  if (auto* sounds = Service<SoundController>::Get()) sounds->PlayGateSqueek(volume, pitch);
}

}  // namespace Quenzo

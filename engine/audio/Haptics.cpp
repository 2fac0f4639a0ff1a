/*
 * Appends each request, stamped with the current frame, to a history held by a system of the
 * current world, so reading and clearing act on that world's records.
 */
#include "engine/audio/Haptics.h"

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct HapticsRecorder : System {
  std::vector<HapticRecord> history;
};
HapticsRecorder& Rec() { return World::Current().Get<HapticsRecorder>(); }
}  // namespace

void Haptics::Play(HapticType type) { Rec().history.push_back({type, World::Current().clock().frameCount}); }
const std::vector<HapticRecord>& Haptics::history() { return Rec().history; }
void Haptics::ClearHistory() { Rec().history.clear(); }

}  // namespace engine

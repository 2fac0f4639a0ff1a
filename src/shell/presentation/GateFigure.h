#pragma once

namespace engine {
class GameObject;
}

namespace Quenzo {

// The teleport gate as the player sees it: a stone arch the hero walks through, with the glow
// of the way out in its mouth and two wooden doors (shown by exit gates only) hung on hinges
// that `TeleportGate` swings open. Gives the object its `TeleportGate` when it has none.
void AddTeleportGateFigure(engine::GameObject& gate);

}  // namespace Quenzo

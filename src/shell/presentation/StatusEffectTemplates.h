#pragma once

namespace Quenzo {

// Registers the burning ("DSEffect-Fire") and frozen ("DSEffect-Frozen") looks the status
// states take from the object pool. Safe to call again.
void RegisterStatusEffectTemplates();

}  // namespace Quenzo

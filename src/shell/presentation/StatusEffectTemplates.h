#pragma once

namespace Quenzo {

// Registers the status-effect visuals the status states take from the object pool: the
// burning ("DSEffect-Fire") and frozen ("DSEffect-Frozen") looks, and a plain visual for
// every other state the content names. Safe to call again.
void RegisterStatusEffectTemplates();

}  // namespace Quenzo

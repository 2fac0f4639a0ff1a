#pragma once

namespace Quenzo {

// The sidekick kinds' object templates, by the names the skill levels give them.
void RegisterSidekickTemplates();

}  // namespace Quenzo

#pragma once
#include <optional>

namespace Quenzo {

class AbilityConfig;
class BattleBar;
class Character;

// The player's abilities and charge as the battle bar reads them, taken from the
// character's ability part. Abilities are matched by id: the bar's catalogue and the
// character's grants may hold different copies of one configuration.
namespace HudAbilities {

// Uses left of an owned ability; none when the character has no entry for it (or no
// ability part).
std::optional<int> OwnedCount(const Character* hero, const AbilityConfig& ability);

// Fills the character's owned abilities from the player's save when it owns none yet, so
// the bar shows what the player brought into the battle. Unknown ids are logged and dropped.
void LoadSavedAbilities(Character* hero);

// Consumes one use (never below zero, the entry stays) and runs the cooldown fill on the
// bar's buttons of that ability. False (logged) when the character has no entry for it.
bool UseStackable(Character* hero, const AbilityConfig& ability, BattleBar* bar);

// Charge over the damage needed for a full charge (1 and above: full).
float ChargePercent(const Character* hero);
// Arms the charged shot and empties the charge; only at a full charge or above.
bool UseCharge(Character* hero);

}  // namespace HudAbilities
}  // namespace Quenzo

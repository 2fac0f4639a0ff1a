#pragma once
#include <map>
#include <optional>
#include <string>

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

// Adds the player's saved abilities to the character's, once per character, so the bar
// shows what the player brought into the battle. Unknown ids are logged and dropped.
void LoadSavedAbilities(Character* hero);
// What the save commit writes: each owned ability's id to its count. None until the
// character's saved counts were loaded (the save's table is the truth until then).
std::optional<std::map<std::string, int>> SavedForm(const Character* hero);

// Consumes one use (never below zero, the entry stays), carries the ability out and runs
// the cooldown fill on the bar's buttons of that ability. False (logged) when the
// character has no entry for it.
bool UseStackable(Character* hero, const AbilityConfig& ability, BattleBar* bar);

// Charge over the damage needed for a full charge (1 and above: full).
float ChargePercent(const Character* hero);
// Arms the charged shot and empties the charge; only at a full charge or above.
bool UseCharge(Character* hero);

}  // namespace HudAbilities
}  // namespace Quenzo

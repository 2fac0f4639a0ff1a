#pragma once
#include <string>

#include "screens/ScreenOpener.h"

namespace Quenzo {

// Builds the home and its screens on the main view stack (after the battle screens): the
// tab menu, the header, the quest select and quest info, the settings and their popups.
void AttachMenuScreens();

// The menu screens `--show-screen` can open, one line each; they open once the home shows.
void RegisterMenuScreenKinds(ScreenKindRegistry& screens);
bool IsMenuScreen(const std::string& name);

// From the home: the next quest's information, then its begin, as a player's presses would.
// False when the home is not showing.
bool PlayNextQuestFromHome();
// Does that once the home shows (a picture of a battle screen needs a battle).
void PlayNextQuestWhenHomeShows();

}  // namespace Quenzo

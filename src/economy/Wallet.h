#pragma once
// The wallet interface sits with combat, where the level's pickups can credit it too.
#include "combat/Wallet.h"

#include "config/SpawnablePrefabEntry.h"

#include "config/ConfigMembers.h"

namespace Quenzo {}  // namespace Quenzo

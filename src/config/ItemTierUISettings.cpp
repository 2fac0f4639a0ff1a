#include "config/ItemTierUISettings.h"

#include "config/ConfigMembers.h"

namespace Quenzo {}  // namespace Quenzo

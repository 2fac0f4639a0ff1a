#include "config/IncludeWeighting.h"

#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"

namespace Quenzo {}  // namespace Quenzo

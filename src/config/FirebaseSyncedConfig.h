#pragma once
#include "config/ConfigAsset.h"

namespace Quenzo {

// Base of the configuration assets whose values may one day be synced from remote
// configuration (game, player and monetization tuning). It adds nothing of its own.
class FirebaseSyncedConfig : public ConfigAsset {
 public:
  virtual ~FirebaseSyncedConfig() = default;
};

}  // namespace Quenzo

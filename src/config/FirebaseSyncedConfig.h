#pragma once

namespace Quenzo {

// Base of the configuration assets whose values may one day be synced from remote
// configuration (game, player and monetization tuning). It adds nothing of its own.
class FirebaseSyncedConfig {
 public:
  virtual ~FirebaseSyncedConfig() = default;
};

}  // namespace Quenzo

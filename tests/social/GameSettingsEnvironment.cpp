/*
 * Static initialisation adds the environment, before main; googletest then owns it.
 */
#include "support/GameSettingsEnvironment.h"

namespace {
[[maybe_unused]] auto* const gGameSettings =
    ::testing::AddGlobalTestEnvironment(new quenzo_test::GameSettingsEnvironment);
}  // namespace

#pragma once
#include <string_view>

#include "engine/tween/Ease.h"

namespace Quenzo {

// An ease named in configuration ("OutQuart"); an unknown name gives `fallback`, logged.
engine::Ease EaseFromName(std::string_view name, engine::Ease fallback);

}  // namespace Quenzo

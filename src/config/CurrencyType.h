#pragma once
#include "config/ConfigRecord.h"

namespace Quenzo {

// The currency a resource awards; None for a resource that is no currency.
enum class CurrencyType { None = 0, SC = 1, HC = 2, STARC = 3, Cash = 4, Resource = 5 };

QUENZO_ENUM_NAMES(CurrencyType, {{CurrencyType::None, "None"},
                                 {CurrencyType::SC, "SC"},
                                 {CurrencyType::HC, "HC"},
                                 {CurrencyType::STARC, "STARC"},
                                 {CurrencyType::Cash, "Cash"},
                                 {CurrencyType::Resource, "Resource"}})

}  // namespace Quenzo

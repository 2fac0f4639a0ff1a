#include "config/ConfigAssets.h"

#include "foundation/TypeName.h"

namespace Quenzo::detail {

void LogWrongKind(const std::string& name, const std::type_info& actual, const std::type_info& wanted) {
  engine::Log::Error("[ConfigAssets] Asset '" + name + "' is a " + TypeName::Simple(actual) + ", not a " +
                     TypeName::Simple(wanted));
}

}  // namespace Quenzo::detail

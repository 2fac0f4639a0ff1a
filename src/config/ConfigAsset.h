#pragma once
#include <string>

namespace Quenzo {

// Base of the catalogue records that are assets of their own: they know the resource
// name they were loaded under, which lookups name in their log lines.
class ConfigAsset {
 public:
  virtual ~ConfigAsset() = default;

  // The resource name ("equipment/helmet-iron_Rare"); empty for a record made in code.
  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  std::string _name;
};

}  // namespace Quenzo

#include "config/SkillConfig.h"

#include "config/ConfigAssets.h"
#include "config/SkillElement.h"

namespace Quenzo {

void SkillConfig::Init() {
  for (const auto& element : _skillElements)
    if (element) element->Init(this);
  if (_baseSkillElementNewMetaMode) _baseSkillElementNewMetaMode->Init(this);
}

void SkillConfig::Read(const nlohmann::json& j) {
  ResourceConfig::Read(j);
  using namespace ConfigJson;
  GetRefs(j, "SkillElements", _skillElements);
  GetRef(j, "BaseSkillElementNewMetaMode", _baseSkillElementNewMetaMode);
  Get(j, "AppearWeight", AppearWeight);
}

}  // namespace Quenzo

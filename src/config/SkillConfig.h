#pragma once
#include <memory>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ResourceConfig.h"

namespace Quenzo {

class SkillElement;

// A skill the character gains during a run, with its levels in authored order.
class SkillConfig : public ResourceConfig {
 public:
  const std::vector<std::shared_ptr<SkillElement>>& SkillElements() const { return _skillElements; }
  // The single element used in new-meta mode; may be none.
  const std::shared_ptr<SkillElement>& BaseSkillElementNewMetaMode() const { return _baseSkillElementNewMetaMode; }
  float AppearWeight = 1;

  // Tells every element (and the new-meta element) that it belongs to this skill.
  void Init();
  // Authoring action: adds this skill to the skill catalogue the root configuration chooses.
  void AddToAllSkillsConfig();

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;
  // Authoring and tests: set the levels directly.
  void SetSkillElements(std::vector<std::shared_ptr<SkillElement>> elements) { _skillElements = std::move(elements); }

 private:
  std::vector<std::shared_ptr<SkillElement>> _skillElements;
  std::shared_ptr<SkillElement> _baseSkillElementNewMetaMode;

 public:
  static constexpr auto Members() {
    return Extend(ResourceConfig::Members(), Field("SkillElements", &SkillConfig::_skillElements),
                  Field("BaseSkillElementNewMetaMode", &SkillConfig::_baseSkillElementNewMetaMode),
                  Field("AppearWeight", &SkillConfig::AppearWeight));
  }
};

}  // namespace Quenzo

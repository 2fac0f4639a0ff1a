#pragma once
#include <string>

#include "data/TitleData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Transform;
class CanvasGroup;
}  // namespace engine

namespace Quenzo {

struct CatalogBaseConfig;

// One reward of a pinata: its icon, quantity and title, hidden until it has flown in.
class RewardBox : public engine::Component {
 public:
  enum class Mode { Simple = 0, Detailed = 1, Hidden = 2 };
  static constexpr float cSize = 150;

  static RewardBox* Create(engine::Transform& parent, const std::string& name);

  void Init(const ClientServerShared::TitleDataReward& reward, bool claimed, Mode mode);
  // A currency's counter flies in from the box (the opening already paid it; items came
  // with the inventory's unlock); then the claimed look.
  void Claim();
  void PlayAppearVFX();

  const ClientServerShared::TitleDataReward& Reward() const { return _reward; }
  Mode CurrentMode() const { return _mode; }
  bool Claimed() const { return _claimed; }
  bool IconShown() const;
  bool QuantityShown() const;
  const std::string& QuantityText() const { return _quantityText->text; }
  const std::string& TitleText() const { return _titleText->text; }
  bool TitleShown() const;
  float IconAlpha() const { return _icon->color.a; }

 private:
  void ShowClaimed();

  ClientServerShared::TitleDataReward _reward;
  const CatalogBaseConfig* _config = nullptr;
  Mode _mode = Mode::Hidden;
  bool _claimed = false;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _quantityText;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Image> _claimVFX;
  engine::Ref<engine::Image> _appearVFX;
};

}  // namespace Quenzo

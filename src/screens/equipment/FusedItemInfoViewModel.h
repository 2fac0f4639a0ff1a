/*
 * Declares a popup whose two Show overloads share one way of opening: the overload with records
 * calls the one with a level, then fills widgets that Awake made. The accessors read those
 * widgets, not a stored record.
 */
#pragma once
#include "data/SaveRecords.h"
#include "engine/core/Object.h"
#include "shell/ui/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quenzo {

class AttributeDetailedStatContainer;

// The fuse's result: the new item, and its health and attack against the base values of the
// tier it came from.
class FusedItemInfoViewModel : public Popup {
 public:
  using Data = ClientServerShared::CharacterEquipmentData;
  void Awake() override;
  // C++ picks default arguments by static type, so this default applies to calls made through this
  // class.
  void Show(PopupLevel level = {}) override;
  // Title, picture, tier and level come from `after` alone; `before` feeds only the two "before"
  // rows.
  void Show(const Data& before, const Data& after);

  std::string TitleText() const;
  std::string TierText() const;
  std::string LevelText() const;
  // The four row accessors return null until Awake has built the rows.
  AttributeDetailedStatContainer* HealthBefore() const { return _healthBeforeStatContainer.Get(); }
  AttributeDetailedStatContainer* HealthAfter() const { return _healthAfterStatContainer.Get(); }
  AttributeDetailedStatContainer* AttackBefore() const { return _attackBeforeStatContainer.Get(); }
  AttributeDetailedStatContainer* AttackAfter() const { return _attackAfterStatContainer.Get(); }

 private:
  engine::Ref<engine::Image> _equipmentImage, _equipmentImageBackground, _equipmentTypeImage;
  engine::Ref<engine::Text> _equipmentLevelText, _equipmentTitleText, _tierText;
  engine::Ref<AttributeDetailedStatContainer> _healthBeforeStatContainer, _healthAfterStatContainer,
      _attackBeforeStatContainer, _attackAfterStatContainer;
};

}  // namespace Quenzo

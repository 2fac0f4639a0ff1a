#pragma once
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

struct StoreItemConfig;

// A chest's chances of an uncommon, rare, legendary or epic item, opened by its tile's
// information button. A tier it always or never gives has no row.
class ChestTierDropChancePopup : public Popup {
 public:
  enum Row { UnCommon, Rare, Legendary, Epic, RowCount };

  void Awake() override;
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(const StoreItemConfig& itemConfig);
  void Hide(PopupLevel level = {}) override;
  // The chance as shown: a rare chance of 0.2 reads "20%".
  static std::string PercentageText(float chance);

  bool RowShown(Row row) const;
  const std::string& RowText(Row row) const;

 private:
  std::array<engine::Ref<engine::GameObject>, RowCount> _chanceParents;
  std::array<engine::Ref<engine::Text>, RowCount> _percentageTexts;
  bool _initialized = false;
};

}  // namespace Quenzo

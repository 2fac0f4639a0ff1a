/*
 * Declares a panel whose contents all follow from one stored card: Show sets it, Refresh redraws
 * from it, and the actions end in another Refresh or in Hide. The Ref members are filled by Awake,
 * so the getters that read them need it to have run.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/CardConfigProperty.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class CardConfig;
class CardData;
class CardInfoDetailContainer;
class CardInfoUpgradeStatContainer;

// One card's panel over the armory: its picture, level, description, stats now and at the
// next level, its upgrade progress and the Equip button.
class CardInfoViewModel : public ViewModel {
 public:
  // Finished display texts for one stat; `next` holds "MAX!" at the card's top level.
  struct StatRow {
    std::string title, current, next;
  };
  static constexpr float cPanelWidth = 1000, cPanelHeight = 1400;

  void Awake() override;
  void Show(const std::shared_ptr<CardData>& cardData);
  // Opens the panel again for the card shown last. If none was ever given, the panel still opens,
  // with nothing filled in.
  void Show() override { Show(_cardData); }
  void Refresh();
  void OnEquipPressed();
  void OnClosePressed();
  void Hide() override;
  void ShowUpgradeVFXWithDelay();
  void ShowUpgradeVFXInstant();

  // A stat's row at `level` of a card whose top level is `maxLevel`.
  static StatRow StatTexts(CardConfig& card, const CardConfigProperty& property, int level);

  const std::shared_ptr<CardData>& ShownCardData() const { return _cardData; }
  std::vector<StatRow> Rows() const;
  const std::string& LevelText() const { return _levelText->text; }
  bool EquippedBorderShown() const;
  bool EquippedAreaShown() const;
  bool EquipButtonShown() const;
  CardInfoDetailContainer* DetailContainer() const { return _detail.Get(); }

 private:
  void SetupCardProperties();

  // Shared with whoever passed it to Show, so changes to the card's data appear at the next
  // Refresh.
  std::shared_ptr<CardData> _cardData;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _container, _statParent;
  engine::Ref<engine::Text> _nameText, _levelText, _descriptionText;
  engine::Ref<engine::Image> _smallImage, _armourImage, _otherImage;
  engine::Ref<engine::GameObject> _levelContainer, _equippedBorder, _equippedArea;
  engine::Ref<engine::Button> _equipButton;
  engine::Ref<CardInfoDetailContainer> _detail;
  // In display order, replaced as a whole by SetupCardProperties.
  std::vector<engine::Ref<CardInfoUpgradeStatContainer>> _rows;
  // The level badge's size at rest, which both upgrade effects return to.
  engine::Vector2 _levelContainerScale{1, 1};
  bool _initialised = false;
};

}  // namespace Quenzo

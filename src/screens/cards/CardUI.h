/*
 * Declares the base card widget, which the loadout and pack cards extend. Create makes the widget
 * and its parts, then the caller gives it a record with Init; the getters are usable once the
 * parts exist. Subclasses change behaviour by overriding the Init methods and the press, while the
 * layout stays shared.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

class CardData;
class CardUIDetailContainer;

// One card of the armory, owned or locked, with the detail area under it.
class CardUI : public engine::Component {
 public:
  static constexpr float cWidth = 310, cHeight = 440;

  // A card widget of type T under `parent`.
  template <class T>
  static T* Create(engine::Transform& parent, const std::string& name) {
    // T must derive from CardUI. Build is not virtual, so a derived card gets the same parts, and
    // it runs here because the parts must exist before Init.
    auto* rt = MakeRect(parent, name);
    auto* card = rt->gameObject().AddComponent<T>();
    card->Build();
    return card;
  }

  virtual void Init(const std::shared_ptr<CardData>& cardData, bool showDetails);
  virtual void InitOwned();
  virtual void InitLocked();
  virtual void OnPressedCardUI();
  // Call this after the assigned record has changed; it keeps the detail area's visibility as Init
  // or the detail area last set it.
  void RefreshUIFromAssignedData();
  void RemoveCardFromNotSeenInArmory();
  void ShowUpgradeVFXWithDelay();
  void ShowUpgradeVFXInstant();
  void OnDestroy() override;

  const std::shared_ptr<CardData>& AssignedCardData() const { return _cardData; }
  CardUIDetailContainer* DetailContainer() const { return _detail.Get(); }
  engine::Button* Button() const { return _button.Get(); }
  bool OwnedShown() const;
  bool LockedShown() const;
  bool EquippedShown() const;
  bool NewBadgeShown() const;
  const std::string& LevelText() const;
  const std::string& NameText() const;

 protected:
  static engine::RectTransform* MakeRect(engine::Transform& parent, const std::string& name);
  void Build();

  // Shared with the code that supplied it, so a level-up made elsewhere on the same record shows
  // at the next refresh. Null until Init.
  std::shared_ptr<CardData> _cardData;
  engine::Ref<engine::GameObject> _owned, _locked, _equippedBorder, _newBadge, _levelContainer, _upgradeEffect;
  engine::Ref<engine::Text> _ownedName, _levelText, _lockedName;
  engine::Ref<engine::Image> _ownedIcon, _lockedIcon;
  engine::Ref<CardUIDetailContainer> _detail;
  engine::Ref<engine::Button> _button;
};

}  // namespace Quenzo

#pragma once
#include "engine/core/Component.h"
#include "foundation/EnumNames.h"

namespace Quenzo {

enum class MainTabMenuType {
  Store = 0,
  Play = 1,
  Social = 2,
  Equipment = 3,
  Armory = 4,
  Events = 5,
  Settings = 6,
  CharacterLevel = 7,
  Shop = 8
};
QUENZO_ENUM_NAMES(MainTabMenuType, {{MainTabMenuType::Store, "Store"},
                                    {MainTabMenuType::Play, "Play"},
                                    {MainTabMenuType::Social, "Social"},
                                    {MainTabMenuType::Equipment, "Equipment"},
                                    {MainTabMenuType::Armory, "Armory"},
                                    {MainTabMenuType::Events, "Events"},
                                    {MainTabMenuType::Settings, "Settings"},
                                    {MainTabMenuType::CharacterLevel, "CharacterLevel"},
                                    {MainTabMenuType::Shop, "Shop"}})
enum class SocialTabs { Clans = 0, Friends = 1 };

// The home screen's tab menu as the UI service drives it; the screens implement it.
class MainTabMenu : public engine::Component {
 public:
  // The first visible tab button of that type, or null.
  virtual engine::Component* FindVisibleTabButton(MainTabMenuType menuType) const = 0;
  virtual void UnlockTabMenuSequence(engine::Component* tabButton) = 0;
  virtual bool InMenuTabButtonUnlockSequence() const = 0;
  // Whether the player can swipe between tab pages.
  virtual void SetPagingEnabled(bool enabled) = 0;
};

}  // namespace Quenzo

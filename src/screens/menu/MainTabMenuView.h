#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/TitleData.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "screens/menu/MainTabMenuRules.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/MainTabMenu.h"

namespace Quenzo {

class ViewModel;

// The home screen's bar of tab buttons over one page per reachable tab (the play page, the
// settings). It decides the tabs from the title data's gates and the meta, orders them,
// keeps the focus on the active tab and shows the home between quests.
class MainTabMenuView : public MainTabMenu, public HomeScreen {
 public:
  static constexpr float cBarHeight = 170;
  static constexpr float cSelectedYMovement = 15;

  struct TabButton {
    MainTabMenuType type = MainTabMenuType::Play;
    std::string labelTerm;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> newAlertIcon, upgradeIcon;
    engine::Ref<ViewModel> page;
    std::shared_ptr<ClientServerShared::TDFeatureState> state;
  };

  ~MainTabMenuView() override;
  void Awake() override;
  void OnDestroy() override;
  // Puts the equipment lesson's pointer on its tab once it is due and nothing covers the tab.
  void Update() override;

  // Arranges the bar; again after an unlock.
  void Init();
  bool Initiated() const { return _initiated; }
  // The labels again, in the current language; the active tab is kept.
  void Relabel();

  // HomeScreen
  void ShowHome(bool questComplete) override;
  void HideHome() override;
  bool HomeShown() const override { return _shown; }

  // MainTabMenu
  engine::Component* FindVisibleTabButton(MainTabMenuType menuType) const override;
  void UnlockTabMenuSequence(engine::Component* tabButton) override;
  bool InMenuTabButtonUnlockSequence() const override { return false; }
  void SetPagingEnabled(bool enabled) override { _pagingEnabled = enabled; }

  void OnPressed(MainTabMenuType type);
  void GoToDefaultTab();
  void GoToQuestTab(bool questComplete);
  void GoToTab(MainTabMenuType type);
  // The bar and its active page step aside (a 3D scene takes the screen) and come back,
  // on the same tab unless asked for the default one.
  void Hide();
  void Show(bool goToDefaultTab);
  // Lights each live tab's badge from what its page counted when last viewed.
  void RefreshMenuTabButtonsState();
  bool AlertShown(MainTabMenuType type) const;
  bool UpgradeShown(MainTabMenuType type) const;
  // The button's label and whether it takes a press, as the bar shows them now.
  std::string TabLabel(MainTabMenuType type) const;
  bool TabPressable(MainTabMenuType type) const;
  MainTabMenuType ActiveTab() const { return _activeTab; }
  ViewModel* ActivePage() const;
  const std::vector<MainTabMenuType>& VisibleButtons() const { return _visible; }
  const std::vector<MainTabMenuType>& LiveTabButtons() const { return _live; }

 private:
  TabButton* Find(MainTabMenuType type);
  const TabButton* Find(MainTabMenuType type) const;
  void SetTabActive(MainTabMenuType type);
  static void HideBadges(TabButton& tab);
  // The button's label, dimming and press from its gate.
  static void ApplyLook(TabButton& tab);
  // The button's own copy of its gate, marked unlocked or locked, and its look again.
  static void SetTabMenuUnLockedState(TabButton& tab, bool unlocked);
  // Whether a refresh marks the tab's button unlocked: the armory and the shop once seen or
  // reached, any other tab as its gate has it now.
  static bool MarkedUnlockedNow(const TabButton& tab);
  // The badge the tab's rule lights from what its page and the save hold now.
  static MainTabMenuRules::Badge BadgeFor(MainTabMenuType type);
  // New items, nothing worn and the equipment lesson not yet seen.
  static bool EquipmentLessonDue();
  // The lesson's pointer on the tab's button, which takes presses again once it is there.
  void StartMenuTabButtonTutorial(TabButton& tab);
  // A press at the button's centre reaches the button (no screen lies over it).
  static bool Reachable(const TabButton& tab);

  std::vector<TabButton> _allTabButtons;
  std::vector<MainTabMenuType> _visible, _live;
  MainTabMenuType _defaultTab = MainTabMenuType::Play;
  MainTabMenuType _activeTab = MainTabMenuType::Play;
  engine::Ref<engine::RectTransform> _bar;
  engine::Ref<engine::RectTransform> _tabFocusIndicator;
  bool _initiated = false;
  bool _shown = false;
  bool _pagingEnabled = true;
  float _lessonCheckedAt = -1;
};

}  // namespace Quenzo

// The home's Social tab in the booted game, offline: the offline panel covers the tabs, the
// friends list is empty without a friends model behind it, and the chat says it cannot send.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TypeInto.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/MenuScreens.h"
#include "screens/social/ChatInputArea.h"
#include "screens/social/ChatScroller.h"
#include "screens/social/FriendChatViewModel.h"
#include "screens/social/FriendsListViewModel.h"
#include "screens/social/SocialViewModel.h"
#include "shell/GameScenes.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/Localization.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// The game booted with its home, as the executable boots it, on a scratch preferences file.
class BootedHome {
 public:
  BootedHome()
      : _prefs(std::filesystem::temp_directory_path() / ("quenzo-social-" + std::to_string(::getpid()) + ".json")) {
    std::filesystem::remove(_prefs);
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(_prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    MainSceneOptions options;
    options.onBuilt = [](engine::Scene&) {
      AttachBattleScreens();
      AttachMenuScreens();
    };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
    harness.StepUntil(
        [] {
          auto* home = Service<HomeScreen>::Get();
          return home && home->HomeShown();
        },
        3000);
  }
  ~BootedHome() {
    SetMainSceneOptions(MainSceneOptions{});
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(_prefs);
  }
  engine::Harness harness;

 private:
  std::filesystem::path _prefs;
};

TEST(SocialScreens, TheSocialTabOpensOnItsOfflinePanelAndOnlineModeTakesItAway) {
  BootedHome game;
  ASSERT_TRUE(ScreenOpener::Open("social")) << game.harness.log().Dump();
  auto* social = FindScreen<SocialViewModel>();
  ASSERT_NE(social, nullptr) << game.harness.log().Dump();
  EXPECT_TRUE(social->OfflinePanelShown());
  EXPECT_EQ(social->ActiveTab(), SocialTabs::Friends);
  ASSERT_NE(social->FriendsList(), nullptr);
  EXPECT_TRUE(social->FriendsList()->Rows().empty());
  EXPECT_EQ(social->FriendsList()->CountText(), "0/0 Online");
  social->OnOnlineModeChanged(true);
  EXPECT_FALSE(social->OfflinePanelShown());
  social->OnOnlineModeChanged(false);
  EXPECT_TRUE(social->OfflinePanelShown());
  social->OnTabPressed(SocialTabs::Clans);
  EXPECT_FALSE(social->FriendsList()->gameObject().activeSelf());
  EXPECT_FALSE(game.harness.log().Contains("[ScreenOpener]")) << game.harness.log().Dump();
}

TEST(SocialScreens, TheHomeBarShowsTheSocialTabAndItsPressOpensTheSocialPage) {
  BootedHome game;
  auto* menu = Service<MainTabMenuView>::Get();
  ASSERT_NE(menu, nullptr);
  auto* tab = menu->FindVisibleTabButton(MainTabMenuType::Social);
  ASSERT_NE(tab, nullptr) << "the shipped title data gates the Social tab off";
  auto* button = tab->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsInteractable());
  button->onClick.Invoke();
  game.harness.Step(2);
  EXPECT_EQ(menu->ActiveTab(), MainTabMenuType::Social);
  auto* social = FindScreen<SocialViewModel>();
  ASSERT_NE(social, nullptr);
  EXPECT_EQ(menu->ActivePage(), social);
  EXPECT_TRUE(social->gameObject().activeInHierarchy());
  EXPECT_TRUE(social->OfflinePanelShown());
  // And back to the quests by the bar.
  menu->FindVisibleTabButton(MainTabMenuType::Play)->GetComponent<engine::Button>()->onClick.Invoke();
  game.harness.Step(2);
  EXPECT_FALSE(social->gameObject().activeSelf());
}

TEST(SocialScreens, TheChatTakesWhatIsTypedAndOfflineKeepsItAndSaysItWasNotSent) {
  BootedHome game;
  ASSERT_TRUE(ScreenOpener::Open("friend-chat")) << game.harness.log().Dump();
  game.harness.Step(2);
  auto* chat = FindScreen<FriendChatViewModel>();
  ASSERT_NE(chat, nullptr) << game.harness.log().Dump();
  ChatInputArea* area = chat->InputArea();
  ASSERT_TRUE(area->MessageButtonShown()) << "the shipped title data allows text messages";
  EXPECT_EQ(area->StatusText(), Tr("chat-offline"));
  engine::InputField* field = area->HiddenInputField();
  TapOn(game.harness, *field);
  ASSERT_TRUE(field->isFocused()) << "a press on the field focuses it";
  EXPECT_TRUE(chat->Scroller()->KeyboardRaised());
  TypeText(game.harness, std::string(250, 'x'));
  EXPECT_EQ(area->Text().size(), 200u) << "the envelope's text limit";
  TypeText(game.harness, std::string(200, '\b') + "hello\n");
  EXPECT_EQ(area->Text(), "hello") << "Return sends; offline the text stays";
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(chat->Scroller()->KeyboardRaised());
  EXPECT_EQ(area->StatusText(), Tr("chat-send-failed"));
  EXPECT_NE(area->StatusText(), "chat-send-failed") << "the term has its text";
  // The send button does the same; an empty field sends nothing.
  TapOn(game.harness, *field);
  TypeText(game.harness, std::string(5, '\b'));
  area->SendMessage();
  EXPECT_EQ(area->StatusText(), Tr("chat-send-failed")) << "unchanged: nothing was tried";
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace quenzo_test

// The home's Social tab in the booted game, offline: the offline panel covers the tabs, the
// friends list is empty without a friends model behind it, and the chat says it cannot send.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TypeInto.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/TimeService.h"
#include "data/TitleData.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/MenuScreens.h"
#include "screens/social/AvatarDisplay.h"
#include "screens/social/ChatBubbleMessage.h"
#include "screens/social/ChatCellView.h"
#include "screens/social/ChatClanNotification.h"
#include "screens/social/ChatInputArea.h"
#include "screens/social/ChatScroller.h"
#include "screens/social/EmotesSelectPanel.h"
#include "screens/social/FriendChatViewModel.h"
#include "screens/social/FriendsListViewModel.h"
#include "screens/social/SocialViewModel.h"
#include "shell/GameScenes.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/Localization.h"
#include "social/ChatCellViewData.h"
#include "social/SharedMessagingUtils.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// The game booted with its home, as the executable boots it, on a scratch preferences file.
class BootedHome {
 public:
  // The process id in the file name gives each test process its own preferences, so runs side by
  // side do not overwrite one another. The body's order matters: preferences are opened and the
  // scene options set before LoadScene starts the boot that depends on them.
  BootedHome()
      : _prefs(std::filesystem::temp_directory_path() / ("quenzo-social-" + std::to_string(::getpid()) + ".json")) {
    // Two kinds of leftovers are cleared: a file from an earlier process that had the same id, and
    // values still in memory from a previous test in this process.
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
    // Loading spans many steps, and early on there may be no HomeScreen service yet, hence the
    // null check before HomeShown. The tests look up services and screens straight after
    // construction, so the wait belongs here.
    harness.StepUntil(
        [] {
          auto* home = Service<HomeScreen>::Get();
          return home && home->HomeShown();
        },
        3000);
  }
  // The scene options and the in-memory preferences outlive this object, so both are put back to
  // their defaults for the next test. The body runs while the harness member still exists, since
  // members are destroyed after it.
  ~BootedHome() {
    SetMainSceneOptions(MainSceneOptions{});
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(_prefs);
  }
  // Declared before _prefs, so it is constructed first and is already in place when the
  // constructor body registers and loads scenes. Public because the tests step it and read its
  // log.
  engine::Harness harness;

 private:
  std::filesystem::path _prefs;
};

TEST(SocialScreens, TheSocialTabOpensOnItsOfflinePanelAndOnlineModeTakesItAway) {
  BootedHome game;
  // ASSERT rather than EXPECT, here and for the null checks below, because the later lines would
  // dereference a screen that is not there. The streamed log shows what the game reported up to
  // the failure.
  ASSERT_TRUE(ScreenOpener::Open("social")) << game.harness.log().Dump();
  auto* social = FindScreen<SocialViewModel>();
  ASSERT_NE(social, nullptr) << game.harness.log().Dump();
  EXPECT_TRUE(social->OfflinePanelShown());
  EXPECT_EQ(social->ActiveTab(), SocialTabs::Friends);
  ASSERT_NE(social->FriendsList(), nullptr);
  EXPECT_TRUE(social->FriendsList()->Rows().empty());
  EXPECT_EQ(social->FriendsList()->CountText(), "0/0 Online");
  // The handler is called directly, so the switch to online and back is tested without any
  // connection.
  social->OnOnlineModeChanged(true);
  EXPECT_FALSE(social->OfflinePanelShown());
  social->OnOnlineModeChanged(false);
  EXPECT_TRUE(social->OfflinePanelShown());
  social->OnTabPressed(SocialTabs::Clans);
  // activeSelf looks at the list's own switch, so a hidden parent could not make this pass.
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
  // Checked separately because the Invoke below raises the click event itself instead of going
  // through a tap on the button.
  ASSERT_TRUE(button->IsInteractable());
  button->onClick.Invoke();
  game.harness.Step(2);
  EXPECT_EQ(menu->ActiveTab(), MainTabMenuType::Social);
  auto* social = FindScreen<SocialViewModel>();
  ASSERT_NE(social, nullptr);
  // Compares pointers: the page the bar holds as active must be the same instance that FindScreen
  // returns, not a second copy.
  EXPECT_EQ(menu->ActivePage(), social);
  // activeInHierarchy also needs every parent to be active, so this proves the page can really be
  // on view, which activeSelf alone would not.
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
  // Expected texts go through Tr, so the check does not depend on the wording or the language of
  // the translation.
  EXPECT_EQ(area->StatusText(), Tr("chat-offline"));
  engine::InputField* field = area->HiddenInputField();
  // A tap through the harness, not a direct focus call, so the press has to reach the field. The
  // focus it gives is what raises the chat's keyboard layout, checked below.
  TapOn(game.harness, *field);
  ASSERT_TRUE(field->isFocused()) << "a press on the field focuses it";
  EXPECT_TRUE(chat->Scroller()->KeyboardRaised());
  // 250 characters are typed and the last 50 are dropped, leaving 200.
  TypeText(game.harness, std::string(250, 'x'));
  EXPECT_EQ(area->Text().size(), 200u) << "the envelope's text limit";
  // The 200 backspaces remove exactly the 200 characters that were kept, so any surplus would show
  // up in front of "hello". The closing newline then submits the text.
  TypeText(game.harness, std::string(200, '\b') + "hello\n");
  EXPECT_EQ(area->Text(), "hello") << "Return sends; offline the text stays";
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(chat->Scroller()->KeyboardRaised());
  EXPECT_EQ(area->StatusText(), Tr("chat-send-failed"));
  // The comparison above would also hold if Tr merely handed back the term, so this one proves
  // that a translation exists.
  EXPECT_NE(area->StatusText(), "chat-send-failed") << "the term has its text";
  // The send button does the same; an empty field sends nothing.
  TapOn(game.harness, *field);
  // Five backspaces clear the five letters of "hello" that the failed send left in the field.
  TypeText(game.harness, std::string(5, '\b'));
  area->SendMessage();
  EXPECT_EQ(area->StatusText(), Tr("chat-send-failed")) << "unchanged: nothing was tried";
  EXPECT_FALSE(field->isFocused());
}

// A message as the service delivers one on `channel`: `type` from `sender` (a master id),
// written `age` seconds ago; `entity` is the sender's title id the service names with it.
Messaging::ChatCellViewData Delivered(const std::string& channel, int type, const std::string& sender,
                                      const std::string& text, int64_t age, const std::string& entity = "") {
  using ClientServerShared::Messaging::SharedMessagingUtils;
  Messaging::ChatCellViewData m;
  // The base payload carries the type and the sender; the text is added in its encoded form,
  // because ExtractTypeAndMessage reads it back from the payload at the end.
  auto payload = SharedMessagingUtils::GenerateBaseMessage(type, sender);
  payload["msg"] = SharedMessagingUtils::EncodeMessage(text);
  m.Payload.emplace(payload.begin(), payload.end());
  m.Channel = channel;
  m.Publisher = sender;
  m.PublisherEntity = entity;
  // The age is counted from TimeService's clock and not the system's, so it agrees with the game's
  // own idea of now. An age of 3600 gives a time token one hour back, in ticks.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(TimeService::TimeNow().time_since_epoch()).count();
  m.Timetoken = (now - age) * SharedMessagingUtils::cTicksPerSecond;
  // Must come after Payload is filled, since the type and message are taken out of it.
  m.ExtractTypeAndMessage();
  return m;
}

TEST(SocialScreens, ChatRowsAreOurBubblesTheirBubblesAndClanNoticesByTheirSenderAndKind) {
  BootedHome game;
  ASSERT_TRUE(ScreenOpener::Open("friend-chat")) << game.harness.log().Dump();
  auto* chat = FindScreen<FriendChatViewModel>();
  ASSERT_NE(chat, nullptr);
  ChatScroller* scroller = chat->Scroller();
  const std::string channel = scroller->ChannelID();
  const std::string me = ClientPlayerInfo::MasterPlayerID();
  // Another player the cache knows, by the title id the service names with the message.
  auto* profiles = Service<ProfileService>::Get();
  ASSERT_NE(profiles->ProfileCache(), nullptr);
  // The profile starts with empty entity data and gets its name from the refresh below. It has two
  // ids: "b0b0b0b0", which messages name as sender, and "t-b0b0", which they pass as the entity.
  auto other = std::make_shared<QuenzoProfile>("b0b0b0b0", "t-b0b0", ClientServerShared::ProfileEntityData{},
                                               ClientServerShared::ReadOnlyEntityData{});
  other->RefreshReadOnlyEntityData([] {
    ClientServerShared::ReadOnlyEntityData r;
    r.DisplayName = "Bartholomew13";  // 13 characters
    return r;
  }());
  profiles->ProfileCache()->AddQuenzoProfileToCache(other);

  // Seven messages go in, and the first six become rows 0 to 5 in this order. Ages of 3600 and 2
  // seconds separate old messages from a fresh one; "c0c0c0c0" is in no cache and comes without an
  // entity id.
  scroller->OnMessage(Delivered(channel, 1, me, "  mine  ", 3600));
  scroller->OnMessage(Delivered(channel, 1, "b0b0b0b0", "theirs", 2, "t-b0b0"));
  scroller->OnMessage(Delivered(channel, 1, "c0c0c0c0", "a stranger's", 3600));
  scroller->OnMessage(Delivered(channel, 3, "b0b0b0b0", "", 3600, "t-b0b0"));
  scroller->OnMessage(Delivered(channel, 5, me, "", 3600));
  scroller->OnMessage(Delivered(channel, 2, me, "an emote", 3600));
  scroller->OnMessage(Delivered("friend-elsewhere", 1, me, "not this chat", 0));
  game.harness.Step(2);
  // Fatal, because the checks below index Data() up to row 3 and ask for cells up to row 5.
  ASSERT_EQ(scroller->Data().size(), 6u) << "a message of another channel is not this chat's";

  auto cell = [&](int i) {
    ChatCellView* view = scroller->CellAt(i);
    // EXPECT, since gtest's fatal assertions can only be used in functions that return void and
    // this lambda returns the view.
    EXPECT_NE(view, nullptr) << "row " << i << " is in view";
    return view;
  };
  ASSERT_NE(cell(0), nullptr);
  EXPECT_EQ(cell(0)->Shown(), "us");
  EXPECT_EQ(cell(0)->OurBubble()->MessageText(), "mine") << "trimmed";
  EXPECT_EQ(cell(0)->OurBubble()->DisplayNameText(), profiles->ClientPlayerInfo()->QuenzoProfile()->DisplayName());
  EXPECT_EQ(cell(0)->OurBubble()->TimestampText(), "an hour ago");
  EXPECT_FALSE(scroller->Data()[0]->HasAnimatedIn) << "an hour-old message arrives still";

  EXPECT_EQ(cell(1)->Shown(), "them");
  EXPECT_EQ(cell(1)->TheirBubble()->DisplayNameText(), "Bartholomew13") << "found by the cache's own key";
  EXPECT_EQ(cell(1)->TheirBubble()->Avatar()->Profile(), other);
  EXPECT_TRUE(scroller->Data()[1]->HasAnimatedIn) << "a fresh message bounces in, once";

  EXPECT_EQ(cell(2)->Shown(), "them");
  EXPECT_EQ(cell(2)->TheirBubble()->DisplayNameText(), Tr("connecting")) << "no profile to be had";

  EXPECT_EQ(cell(3)->Shown(), "clan");
  // The notice shortens long names: of the 13 characters in "Bartholomew13" the first 12 stay,
  // followed by three dots. The bubble in row 1 shows the same name in full.
  EXPECT_EQ(cell(3)->ClanNotice()->DisplayText(), "'Bartholomew1...' " + Tr("joined-the-team") + " 💪");
  EXPECT_TRUE(cell(3)->ClanNotice()->AvatarShown());
  EXPECT_FALSE(cell(3)->ClanNotice()->BadgeShown());
  EXPECT_FLOAT_EQ(scroller->Data()[3]->CellHeight, 100);

  EXPECT_EQ(cell(4)->Shown(), "clan");
  EXPECT_EQ(cell(4)->ClanNotice()->DisplayText(), Tr("team-created") + " 🎉");
  EXPECT_TRUE(cell(4)->ClanNotice()->BadgeShown());
  EXPECT_FALSE(cell(4)->ClanNotice()->AvatarShown());

  EXPECT_EQ(cell(5)->Shown(), "") << "an emote row keeps its room and shows nothing";

  // A row seen again after its view was recycled does not bounce again.
  scroller->Data()[1]->HasAnimatedIn = true;
  // Binds the view of row 1 to the data of row 2, as recycling would. The name has to change from
  // "Bartholomew13" to the connecting text, so nothing of the old row may linger.
  cell(1)->SetData(scroller->Data()[2]);
  EXPECT_EQ(cell(1)->TheirBubble()->DisplayNameText(), Tr("connecting")) << "the recycled row shows its new message";
  EXPECT_FALSE(scroller->Data()[2]->HasAnimatedIn);
}

TEST(SocialScreens, TheEmoteButtonFollowsTheTitleDataAndItsPanelLiftsTheChatAndLowersItAgain) {
  BootedHome game;
  const auto& title = TitleDataService::QuenzoTitleData();
  ASSERT_TRUE(title && title->Features && title->Features->MessagingFeatures);
  // A reference into the shared title data, so the assignments below change what the chat reads
  // the next time it is opened. The shipped emote flag is kept to be restored at the end.
  auto& messaging = *title->Features->MessagingFeatures;
  const bool shipped = messaging.AllowEmotes;
  ASSERT_TRUE(ScreenOpener::Open("friend-chat")) << game.harness.log().Dump();
  auto* chat = FindScreen<FriendChatViewModel>();
  ASSERT_NE(chat, nullptr);
  ChatInputArea* area = chat->InputArea();
  // Compared with the shipped flag instead of a fixed value, so the test holds whichever way the
  // title data sets it.
  EXPECT_EQ(area->EmoteButtonShown(), shipped);
  EXPECT_FALSE(area->BattleButtonShown()) << "no battles between players in this title";

  messaging.AllowEmotes = true;
  // The changed flag is picked up on opening, hence the second Open before the button is checked.
  ASSERT_TRUE(ScreenOpener::Open("friend-chat"));
  EXPECT_TRUE(area->EmoteButtonShown());
  // A chat full enough to reach the list's bottom edge.
  for (int i = 0; i < 10; ++i)
    chat->Scroller()->OnMessage(Delivered(chat->Scroller()->ChannelID(), 1, "c0c0c0c0", "line", 600));
  game.harness.Step(2);
  auto* list = chat->Scroller()->GetComponent<engine::RectTransform>();
  // Measured after the ten rows have settled, as the baseline for both the lift and the return.
  const float rest = list->anchoredPosition.y;
  EmotesSelectPanel* panel = area->EmotesPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->Shown());
  area->OnEmotePressed();
  // Half a second lets the panel's movement finish before positions are read.
  game.harness.StepSeconds(0.5f);
  EXPECT_TRUE(panel->Shown());
  EXPECT_EQ(panel->EmoteButtons().size(), 8u);
  const float lifted = list->anchoredPosition.y;
  EXPECT_GT(lifted, rest) << "the chat moves above the panel";
  // The same button closes the panel. The list must land on its starting position, so an offset
  // left over from the lift would fail here.
  area->OnEmotePressed();
  game.harness.StepSeconds(0.5f);
  EXPECT_FALSE(panel->Shown());
  EXPECT_FLOAT_EQ(list->anchoredPosition.y, rest) << "and back";

  messaging.AllowTextMessaging = false;
  ASSERT_TRUE(ScreenOpener::Open("friend-chat"));
  EXPECT_FALSE(area->MessageButtonShown()) << "text messaging switched off hides the send button";
  // The title data outlives this test's screens, so both flags are set back for the tests that
  // follow.
  messaging.AllowTextMessaging = true;
  messaging.AllowEmotes = shipped;
}

}  // namespace
}  // namespace quenzo_test

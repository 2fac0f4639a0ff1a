// The profile bar, the profile view and its popups, the invite and add-by-id popups, the
// toasts and badges and the mail screens, in the booted game with its home.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "HomeGame.h"
#include "TypeInto.h"
#include "config/ClanBadgesConfig.h"
#include "config/ConfigFinder.h"
#include "data/ClientPlayerInfo.h"
#include "data/NetworkService.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/SaveRecords.h"
#include "data/TimeService.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Clipboard.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "foundation/QuenzoRandom.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/menu/ChangeNameViewModel.h"
#include "screens/menu/OverworldViewModel.h"
#include "screens/social/AddFriendByIDPopup.h"
#include "screens/social/AvatarDisplay.h"
#include "screens/social/AvatarGenerator.h"
#include "screens/social/AvatarService.h"
#include "screens/social/ChatMessageNotification.h"
#include "screens/social/ClanBadge.h"
#include "screens/social/ClanBadgeSelectPopup.h"
#include "screens/social/ClanCellView.h"
#include "screens/social/ClanCreateViewModel.h"
#include "screens/social/ClanScroller.h"
#include "screens/social/ClansTabViewModel.h"
#include "screens/social/FindClansViewModel.h"
#include "screens/social/FriendInviteNotification.h"
#include "screens/social/FriendsListViewModel.h"
#include "screens/social/InviteFriendsPopup.h"
#include "screens/social/MailMessageBox.h"
#include "screens/social/MailPopup.h"
#include "screens/social/NotificationBadge.h"
#include "screens/social/NotificationService.h"
#include "screens/social/OnlineStatusUI.h"
#include "screens/social/ProfileButtonWidget.h"
#include "screens/social/ProfileDropdownButton.h"
#include "screens/social/ProfileDropdownOptions.h"
#include "screens/social/ProfileUIController.h"
#include "screens/social/ProfileViewModel.h"
#include "screens/social/ReportViewModel.h"
#include "screens/social/SocialViewModel.h"
#include "screens/social/ViewMailPopup.h"
#include "shell/ui/FeedbackNotification.h"
#include "social/MailService.h"
#include "social/PictureDownloads.h"
#include "social/QuenzoClan.h"
#include "social/SeenService.h"
#include "social/SuggestedClans.h"
#include "support/PngBytes.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;
using ClientServerShared::ErrorHandling::QuenzoErrorCode;

// Another player as the profile fetch and the friends list give one; no tags is a friend.
std::shared_ptr<QuenzoProfile> Player(const std::string& master, const std::string& name,
                                      std::optional<std::vector<std::string>> tags, bool relation = true) {
  // The read-only part is JSON text inside JSON, hence the inner dump(). The title player id is
  // the master id with "t-" in front: "m-bar" becomes "t-m-bar".
  EntityProfileBody body = EntityProfileBody::FromJson(nlohmann::ordered_json{
      {"Lineage", {{"MasterPlayerAccountId", master}, {"TitlePlayerAccountId", "t-" + master}}},
      {"Objects",
       {{"data", {{"EscapedDataObject", "{}"}}},
        {"readonly",
         {{"EscapedDataObject", nlohmann::ordered_json{{"DisplayName", name}, {"PlayerLevel", 4}}.dump()}}}}}});
  auto profile = std::make_shared<QuenzoProfile>(body);
  // Three states come out of two arguments: no relation leaves the friend data unset and makes a
  // stranger, a relation without tags is a friend, and a relation with a tag is an invite under
  // way.
  if (relation) {
    FriendInfo info;
    info.FriendPlayFabId = master;
    info.Tags = std::move(tags);
    profile->SetFriendData(info);
  }
  return profile;
}

// Boots a whole game with its home for each test, on a preferences file of its own, so nothing
// typed, read or added in one test is seen by the next.
class SocialProfileScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    _game = std::make_unique<HomeGame>(_prefs);
    ASSERT_TRUE(_game->StepUntilHome());
  }
  // The game goes first because it writes the preferences file while it lives; removing the file
  // earlier could let it come back. The debug time is shared by the process and has to be reset by
  // hand.
  void TearDown() override {
    _game.reset();
    TimeService::ResetDebugTime();
    std::filesystem::remove(_prefs);
  }
  engine::Harness& harness() { return _game->harness; }
  std::filesystem::path _prefs = FreshPrefs("quenzo-social-profile");
  std::unique_ptr<HomeGame> _game;
};

TEST_F(SocialProfileScreens, TheProfileViewShowsTheLayoutOfTheRelationAndCarriesNoFlagOver) {
  ASSERT_TRUE(ScreenOpener::Open("profile")) << harness().log().Dump();
  auto* view = Service<ProfileViewModel>::Get();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->ProfileOpen());
  ASSERT_TRUE(view->Profile() && view->Profile()->IsOurProfile()) << "offline, the profile shown is the own one";
  EXPECT_TRUE(view->Controller()->SelfLayoutShown());
  EXPECT_FALSE(view->Controller()->OtherLayoutShown());
  EXPECT_FALSE(view->Dropdown()->gameObject().activeSelf()) << "no options on the own profile";

  // One row is one relation; the flags are the buttons expected for it, in the order the loop
  // checks them.
  struct Case {
    std::optional<std::vector<std::string>> tags;
    bool relation, addFriend, inviteSent, decline, chat, removeFriend;
  };
  // The same view is shown all four in turn, so a button left on from the row before fails the
  // next. A friend can be chatted with and removed. "pending" shows that our invite was sent,
  // "unconfirmed" offers accepting or declining theirs, and a stranger can only be added.
  for (const Case& c : {Case{std::nullopt, true, false, false, false, true, true},
                        Case{std::vector<std::string>{"pending"}, true, false, true, false, false, false},
                        Case{std::vector<std::string>{"unconfirmed"}, true, true, false, true, false, false},
                        Case{std::nullopt, false, true, false, false, false, false}}) {
    view->Show(Player("m-other", "Other", c.tags, c.relation));
    auto* controller = view->Controller();
    // Names the row in a failure message. The tag is read only if there are tags; without them the
    // relation tells a friend from a stranger.
    SCOPED_TRACE(c.relation ? (c.tags ? c.tags->front() : "friend") : "stranger");
    EXPECT_TRUE(controller->OtherLayoutShown());
    EXPECT_FALSE(controller->SelfLayoutShown());
    EXPECT_EQ(controller->AddFriendShown(), c.addFriend);
    EXPECT_EQ(controller->InviteSentShown(), c.inviteSent);
    EXPECT_EQ(controller->DeclineShown(), c.decline);
    EXPECT_EQ(controller->ChatShown(), c.chat);
    EXPECT_TRUE(view->Dropdown()->gameObject().activeSelf());
    EXPECT_TRUE(view->Dropdown()->Options()->ReportShown());
    EXPECT_TRUE(view->Dropdown()->Options()->BlockShown());
    EXPECT_EQ(view->Dropdown()->Options()->RemoveFriendShown(), c.removeFriend);
    // The id shown is the master id, not the title id "t-m-other".
    EXPECT_EQ(controller->PlayerIDText(), "m-other");
    EXPECT_EQ(controller->TitleText(), "Other's profile");
  }
  // The shipped title data has clans live: the clan area shows.
  EXPECT_TRUE(view->Controller()->ClanAreaShown());
  view->Hide();
  EXPECT_FALSE(view->ProfileOpen());
}

TEST_F(SocialProfileScreens, TheBarShowsTheActionsOfTheRelationOnly) {
  ASSERT_TRUE(ScreenOpener::Open("friends-list"));
  auto* social = FindScreen<SocialViewModel>();
  ASSERT_NE(social, nullptr);
  ProfileButtonWidget* own = social->FriendsList()->OwnProfileBar();
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->QuenzoProfile()) << "the own bar shows the local player";
  EXPECT_EQ(own->CurrentMode(), ProfileButtonWidget::Mode::OwnProfile);
  // Nobody messages or invites themselves, so the own bar has neither area.
  EXPECT_FALSE(own->InteractionArea()->MessageAreaShown());
  EXPECT_FALSE(own->InteractionArea()->InviteAreaShown());

  // A bar made by the test under the open screen, so it can be given profiles that the offline
  // friends list does not hold.
  auto* bar = ProfileButtonWidget::Make(social->transform(), "TestBar", {0.5f, 0.5f}, {0, 0}, {940, 115});
  struct Case {
    std::optional<std::vector<std::string>> tags;
    bool relation;
    ProfileButtonWidget::Mode mode;
    bool message, invite;
  };
  using M = ProfileButtonWidget::Mode;
  // An invite we sent and no relation at all both end in NonFriend, with neither area. Only
  // "unconfirmed", an invite waiting for our answer, gives Invite.
  for (const Case& c : {Case{std::nullopt, true, M::Message, true, false},
                        Case{std::vector<std::string>{"unconfirmed"}, true, M::Invite, false, true},
                        Case{std::vector<std::string>{"pending"}, true, M::NonFriend, false, false},
                        Case{std::nullopt, false, M::NonFriend, false, false}}) {
    bar->Init(Player("m-bar", "Barry", c.tags, c.relation), nullptr);
    EXPECT_EQ(bar->CurrentMode(), c.mode);
    EXPECT_EQ(bar->InteractionArea()->MessageAreaShown(), c.message);
    EXPECT_EQ(bar->InteractionArea()->InviteAreaShown(), c.invite);
    EXPECT_FALSE(bar->InteractionArea()->AddFriendAreaShown());
    EXPECT_FALSE(bar->InteractionArea()->ClaimRewardAreaShown());
    EXPECT_EQ(bar->DisplayNameText(), "Barry");
  }
  // A null profile is logged and then ignored, so the bar keeps the last row's name instead of
  // going blank.
  bar->Init(nullptr, nullptr);
  EXPECT_TRUE(harness().log().Contains("NULL quenzoprofile passed into ProfileButtonWidget"));
  EXPECT_EQ(bar->DisplayNameText(), "Barry") << "a null profile changes nothing";
}

TEST_F(SocialProfileScreens, TheOnlineLineSaysRecentlyWithinTheHourAndWhenLastSeenAfter) {
  const DateTime now = TimeService::TimeNow();
  // Pins the clock to the moment the ages below are counted from, so the time the test takes
  // cannot push one over a limit.
  TimeService::SetDebugTime(now);
  auto* holder = engine::GameObject::Create("StatusHolder", &FindScreen<SocialViewModel>()->transform());
  auto* status = holder->AddComponent<OnlineStatusUI>();
  status->Build(30);
  auto friendProfile = Player("m-seen", "Seen", std::nullopt);
  // 45 minutes lies within the hour and reads as recent; 180 minutes lies beyond it, and the text
  // then goes on to give the age.
  for (auto [ago, prefix] : {std::pair{std::chrono::minutes(45), std::string("Online recently")},
                             std::pair{std::chrono::minutes(180), std::string("Last online ")}}) {
    // PlayerFriend() can be used here because Player gives a relation unless told otherwise.
    friendProfile->PlayerFriend()->UpdateLastSeenTime(now - std::chrono::duration_cast<TimeSpan>(ago));
    status->Init(friendProfile);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_FALSE(status->OnlineIconShown());
    // rfind with position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ(status->Text().rfind(prefix, 0), 0u) << status->Text();
  }
  status->Init(Player("m-none", "None", std::nullopt, false));
  // The status switches off the object it sits on, not just its text.
  EXPECT_FALSE(holder->activeSelf()) << "no relation, no online line";
}

TEST_F(SocialProfileScreens, AReportNeedsAReasonAndSendsIt) {
  ASSERT_TRUE(ScreenOpener::Open("profile-report")) << harness().log().Dump();
  auto* report = FindScreen<ReportViewModel>();
  ASSERT_NE(report, nullptr);
  report->Show(Player("m-bad", "Mallory", std::nullopt, false));
  // A fresh report starts without a reason, and the button stays off until one is chosen.
  EXPECT_EQ(report->ChosenReason(), ReportReason::None);
  EXPECT_FALSE(report->ReportPressable());
  // Dropdown positions follow the reasons, with 0 as None: position 2 is Option2, as the header
  // then shows.
  report->SetDropdownValue(2);
  EXPECT_TRUE(report->ReportPressable());
  EXPECT_EQ(report->HeaderText(), "Report Mallory for Option2");
  // The reason the player chose reaches the backend with the comment.
  EXPECT_EQ(ReportViewModel::ReportComment(ReportReason::Option2, "spam"), "[Option2] spam");
  // Without a comment the reason stands alone, with no trailing space.
  EXPECT_EQ(ReportViewModel::ReportComment(ReportReason::Option3, ""), "[Option3]");
  // Going back to the first entry takes the reason away again and must disable the button.
  report->SetDropdownValue(0);
  EXPECT_FALSE(report->ReportPressable());
  TapOn(harness(), *report->CommentField());
  TypeText(harness(), "spam <b>links</b>");
  // Text that looks like markup is kept as typed, not stripped or interpreted.
  EXPECT_EQ(report->CommentField()->text(), "spam <b>links</b>");
  // The field already holds 17 characters; 300 more run past the limit, and the surplus is dropped
  // instead of the whole input.
  TypeText(harness(), std::string(300, 'z'));
  EXPECT_EQ(report->CommentField()->text().size(), static_cast<size_t>(ReportViewModel::cCommentLimit));
}

TEST_F(SocialProfileScreens, TheNamePopupFromTheOwnProfileTakesTypingAndChecksWhatWasTyped) {
  ASSERT_TRUE(ScreenOpener::Open("profile")) << harness().log().Dump();
  auto* view = FindScreen<ProfileViewModel>();
  ASSERT_NE(view, nullptr);
  view->EditProfileNameButton();
  harness().Step(2);
  auto* popup = FindScreen<ChangeNameViewModel>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->gameObject().activeSelf());
  auto* field = popup->NameInputField();
  ASSERT_NE(field, nullptr);
  // Kept so that the right number of backspaces can be typed below.
  const std::string current = field->text();
  ASSERT_FALSE(current.empty()) << "the field opens on the current name";

  TapOn(harness(), *field);
  ASSERT_TRUE(field->isFocused());
  // One backspace for each byte of the old name empties the field, and an empty name cannot be
  // confirmed.
  TypeText(harness(), std::string(current.size(), '\b'));
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(popup->ConfirmPressable());
  TypeText(harness(), "Zo");
  EXPECT_FALSE(popup->ConfirmPressable()) << "two characters are too few";
  TypeText(harness(), "e");
  EXPECT_EQ(field->text(), "Zoe");
  EXPECT_TRUE(popup->ConfirmPressable());
  // "Zoe" and nine digits make twelve characters, one of the lengths the button refuses.
  TypeText(harness(), "123456789");
  EXPECT_FALSE(popup->ConfirmPressable()) << "twelve characters are too many";
  // Nine backspaces remove the digits and leave "Zoe", then the mark makes it four characters.
  TypeText(harness(), "\b\b\b\b\b\b\b\b\b!");
  ASSERT_EQ(field->text(), "Zoe!");
  // The button looks at the length alone; which characters are allowed is checked only when the
  // name is confirmed.
  EXPECT_TRUE(popup->ConfirmPressable());
  popup->ConfirmName();
  EXPECT_EQ(popup->LastError(), "name-change-error-alpha-numeric");
  // Replaces the mark with a letter, giving "Zoex", so the next confirm passes the character
  // check.
  TypeText(harness(), "\bx");
  // Starts after the refused attempt, so the line looked for can come only from the second
  // confirm.
  engine::LogCapture log;
  popup->ConfirmName();
  EXPECT_EQ(popup->LastError(), "");
  EXPECT_TRUE(log.Contains("The name change needs a connection")) << "offline nothing is sent";
}

TEST_F(SocialProfileScreens, AddByIdNeedsThreeCharactersAndARefusalNamesItsReason) {
  ASSERT_TRUE(ScreenOpener::Open("add-friend-by-id")) << harness().log().Dump();
  auto* popup = FindScreen<AddFriendByIDPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->Showing());
  // An empty field cannot be submitted, and neither can the two characters typed next.
  EXPECT_FALSE(popup->SubmitPressable());
  TapOn(harness(), *popup->InputField());
  TypeText(harness(), "ab");
  EXPECT_EQ(popup->InputText(), "ab");
  EXPECT_FALSE(popup->SubmitPressable());
  // Empties the field, so the pasted text is all it holds.
  TypeText(harness(), "\b\b");
  // A copied id pasted: one line, cut at the field's limit, and enough to send.
  engine::Clipboard::SetText("0123456789abcdef\n");
  Paste(harness());
  // The line break at the end arrives as a space: 16 characters pasted, 17 in the field.
  EXPECT_EQ(popup->InputText(), "0123456789abcdef ");
  EXPECT_TRUE(popup->SubmitPressable());
  // Another 40 characters on top of the 17 would pass the limit, so only as many as fit are taken.
  engine::Clipboard::SetText(std::string(40, 'f'));
  Paste(harness());
  EXPECT_EQ(popup->InputText().size(), static_cast<size_t>(AddFriendByIDPopup::cIDLimit));
  // Sets the text without the keyboard and brackets the lower limit: two characters are refused,
  // three are enough.
  popup->SetInput("ab");
  EXPECT_FALSE(popup->SubmitPressable());
  popup->SetInput("abc");
  EXPECT_TRUE(popup->SubmitPressable());
  // The text is long enough to send here, so it is the mode alone that stops the submit.
  popup->ClanInvite(true);
  popup->OnSubmitPressed();
  EXPECT_TRUE(popup->Showing()) << "in clan-invite mode the submit does nothing";
  popup->ClanInvite(false);
  using E = ErrorCodes::QuenzoError;
  // The two refusals listed first have a text of their own. Another code, such as the mail one,
  // and an error without a code both fall back to the player not being found.
  EXPECT_EQ(AddFriendByIDPopup::FailureTerm(E(QuenzoErrorCode::AlreadySentFriendRequest)),
            "already-sent-friend-request");
  EXPECT_EQ(AddFriendByIDPopup::FailureTerm(E(QuenzoErrorCode::PlayerOnBlockedList)), "player-on-blocked-list");
  EXPECT_EQ(AddFriendByIDPopup::FailureTerm(E(QuenzoErrorCode::MailGiftAlreadyClaimed)), "could-not-find-player");
  EXPECT_EQ(AddFriendByIDPopup::FailureTerm(E()), "could-not-find-player");
  auto* invite = FindScreen<InviteFriendsPopup>();
  ASSERT_NE(invite, nullptr);
  // The two popups share the flag: setting it on the invite popup must show on the add-by-id
  // popup, where it was just switched off.
  invite->Invite(true);
  EXPECT_TRUE(popup->IsClanInvite()) << "the invite popup hands its clan flag on";
}

TEST_F(SocialProfileScreens, FeedbackWhileAToastShowsIsDroppedAndQueuedToastsFollowEachOther) {
  auto* toasts = Service<NotificationService>::Get();
  ASSERT_NE(toasts, nullptr) << "the canvas holds the toasts";
  auto* feedback = toasts->Feedback();
  toasts->ShowFeedbackNotification("first");
  harness().StepSeconds(0.05f);
  // Comes 0.05 seconds after the first, while that one is still up, so it is dropped and not
  // queued. The check 0.2 seconds later still finds "first".
  toasts->ShowFeedbackNotification("second");
  harness().StepSeconds(0.2f);
  ASSERT_TRUE(feedback->gameObject().activeSelf());
  EXPECT_EQ(feedback->_text->text, "first");
  // About 1.75 seconds after the first request the toast is over, and feedback is accepted again.
  harness().StepSeconds(1.5f);
  EXPECT_FALSE(toasts->IsShowingNotification());
  toasts->ShowFeedbackNotification("third");
  harness().StepSeconds(0.2f);
  EXPECT_EQ(feedback->_text->text, "third");
  // Lets the third toast finish, so the queue below starts with nothing on screen.
  harness().StepSeconds(2.0f);

  // An item of no kind never holds the queue.
  toasts->QueueNotification({NotificationType::Unknown, nullptr, ""});
  // The invite is queued before the chat message and must be shown first; the chat toast has to
  // wait its turn.
  toasts->ShowFriendInviteNotification(Player("m-a", "Alice", std::nullopt));
  toasts->ShowChatNotification(Player("m-b", "Bartholomew-Longname", std::nullopt), "hello there, this is long");
  harness().Step(3);
  EXPECT_TRUE(toasts->InviteToast()->gameObject().activeSelf());
  EXPECT_EQ(toasts->InviteToast()->_playerNameText->text, "Alice");
  // The two waits bracket the change: after about 3.3 seconds the invite still holds the place,
  // and 0.4 seconds later the chat toast has taken it. Changing how long a toast is shown or takes
  // to leave means changing these numbers.
  harness().StepSeconds(3.3f);
  EXPECT_FALSE(toasts->ChatToast()->gameObject().activeSelf()) << "the second waits for the first's exit";
  harness().StepSeconds(0.4f);
  EXPECT_TRUE(toasts->ChatToast()->gameObject().activeSelf());
  // The name is cut after 12 characters and the message after 20, each followed by three dots.
  EXPECT_EQ(toasts->ChatToast()->_mainText->text, "Bartholomew-...");
  EXPECT_EQ(toasts->ChatToast()->_messageText->text, "hello there, this is...");

  // Exactly 12 characters stay whole, and 13 lose the last one to the dots. The third case has
  // three characters of two bytes each: the limit of 2 counts characters, so no character is split
  // in the middle.
  for (auto [text, count, cut] :
       {std::tuple{"twelve-chars", 12, "twelve-chars"}, std::tuple{"thirteen-char", 12, "thirteen-cha..."},
        std::tuple{"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9..."}})
    EXPECT_EQ(NotificationService::Cut(text, count), cut) << text;
}

TEST_F(SocialProfileScreens, ABadgeShowsTheUnseenCountOfItsKindAndHidesAtZero) {
  auto* seen = Service<SeenService>::Get();
  ASSERT_NE(seen, nullptr);
  // Under an object that is showing, as a badge on a shown button is.
  auto* parent = &Service<NotificationService>::Get()->transform();
  auto* chats = NotificationBadge::Make(*parent, SeenService::SeenType::FriendsChat);
  auto* channel = NotificationBadge::Make(*parent, SeenService::SeenType::FriendChatChannel);
  EXPECT_FALSE(chats->Shown());
  EXPECT_EQ(chats->CountText(), "0");
  // Twice the same channel: the badge counts messages, not channels, and follows the service
  // without being refreshed by the test.
  seen->NewFriendChatMessage("friend-a-b");
  seen->NewFriendChatMessage("friend-a-b");
  EXPECT_TRUE(chats->Shown());
  EXPECT_EQ(chats->CountText(), "2");
  EXPECT_FALSE(channel->Shown()) << "a channel badge keeps no count";
  // Naming the channel does not bring the badge up, although two messages for it are waiting.
  channel->SetChannelID("friend-a-b");
  EXPECT_FALSE(channel->Shown());
  // A count below zero is treated as zero: the badge hides and its text reads "0", not "-1".
  chats->UpdateCountDisplay(-1);
  EXPECT_FALSE(chats->Shown());
  EXPECT_EQ(chats->CountText(), "0");
}

// Makes a message whose title and body carry its id, so a test can tell which one a screen shows.
// The gift is optional, since its presence decides whether a claim is offered.
ClientServerShared::MailMessageData Mail(const std::string& uid, bool expired, bool gift = false) {
  ClientServerShared::MailMessageData m;
  m.UID = uid;
  m.Title = "Title " + uid;
  m.ContentMessage = "Body " + uid;
  m.Expired = expired;
  if (gift) m.Gifts.push_back({true, "SC", 100, ""});
  return m;
}

TEST_F(SocialProfileScreens, TheMailListShowsWhatHasNotExpiredAndOpeningAMessageMarksItRead) {
  auto* mail = Service<MailService>::Get();
  ASSERT_NE(mail, nullptr) << "the boot makes the mail service";
  ASSERT_TRUE(ScreenOpener::Open("mail"));
  auto* list = FindScreen<MailPopup>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->NoMailShown()) << "offline no news arrive";
  EXPECT_EQ(list->ShownRows(), 0);

  // Three messages, the middle one expired: the list must show A and C as neighbours, without a
  // gap for B.
  mail->AddMail(Mail("A", false, true));
  mail->AddMail(Mail("B", true));
  mail->AddMail(Mail("C", false));
  // The list is filled when it opens, so it is opened again to take in the added mail. The pointer
  // found earlier still refers to the same popup.
  ASSERT_TRUE(ScreenOpener::Open("mail"));
  EXPECT_FALSE(list->NoMailShown());
  ASSERT_EQ(list->ShownRows(), 2);
  EXPECT_EQ(list->MailBoxes()[0]->Message()->UID, "A");
  EXPECT_EQ(list->MailBoxes()[1]->Message()->UID, "C");
  EXPECT_TRUE(list->MailBoxes()[0]->NewBadgeShown());
  const std::string& sent = list->MailBoxes()[0]->TimeSentText();
  EXPECT_FALSE(sent.empty());
  // A leftover "-ago" would mean that the key of the text was shown in place of the text itself.
  EXPECT_EQ(sent.find("-ago"), std::string::npos) << "the age has its text, not its term: " << sent;

  list->MailBoxes()[0]->OnOpenPressed();
  auto* viewer = FindScreen<ViewMailPopup>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->TitleText(), "Title A");
  EXPECT_TRUE(viewer->ClaimShown()) << "a message with a gift offers its claim";
  EXPECT_TRUE(viewer->ClaimPressable());
  EXPECT_FALSE(viewer->BannerShown());
  // Checked while the viewer is still open: the message is recorded as read on opening, not on
  // closing or claiming.
  const auto general = Service<ProfileService>::Get()->ClientPlayerInfo()->ClientPlayerData()->PlayerGeneralData();
  EXPECT_TRUE(general->ReadMailMessages.Contains("A")) << "opened is read at once";
  viewer->OnClosePressed();
  // Only the opened message loses its mark; C was listed but not opened and stays new.
  EXPECT_FALSE(list->MailBoxes()[0]->NewBadgeShown());
  EXPECT_TRUE(list->MailBoxes()[1]->NewBadgeShown());

  list->OnClosePressed();
  EXPECT_EQ(Service<SeenService>::Get()->UnreadMail(), 0) << "the shipped title data holds no mail";
  // The banner keeps its height between 150 and 400: 100 is raised to 150, 260 is left alone and
  // 1000 is lowered to 400.
  for (auto [wanted, shown] : {std::pair{100, 150}, std::pair{260, 260}, std::pair{1000, 400}})
    EXPECT_EQ(ViewMailPopup::BannerHeight(wanted), shown);
}

TEST_F(SocialProfileScreens, ClanCreationNeedsBothTextsKeepsItsLevelInRangeAndCancelForgetsWhatWasTyped) {
  ASSERT_TRUE(ScreenOpener::Open("clan-create")) << harness().log().Dump();
  auto* create = FindScreen<ClanCreateViewModel>();
  ASSERT_NE(create, nullptr);
  ASSERT_TRUE(create->Showing());
  EXPECT_FALSE(create->CreateEnabled());
  // Calls the handler although the button is disabled: the press is answered with a toast naming
  // the first text that is lacking.
  create->OnCreateClanPressed();
  harness().StepSeconds(0.2f);
  EXPECT_EQ(Service<NotificationService>::Get()->Feedback()->_text->text, "Clan title required!");
  // Waits for the toast to go. Feedback that arrives while one shows is dropped, so the message
  // about the description would otherwise be lost.
  harness().StepSeconds(2.0f);
  TapOn(harness(), *create->TitleField());
  // The title is longer than the field allows; what passes 24 characters is dropped, and the line
  // break at the end acts as Return.
  TypeText(harness(), "Rockets of the far northern sky\n");
  EXPECT_EQ(create->ClanTitle(), "Rockets of the far north") << "the service's 24-character limit";
  // A backspace after Return must not reach the field, which shows that the edit really ended.
  TypeText(harness(), "\b");
  EXPECT_EQ(create->ClanTitle(), "Rockets of the far north") << "Return ended the edit";
  create->OnClanTitleEntered("Rockets");
  // Called by hand so the button's state is worked out again without running a frame.
  create->Update();
  // A title alone is not enough; the button waits for the description too.
  EXPECT_FALSE(create->CreateEnabled());
  create->OnCreateClanPressed();
  harness().StepSeconds(0.2f);
  EXPECT_EQ(Service<NotificationService>::Get()->Feedback()->_text->text, "Clan description required!");
  TapOn(harness(), *create->DescriptionField());
  TypeText(harness(), "We fly");
  EXPECT_EQ(create->ClanDescription(), "We fly");
  EXPECT_TRUE(create->CreateEnabled());

  // Already at 0, the level does not go below it.
  create->ClanRequiredLevelDecrease();
  EXPECT_EQ(create->ClanRequiredLevel(), 0);
  // Twelve steps up from 0 end at 10, the upper limit, so the last two change nothing.
  for (int i = 0; i < 12; ++i) create->ClanRequiredLevelIncrease();
  EXPECT_EQ(create->ClanRequiredLevel(), 10);
  create->ClanTypeOnPrivateSelected();
  EXPECT_EQ(create->SelectedClanType(), ClanType::Private);
  // A badge is selected without the player choosing one.
  ASSERT_NE(create->SelectedBadgeConfig(), nullptr);
  EXPECT_EQ(create->SelectedBadgeConfig()->BadgeID, "shield");

  // Cancel and reopen: the texts are gone with the fields, so nothing old can be sent.
  create->OnCancelPressed();
  // Reopening brings back the same screen object, so leftovers in it would be visible here.
  ASSERT_TRUE(ScreenOpener::Open("clan-create"));
  EXPECT_TRUE(create->ClanTitle().empty());
  EXPECT_EQ(create->TitleField()->text(), "");
  EXPECT_TRUE(create->ClanDescription().empty());
  EXPECT_FALSE(create->CreateEnabled());
  // The type and the level return to their starting values as well, not just the two texts.
  EXPECT_EQ(create->SelectedClanType(), ClanType::Open);
  EXPECT_EQ(create->ClanRequiredLevel(), 0);
}

TEST_F(SocialProfileScreens, OfflineTheClansTabAsksForNothingAndARowShowsItsMembersOfTheCapacity) {
  ASSERT_TRUE(ScreenOpener::Open("clans"));
  auto* tab = ClansTabViewModel::Find();
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->gameObject().activeSelf());
  // Without a connection the tab itself shows but the search for clans stays hidden, and the log
  // has no trace of a request.
  EXPECT_FALSE(tab->FindClans()->gameObject().activeSelf());
  EXPECT_FALSE(harness().log().Contains("GetSuggestedClans"));

  // Member counts arrive as strings. "7" is read as 7 while "many" is no number and counts as 0;
  // the entry is kept either way.
  const auto clans = SuggestedClans::ProcessClanJSON(
      R"([{"ID":"1","ClanId":"c1","Name":"Rockets","Description":"d","BadgeID":"bomb","MemberCount":"7"},
          {"ID":"2","ClanId":"c2","Name":"Owls","Description":"d","BadgeID":"nope","MemberCount":"many"}])");
  ASSERT_EQ(clans.size(), 2u);
  EXPECT_EQ(clans[0]->ChannelID(), "clanchat-c1");
  EXPECT_EQ(clans[1]->MemberCount(), 0);
  const auto* badges = ConfigFinder::Instance()->ClanBadgesConfig();
  ASSERT_NE(badges, nullptr);
  EXPECT_EQ(clans[0]->ClanBadgeConfig()->BadgeID, "bomb");
  EXPECT_EQ(clans[1]->ClanBadgeConfig(), badges->DefaultBadgeConfig) << "an unknown badge is the default one";
  EXPECT_TRUE(SuggestedClans::ProcessClanJSON("[]").empty());
  // Text that cannot be parsed gives an empty list, the same as a valid empty array, so callers
  // need no error path.
  EXPECT_TRUE(SuggestedClans::ProcessClanJSON("not json").empty());

  // Shown by hand, since the tab leaves it hidden while offline.
  tab->FindClans()->Show();
  auto* scroller = tab->FindClans()->Scroller();
  scroller->Refresh(clans);
  ASSERT_EQ(scroller->NumberOfCells(), 2);
  EXPECT_FLOAT_EQ(scroller->CellSize(0), 150);
  // Members over capacity: 7 of 25, and 0 of 25 for the clan whose count could not be read.
  EXPECT_EQ(scroller->CellView(0)->MemberCountText(), "7/25");
  EXPECT_EQ(scroller->CellView(1)->MemberCountText(), "0/25");
  // An empty list must clear the old rows; asking for row 0 then gives null.
  scroller->Refresh({});
  EXPECT_EQ(scroller->CellView(0), nullptr);
}

TEST_F(SocialProfileScreens, TheBadgePickerMarksTheCurrentBadgeAndOkHandsItBack) {
  ASSERT_TRUE(ScreenOpener::Open("clan-badges")) << harness().log().Dump();
  auto* picker = FindScreen<ClanBadgeSelectPopup>();
  ASSERT_NE(picker, nullptr);
  ASSERT_FALSE(picker->Badges().empty());
  ASSERT_NE(picker->ActiveBadge(), nullptr);
  // The picker starts from the badge that the clan creation has selected by default.
  EXPECT_EQ(picker->ActiveBadge()->ClanBadgeConfig()->BadgeID, "shield");
  int marked = 0;
  for (const auto& badge : picker->Badges())
    if (badge->ActiveMarker()->activeSelf()) ++marked;
  // Exactly one marker: none would hide the choice, and two would mean that an old marker was left
  // on.
  EXPECT_EQ(marked, 1);
  // Position 6 depends on the order of the badges in the configuration; reordering them there
  // breaks this test.
  picker->Badges()[6]->SelectedClanBadge();
  EXPECT_TRUE(picker->ActiveBadge()->Shining()) << "the bomb badge shines";
  picker->OnOKPressed();
  auto* create = FindScreen<ClanCreateViewModel>();
  // Pressing OK hands the choice to the creation screen.
  EXPECT_EQ(create->SelectedBadgeConfig()->BadgeID, "bomb");
}

TEST_F(SocialProfileScreens, AnAvatarIsAskedForOnceShowsItsPictureAndTheInitialWithoutOne) {
  auto* avatars = Service<AvatarService>::Get();
  ASSERT_NE(avatars, nullptr) << "the social screens bring the avatar service";
  ASSERT_TRUE(ScreenOpener::Open("profile")) << harness().log().Dump();
  auto* view = FindScreen<ProfileViewModel>();
  ASSERT_NE(view, nullptr);
  // Gives the displays of the opened view time to ask for their pictures before the cache is
  // checked.
  harness().Step(2);
  const std::string me = ClientPlayerInfo::TitlePlayerID();
  ASSERT_FALSE(me.empty());
  // The view can hold several displays, so the one wanted is found by the id of the player it
  // shows.
  AvatarDisplay* display = nullptr;
  for (auto* d : view->GetComponentsInChildren<AvatarDisplay>())
    if (d->Profile() && d->Profile()->TitlePlayerID() == me) display = d;
  ASSERT_NE(display, nullptr) << "the own profile's picture";
  // No picture address: the portrait stand-in, the initial, kept for the run.
  EXPECT_TRUE(avatars->IsCached(me));
  EXPECT_FALSE(avatars->IsProcessing(me));
  // A null picture is what tells the display to draw the initial.
  EXPECT_EQ(display->Picture(), nullptr);
  int answers = 0;
  // A true result means that the callback has already run when the call returns; the count is
  // checked without stepping a frame.
  EXPECT_TRUE(avatars->GetAvatarForPlayer(me, [&answers](const std::shared_ptr<engine::Texture>& t) {
    ++answers;
    EXPECT_EQ(t, nullptr);
  })) << "served from the cache at once";
  EXPECT_EQ(answers, 1);
  // A downloaded picture's bytes become the shown texture; bytes that are no picture do not.
  std::string error;
  // An 8 by 8 picture made in memory stands for a download, so no network is needed.
  auto picture = PictureDownloads::ToTexture("me", PngBytes(8, 8), error);
  ASSERT_NE(picture, nullptr) << error;
  EXPECT_EQ(picture->width, 8);
  display->OnAvatarReady(picture);
  EXPECT_EQ(display->Picture(), picture.get());
  // A server can answer with a web page in place of a picture. That gives no texture and an error
  // text.
  EXPECT_EQ(PictureDownloads::ToTexture("x", "<html>", error), nullptr);
  EXPECT_EQ(error, "not a PNG picture");
  // An unknown player offline: the default avatar after one failed look-up, nothing cached.
  answers = 0;
  // A false result means that the answer is not in the cache. The callback then runs once within
  // the next frames, and a second call would make the count 2.
  EXPECT_FALSE(
      avatars->GetAvatarForPlayer("t-nobody", [&answers](const std::shared_ptr<engine::Texture>&) { ++answers; }));
  harness().Step(5);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(avatars->IsProcessing("t-nobody")) << "a failed look-up never leaves a waiter behind";
  // Unlike the own avatar, a failed look-up is not kept, so the player can be asked for again
  // later.
  EXPECT_FALSE(avatars->IsCached("t-nobody"));
}

// With a renderer that draws (a window's, or the offscreen one of --screenshot), a player
// without a picture address is pictured by a portrait of the character rendered on the rig.
TEST(SocialAvatars, APlayerWithoutAPictureGetsAPortraitOfTheCharacterRenderedOnce) {
  // Made before the game, so the game has a renderer when it boots, and destroyed after it, since
  // locals go in reverse order.
  auto offscreen = engine::OffscreenBackend::Create();
  ASSERT_TRUE(offscreen);
  // Declared before the game, which writes the file as it goes.
  struct RemovedAfter {
    std::filesystem::path path;
    ~RemovedAfter() { std::filesystem::remove(path); }
  } prefs{FreshPrefs("quenzo-social-portrait")};
  HomeGame game(prefs.path);
  ASSERT_TRUE(game.StepUntilHome());
  // Lets the calls below read the same as in the fixture tests, which get the harness from a
  // method.
  auto harness = [&game]() -> engine::Harness& { return game.harness; };
  auto* avatars = Service<AvatarService>::Get();
  ASSERT_NE(avatars, nullptr);
  ASSERT_NE(avatars->Generator(), nullptr) << "the game brings the portraits' rig";
  // Opened before the profile is, so the log line of the first render is captured and can be
  // counted.
  engine::LogCapture log;
  ASSERT_TRUE(ScreenOpener::Open("profile")) << harness().log().Dump();
  const std::string me = ClientPlayerInfo::TitlePlayerID();
  // Rendering takes some frames; the cache is polled for up to 30 steps.
  ASSERT_TRUE(harness().StepUntil([&] { return avatars->IsCached(me); }, 30));
  // A display that asked while the render ran is served from the cache a frame later.
  harness().Step(2);
  auto* view = FindScreen<ProfileViewModel>();
  std::vector<AvatarDisplay*> mine;
  for (auto* d : view->GetComponentsInChildren<AvatarDisplay>())
    if (d->Profile() && d->Profile()->TitlePlayerID() == me) mine.push_back(d);
  ASSERT_FALSE(mine.empty());
  std::shared_ptr<engine::Texture> cached;
  EXPECT_TRUE(
      avatars->GetAvatarForPlayer(me, [&cached](std::shared_ptr<engine::Texture> t) { cached = std::move(t); }));
  ASSERT_NE(cached, nullptr) << "the portrait is what the service keeps";
  // A bare pointer to the texture the display shows, compared later to see that the display
  // changed over.
  engine::Texture* portrait = mine.front()->Picture();
  ASSERT_NE(portrait, nullptr) << "a portrait, not the initial" << log.Dump();
  ASSERT_EQ(portrait->width, AvatarGenerator::cPortraitSize);
  // Four bytes a pixel, one for each channel.
  ASSERT_EQ(portrait->pixels.size(), size_t(portrait->width) * size_t(portrait->height) * 4);
  // Rows follow one another without padding, and alpha is the last of a pixel's four bytes. In a
  // picture 100 wide, pixel (2, 2) has its alpha at (2 * 100 + 2) * 4 + 3 = 811.
  const auto alpha = [](const engine::Texture& t, int x, int y) { return t.pixels[(size_t(y) * t.width + x) * 4 + 3]; };
  EXPECT_EQ(alpha(*portrait, 2, 2), 0) << "clear around the figure, so the avatar's colour shows";
  int opaque = 0;
  for (int y = 0; y < portrait->height; ++y)
    for (int x = 0; x < portrait->width; ++x) opaque += alpha(*portrait, x, y) == 255;
  // More than a fifth of the pixels must be fully opaque, which an empty or tiny figure would not
  // reach.
  EXPECT_GT(opaque, portrait->width * portrait->height / 5) << "the character fills the portrait";
  // The own bar of the friends list and the profile view asked too: one render between them.
  const auto renders = std::count_if(log.Lines().begin(), log.Lines().end(), [](const engine::LogLine& line) {
    return line.text.find("Rendered texture for") != std::string::npos;
  });
  EXPECT_EQ(renders, 1) << log.Dump();

  // A new character makes a new portrait, and the displays that show the player take it.
  std::shared_ptr<engine::Texture> again;
  // Renders although a portrait is cached, which is what a change of character needs.
  avatars->ForceRenderOfAvatar(me, [&again](std::shared_ptr<engine::Texture> t) { again = std::move(t); });
  ASSERT_TRUE(harness().StepUntil([&] { return again != nullptr; }, 30));
  EXPECT_NE(again.get(), portrait);
  // The display was not asked to refresh; it must take the new texture by itself.
  EXPECT_EQ(mine.front()->Picture(), again.get());

  // A character the catalogue does not hold is pictured by the empty mount.
  ClientServerShared::ProfileEntityData data;
  data.EquipedCharacter = "no-such-character";
  auto stranger = std::make_shared<QuenzoProfile>("5eed5eed", "t-5eed", data, ClientServerShared::ReadOnlyEntityData{});
  // Offline a look-up would fail, so the profile is put in the cache, where the avatar service can
  // find it.
  Service<ProfileService>::Get()->ProfileCache()->AddQuenzoProfileToCache(stranger);
  std::shared_ptr<engine::Texture> empty;
  avatars->GetAvatarForPlayer("t-5eed", [&empty](std::shared_ptr<engine::Texture> t) { empty = std::move(t); });
  ASSERT_TRUE(harness().StepUntil([&] { return empty != nullptr; }, 30));
  EXPECT_EQ(avatars->Generator()->Model(), nullptr);
  int drawn = 0;
  // Starts at the first alpha byte and goes on pixel by pixel. A count of 0 means a fully
  // transparent picture, which is still a texture and not null.
  for (size_t i = 3; i < empty->pixels.size(); i += 4) drawn += empty->pixels[i] != 0;
  EXPECT_EQ(drawn, 0);
}

TEST_F(SocialProfileScreens, TheOverworldsMailButtonShowsWithAConnectionAndOpensTheMail) {
  auto* network = Service<NetworkService>::Get();
  ASSERT_NE(network, nullptr);
  // The result of the connection check is reported by hand, since the mail button shows only with
  // a connection.
  network->OnCheckFinished(NetworkService::CheckerStatus::Connected);
  ASSERT_TRUE(ScreenOpener::Open("overworld")) << harness().log().Dump();
  harness().Step(30);
  auto* page = FindScreen<OverworldViewModel>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->MessagesButtonShown());
  engine::Button* mailButton = nullptr;
  // The page has many buttons, so the right one is picked by its object name; renaming that object
  // breaks the test.
  for (auto* button : page->GetComponentsInChildren<engine::Button>())
    if (button->gameObject().name() == "OverworldMailButton") mailButton = button;
  ASSERT_NE(mailButton, nullptr);
  // A real tap and not a direct call, so it also covers that the button can be reached on the
  // page.
  TapOn(harness(), *mailButton);
  auto* mail = FindScreen<MailPopup>();
  ASSERT_NE(mail, nullptr);
  // activeInHierarchy also needs the parents to be active, so a popup switched on under a hidden
  // parent would fail.
  EXPECT_TRUE(mail->gameObject().activeInHierarchy()) << "the press opens the mail list";
  EXPECT_FALSE(harness().log().Contains("No mail popup to open"));
}

TEST(SocialPictures, OnlyHttpsAddressesOfAllowedHostsAreFetched) {
  // The list is shared by the process, which is why the test empties it again at the end.
  PictureDownloads::SetAllowedHosts({"pictures.example.org"});
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme and the host are compared without regard to case, and the host must equal a listed
  // name as a whole. A listed name before an "@" is not the host, and one with more labels after
  // it is another host. The port, the space and the empty addresses are refused as well.
  for (const Case& c :
       {Case{"https://pictures.example.org/a.png", true}, Case{"HTTPS://Pictures.Example.org/a.png", true},
        Case{"http://pictures.example.org/a.png", false}, Case{"https://elsewhere.example.org/a.png", false},
        Case{"https://pictures.example.org@elsewhere.net/a.png", false},
        Case{"https://pictures.example.org:8443/a.png", false},
        Case{"https://pictures.example.org.evil.net/a.png", false}, Case{"https://pictures.example.org/a b.png", false},
        Case{"https://", false}, Case{"file:///etc/passwd", false}, Case{"", false}})
    EXPECT_EQ(PictureDownloads::IsAllowed(c.url), c.allowed) << c.url;
  bool refused = false;
  // The refusal arrives through the error callback before Fetch returns, so the flag is checked
  // without waiting.
  PictureDownloads::Fetch(
      "http://pictures.example.org/a.png", [](const std::string&) { FAIL() << "fetched over http"; },
      [&refused](const std::string&) { refused = true; });
  EXPECT_TRUE(refused);
  PictureDownloads::SetAllowedHosts({});
}

TEST(SocialPictures, TheAvatarHueComesFromCharactersZeroAndSevenAndAShortIdIsSafe) {
  // Only the first and the eighth character agree in these two ids, and the hue is the same: the
  // six between them have no part in it.
  EXPECT_FLOAT_EQ(AvatarDisplay::BackgroundHue("abcdefgh"), AvatarDisplay::BackgroundHue("azzzzzzh"));
  // The seed is the sum of the two character codes, here 97 + 104 = 201.
  EXPECT_FLOAT_EQ(AvatarDisplay::BackgroundHue("abcdefgh"), static_cast<float>(QuenzoRandom::FirstDouble('a' + 'h')));
  // An id with fewer than eight characters adds nothing for the second one, so "abc" is seeded
  // with 97 alone, and an empty id with 0.
  EXPECT_FLOAT_EQ(AvatarDisplay::BackgroundHue("abc"), static_cast<float>(QuenzoRandom::FirstDouble('a')));
  EXPECT_FLOAT_EQ(AvatarDisplay::BackgroundHue(""), static_cast<float>(QuenzoRandom::FirstDouble(0)));
  // Here the characters are 'A' and '4', so the seed is 65 + 52 = 117. The hue has to lie from 0
  // up to but not including 1.
  const float hue = AvatarDisplay::BackgroundHue("A1B2C3D4E5");
  EXPECT_GE(hue, 0.0f);
  EXPECT_LT(hue, 1.0f);
}

}  // namespace
}  // namespace quenzo_test

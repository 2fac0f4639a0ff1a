/*
 * Lays out a popup for one mail message and fills it, fetching the banner picture and claiming the
 * gifts in the background. Awake builds the parts once, and the same popup is then reused from
 * message to message, so Show has to reset whatever the previous one left. The message is kept in
 * a member because the banner and claim steps need it after Show has returned. Callbacks hold a
 * Ref, as they may arrive when the popup is gone.
 */
#include "screens/social/ViewMailPopup.h"

#include <algorithm>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/QuenzoError.h"
#include "foundation/Service.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/MailGifts.h"
#include "social/PictureDownloads.h"

namespace Quenzo {

using namespace engine;

void ViewMailPopup::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "ViewMailCloseButton", {900, 1200});
  _titleText = parts.title;
  // The close button of the layout runs the close callback too.
  _bannerArea = UiKit::Rect(parts.panel->transform(), "BannerArea", {0.5f, 1}, {0, -320}, {820, 260});
  // The picture fills this mask and is clipped by it, so the height Show sets here decides how
  // tall the banner looks.
  _bannerMask = UiKit::Rect(_bannerArea->transform(), "BannerMask", {0.5f, 0.5f}, {0, 0}, {820, 260});
  _bannerMask->gameObject().AddComponent<RectMask2D>();
  _bannerImage = UiKit::Fill(_bannerMask->transform(), "BannerImage")->gameObject().AddComponent<RawImage>();
  _bannerImage->gameObject().SetActive(false);
  _messageText = UiKit::Label(
      UiKit::Rect(parts.panel->transform(), "Message", {0.5f, 0.5f}, {0, -40}, {800, 360})->transform(), "", 36);
  _timeSentText =
      UiKit::Label(UiKit::Rect(parts.panel->transform(), "TimeSent", {0.5f, 1}, {0, -150}, {800, 50})->transform(), "",
                   30, TextAnchor::MiddleCenter, Color{0.7f, 0.72f, 0.8f, 1});
  _giftsArea = UiKit::Rect(parts.panel->transform(), "GiftsArea", {0.5f, 0}, {0, 300}, {800, 120});
  _giftsText = UiKit::Label(_giftsArea->transform(), "", 36, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.35f, 1});
  Ref<ViewMailPopup> self(this);
  _claimButton = SocialPopupLayout::AddButton(*parts.panel, "ClaimGiftButton", Tr("claim"), {0.5f, 0}, {0, 140},
                                              {400, 110}, Color{0.2f, 0.65f, 0.3f, 1}, [self] {
                                                if (self) self->OnClaimGiftPressed();
                                              });
  // The layout's close hides; closing here also tells the row.
  for (int i = 0; i < parts.panel->transform().childCount(); ++i) {
    auto& child = parts.panel->transform().GetChild(i)->gameObject();
    if (child.name() != "ViewMailCloseButton") continue;
    // Without Clear, Build's handler would stay subscribed next to the new one and the popup would
    // be hidden twice for a press.
    child.GetComponent<Button>()->onClick.Clear();
    child.GetComponent<Button>()->onClick.Subscribe(*this, [self] {
      if (self) self->OnClosePressed();
    });
  }
}

// Keeps the height a message asks for within 150 to 400: 90 becomes 150, 260 stays 260, and 900
// becomes 400.
int ViewMailPopup::BannerHeight(int wanted) { return std::clamp(wanted, cMinBannerHeight, cMaxBannerHeight); }

void ViewMailPopup::Show(const ClientServerShared::MailMessageData& message, std::function<void()> onClose) {
  Popup::Show(PopupLevel{});
  _qtdMailMessage = message;
  _onClose = std::move(onClose);
  _titleText->text = message.Title;
  _messageText->text = message.ContentMessage;
  // The sent time is turned to UTC before it is compared with the service's clock. The result is
  // optional, and the line stays blank when there is none.
  const auto pretty = DateTimeUtils::GetPrettyDateLocalized(
      message.TimeSent.ToUtc(), TimeService::TimeNow(), [](std::string_view term) { return Tr(std::string(term)); });
  _timeSentText->text = pretty.value_or("");
  // Both the flag and an address are needed; with either missing the whole area goes away and
  // nothing is fetched.
  if (message.ShowBanner && !message.BannerURL.empty()) {
    _bannerMask->sizeDelta = {_bannerMask->sizeDelta.x, static_cast<float>(BannerHeight(message.BannerHeight))};
    _bannerArea->gameObject().SetActive(true);
    // Hides the picture of the message shown before until the new one has arrived.
    _bannerImage->gameObject().SetActive(false);
    GetBannerImage(message.BannerURL);
  } else {
    _bannerArea->gameObject().SetActive(false);
  }
  // Which gifts there are, and the claim only while they are there to claim.
  std::string gifts;
  // Joins the gifts into one line: 50 of currency "GM" and 2 of item "key" read "50 GM, 2 key".
  for (const auto& gift : message.Gifts) {
    if (!gifts.empty()) gifts += ", ";
    gifts += std::to_string(gift.Amount) + " " + (gift.IsCurrency ? gift.CurrencyType : gift.CatalogItemID);
  }
  _giftsText->text = gifts;
  _giftsArea->gameObject().SetActive(message.HasGift());
  _claimButton->gameObject().SetActive(message.HasGift());
  // A claim the service already answered is not offered again.
  _claimButton->interactable = !MailGifts::IsGiftClaimed(message);
  MailGifts::MarkRead(message);
}

void ViewMailPopup::GetBannerImage(const std::string& url) {
  Log::Info("[Network] Banner: " + url);
  Ref<ViewMailPopup> self(this);
  // The answer is matched by URL against the message now held: if A's picture arrives while B
  // shows, it is dropped. On failure the error is logged and the area stays up without a picture.
  PictureDownloads::FetchTexture(
      url,
      [self, url](std::shared_ptr<Texture> picture) {
        // A later message may be showing by now.
        if (!self || self->_qtdMailMessage.BannerURL != url) return;
        RawImage* banner = self->_bannerImage.Get();
        banner->texture = std::move(picture);
        banner->gameObject().SetActive(true);
      },
      [](const std::string& error) { Log::Error("[ViewMailPopup] Banner not shown: " + error); });
}

void ViewMailPopup::PlaySFX() {
  SocialPopupLayout::PlaySound("RewardBoxVFX");
  _pitch += _pitchSemitoneIncrease;
}

void ViewMailPopup::OnClaimGiftPressed() {
  // Raised before the request starts; the success and the error callback both take it down again.
  SocialPopupLayout::ShowSpinner();
  Ref<ViewMailPopup> self(this);
  MailGifts::ClaimGiftsRemote(
      _qtdMailMessage,
      [self] {
        // Done ahead of the Ref test, because the spinner belongs to the UI service and has to go
        // even if the popup no longer exists.
        SocialPopupLayout::HideSpinner();
        if (self) self->_claimButton->interactable = false;
      },
      [](const ErrorCodes::QuenzoError& error) {
        // The spinner goes before the error popup comes up. The claim button is left as it was, so
        // the player can try again.
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowError("Error", SocialPopupLayout::ErrorText(error));
      });
  SocialPopupLayout::PlaySound("ClaimButton");
}

void ViewMailPopup::OnClosePressed() {
  // The callback runs before the popup hides, and may be empty.
  if (_onClose) _onClose();
  Hide(PopupLevel{});
}

// Tells whether the banner area is up, which is already the case while the picture is still
// loading.
bool ViewMailPopup::BannerShown() const { return UiKit::IsActive(_bannerArea.Get()); }
float ViewMailPopup::BannerMaskHeight() const { return _bannerMask->sizeDelta.y; }
bool ViewMailPopup::ClaimPressable() const { return _claimButton->interactable; }
bool ViewMailPopup::ClaimShown() const { return UiKit::IsActive(_claimButton.Get()); }

}  // namespace Quenzo

/*
 * Declares a reusable popup that holds the current message, the callback to run on closing and
 * references to its widgets. Showing a message goes through the two-argument Show; the button
 * handlers and the banner download then work on the stored message.
 */
#pragma once
// One mail message opened: its texts, its banner, and the claim of its gifts. Opening it
// marks it read at once.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"
#include "social/SharedMailUtils.h"

namespace Quenzo {

class ViewMailPopup : public Popup {
 public:
  static constexpr float _pitchSemitoneIncrease = 0.0594f;
  // Both limits are inclusive, and BannerHeight applies them to the height a message asks for.
  static constexpr int cMinBannerHeight = 150;
  static constexpr int cMaxBannerHeight = 400;

  void Awake() override;
  // Brings the popup up without touching its texts or the stored message, so it shows whatever was
  // set last.
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(const ClientServerShared::MailMessageData& message, std::function<void()> onClose);
  void GetBannerImage(const std::string& url);
  void PlaySFX();
  void OnClaimGiftPressed();
  void OnClosePressed();

  static int BannerHeight(int wanted);

  bool BannerShown() const;
  float BannerMaskHeight() const;
  bool ClaimPressable() const;
  bool ClaimShown() const;
  const std::string& TitleText() const { return _titleText->text; }

 private:
  engine::Ref<engine::RectTransform> _giftsArea, _bannerArea, _bannerMask;
  engine::Ref<engine::Text> _titleText, _messageText, _timeSentText, _giftsText;
  engine::Ref<engine::RawImage> _bannerImage;
  engine::Ref<engine::Button> _claimButton;
  // A copy of the message, so it stays valid whatever the caller does with its own.
  ClientServerShared::MailMessageData _qtdMailMessage;
  std::function<void()> _onClose;
  float _pitch = 1.0f;
};

}  // namespace Quenzo

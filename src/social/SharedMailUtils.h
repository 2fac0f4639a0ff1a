#pragma once
// The game's mail: the message record and the rules shared with the gift claim.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "data/JsonValues.h"

namespace Quenzo::ClientServerShared {

class QuenzoTitleData;
class PlayerGeneralData;
class ReadOnlyPlayerData;

struct MailGift {
  bool IsCurrency = false;
  std::string CurrencyType;
  int Amount = 0;
  std::string CatalogItemID;
};

struct MailMessageData {
  std::string UID;
  std::string Title;
  std::string ContentMessage;
  bool ShowBanner = false;
  std::string BannerURL;
  int BannerHeight = 0;
  RecordDateTime TimeSent;
  std::vector<MailGift> Gifts;
  bool Expired = false;

  bool HasGift() const { return !Gifts.empty(); }
  static MailMessageData FromJson(const nlohmann::ordered_json& json);
};

class SharedMailUtils {
 public:
  static std::vector<MailMessageData> AllMail(const QuenzoTitleData* titleData);
  // The title data's messages not yet opened, in title-data order.
  static std::vector<MailMessageData> GetUnreadMail(const QuenzoTitleData* titleData, const PlayerGeneralData* general);
  static bool IsMessageViewable(const MailMessageData&) { return true; }
  static bool IsMessageGiftClaimed(const MailMessageData& message, const ReadOnlyPlayerData* readOnly);
  static void MarkMessageGiftClaimed(const MailMessageData& message, ReadOnlyPlayerData* readOnly);
};

}  // namespace Quenzo::ClientServerShared

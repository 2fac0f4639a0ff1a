/*
 * Turns the title data's mail JSON into message records and checks them against two player
 * records, one for opened messages and one for claimed gifts, both keyed by the message UID.
 * Nothing is cached: each query parses the messages again and hands back its own copies, so
 * changing a returned message does not touch the title data.
 */
#include "social/SharedMailUtils.h"

#include <nlohmann/json.hpp>

#include "data/ReadOnlyPlayerData.h"
#include "data/SaveRecords.h"
#include "data/TitleData.h"

namespace Quenzo::ClientServerShared {

namespace {
// A missing key and a value of another type both give an empty string, so one badly typed text
// field does not spoil the rest of the message.
std::string TextOf(const nlohmann::ordered_json& j, const char* key) {
  return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}
}  // namespace

MailMessageData MailMessageData::FromJson(const nlohmann::ordered_json& json) {
  MailMessageData m;
  if (!json.is_object()) return m;
  m.UID = TextOf(json, "UID");
  m.Title = TextOf(json, "Title");
  if (json.contains("Content") && json["Content"].is_object()) m.ContentMessage = TextOf(json["Content"], "Message");
  m.ShowBanner = json.value("ShowBanner", false);
  m.BannerURL = TextOf(json, "BannerURL");
  m.BannerHeight =
      json.contains("BannerHeight") && json["BannerHeight"].is_number_integer() ? json["BannerHeight"].get<int>() : 0;
  // A time that does not parse leaves TimeSent at its default.
  if (auto sent = RecordDateTime::ParseIso(TextOf(json, "TimeSent"))) m.TimeSent = *sent;
  m.Expired = json.value("Expired", false);
  if (json.contains("Gifts") && json["Gifts"].is_array())
    for (const auto& g : json["Gifts"]) {
      // An entry that is not an object is dropped, so Gifts can be shorter than the JSON array.
      if (!g.is_object()) continue;
      MailGift gift;
      gift.IsCurrency = g.value("IsCurrency", false);
      gift.CurrencyType =
          g.contains("CurrencyType") && g["CurrencyType"].is_string() ? g["CurrencyType"].get<std::string>() : "";
      gift.Amount = g.contains("Amount") && g["Amount"].is_number_integer() ? g["Amount"].get<int>() : 0;
      gift.CatalogItemID = TextOf(g, "CatalogItemID");
      m.Gifts.push_back(gift);
    }
  return m;
}

std::vector<MailMessageData> SharedMailUtils::AllMail(const QuenzoTitleData* titleData) {
  std::vector<MailMessageData> all;
  if (!titleData || !titleData->Mail) return all;
  for (const auto& m : titleData->Mail->Messages) all.push_back(MailMessageData::FromJson(*m));
  return all;
}

std::vector<MailMessageData> SharedMailUtils::GetUnreadMail(const QuenzoTitleData* titleData,
                                                            const PlayerGeneralData* general) {
  std::vector<MailMessageData> unread;
  // Without general data nothing counts as read and all mail is returned.
  for (auto& m : AllMail(titleData))
    if (!general || !general->ReadMailMessages.Contains(m.UID)) unread.push_back(std::move(m));
  return unread;
}

bool SharedMailUtils::IsMessageGiftClaimed(const MailMessageData& message, const ReadOnlyPlayerData* readOnly) {
  return message.HasGift() && readOnly && readOnly->ClaimedMailGifts.Contains(message.UID);
}

// A message without gifts is never recorded as claimed.
void SharedMailUtils::MarkMessageGiftClaimed(const MailMessageData& message, ReadOnlyPlayerData* readOnly) {
  if (message.HasGift() && readOnly) readOnly->ClaimedMailGifts.Add(message.UID);
}

}  // namespace Quenzo::ClientServerShared

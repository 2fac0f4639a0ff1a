/*
 * Claims a message's gifts through a cloud function and answers, from the player's records,
 * whether a message was read or its gift claimed. A claim's reply is a list of ids that goes into
 * the read-only player data; after that the inventory is asked to refresh and the caller hears of
 * success. The record lookups start at Player() and test each pointer on the way down, so a
 * missing profile ends in a default or a skipped step.
 */
#include "social/MailGifts.h"

#include <nlohmann/json.hpp>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Log;

namespace {
ClientPlayerInfo* Player() {
  auto* profiles = Service<ProfileService>::Get();
  return profiles ? profiles->ClientPlayerInfo() : nullptr;
}
}  // namespace

void MailGifts::ClaimGiftsRemote(const ClientServerShared::MailMessageData& message,
                                 const std::function<void()>& onSuccess,
                                 const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure) {
  Log::Info("[Network] AzureRequest: MailClaimGift");
  CloudFunctions::Call(
      "MailClaimGift", "MailClaimGift",
      nlohmann::ordered_json{{"titleDataVersion", "development"}, {"mailID", message.UID}},
      [onSuccess, onFailure](const QuenzoServerResponse& response) {
        const auto claimed = nlohmann::ordered_json::parse(response.Data().value_or(""), nullptr, false);
        // With exceptions turned off, unreadable text parses to a discarded value, which is no
        // array either, so this one test catches both broken JSON and JSON of another shape. An
        // empty array passes and counts as a successful claim.
        if (!claimed.is_array()) {
          Log::Error("Opps Something went wrong: the claim's reply names no claimed gifts");
          if (onFailure) onFailure(ErrorCodes::QuenzoError(PlayFabErrorCode::JsonParseError, "unreadable claim reply"));
          return;
        }
        ClientServerShared::TextSet set;
        // Entries that are not strings are skipped without failing the claim: ["a", 7, "b"] gives
        // a and b.
        for (const auto& id : claimed)
          if (id.is_string()) set.Add(id.get<std::string>());
        auto* info = Player();
        // The claimed ids are handed over before onSuccess runs, so a caller that redraws there
        // comes after the update. Missing player data skips these steps, yet the claim still
        // counts as a success because the service has already answered.
        if (auto* readOnly = info ? info->ClientReadOnlyPlayerData() : nullptr) readOnly->UpdateClaimedMailGifts(set);
        if (auto* inventory = info ? info->ClientInventory() : nullptr) inventory->RefreshInventory(nullptr, nullptr);
        if (onSuccess) onSuccess();
      },
      [onFailure](const ErrorCodes::QuenzoError& error) {
        if (onFailure) onFailure(error);
      });
}

void MailGifts::MarkRead(const ClientServerShared::MailMessageData& message) {
  auto* info = Player();
  auto* data = info ? info->ClientPlayerData() : nullptr;
  if (!data || !data->PlayerGeneralData()) {
    Log::Warning("[MailGifts] No save records: the read mark of " + message.UID + " is not kept");
    return;
  }
  // A message already marked costs no further save.
  if (data->PlayerGeneralData()->ReadMailMessages.Contains(message.UID)) return;
  // Stored now, not with the next checkpoint: a crash must not bring the message back unread.
  const std::string uid = message.UID;
  // The lambda borrows uid by reference, so it is good only while this call runs.
  data->SaveGeneralMark([&uid](ClientServerShared::PlayerGeneralData& general) { general.ReadMailMessages.Add(uid); });
}

bool MailGifts::IsRead(const ClientServerShared::MailMessageData& message) {
  auto* info = Player();
  auto* data = info ? info->ClientPlayerData() : nullptr;
  const auto* general = data ? data->PlayerGeneralData().get() : nullptr;
  return general && general->ReadMailMessages.Contains(message.UID);
}

bool MailGifts::IsGiftClaimed(const ClientServerShared::MailMessageData& message) {
  auto* info = Player();
  auto* readOnly = info ? info->ClientReadOnlyPlayerData() : nullptr;
  return ClientServerShared::SharedMailUtils::IsMessageGiftClaimed(message,
                                                                   readOnly ? readOnly->Data().get() : nullptr);
}

}  // namespace Quenzo

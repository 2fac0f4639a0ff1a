/*
 * Holds the mail list and offers itself as a service between Awake and OnDestroy. The fetch posts
 * one request, turns the reply's news items into messages through FromTitleNewsItem and replaces
 * the whole list; a failed request is only logged and leaves the list as it was.
 */
#include "social/MailService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using engine::Log;

void MailService::Awake() { Service<MailService>::Register(this, true); }

void MailService::OnDestroy() { Service<MailService>::Unregister(this); }

ClientServerShared::MailMessageData MailService::FromTitleNewsItem(const nlohmann::ordered_json& item) {
  nlohmann::ordered_json message = nlohmann::ordered_json::object();
  if (!item.is_object()) return ClientServerShared::MailMessageData::FromJson(message);
  message["UID"] = item.value("NewsId", "");
  message["Title"] = item.value("Title", "");
  message["TimeSent"] = item.value("Timestamp", "");
  // The body is JSON carried as text inside JSON, so it is parsed a second time. If it does not
  // hold an object, the message is built without a Content.
  const auto content = nlohmann::ordered_json::parse(item.value("Body", ""), nullptr, false);
  if (content.is_object()) message["Content"] = content;
  return ClientServerShared::MailMessageData::FromJson(message);
}

engine::Routine MailService::FetchTitleNewsRoutine() {
  Log::Info("[Network] PlayfabRequest: GetTitleNews");
  // The handler reaches the list through this reference and gives up when it tests false, instead
  // of trusting a bare this.
  engine::Ref<MailService> self(this);
  platform::backend::BackendClient::Post(
      "/Client/GetTitleNews", nlohmann::ordered_json::object(), false,
      [self](const nlohmann::ordered_json& reply) {
        if (!self) return;
        // A reply without News yields an empty array and so empties the list, while a News of
        // another type leaves the earlier mail in place.
        const auto news = reply.value("News", nlohmann::ordered_json::array());
        if (!news.is_array()) return;
        // A second start-up brings the same news again; it replaces the first.
        self->_allMail.clear();
        for (const auto& item : news) self->_allMail.push_back(FromTitleNewsItem(item));
        Log::Info("[MailService] Mail fetched: " + std::to_string(self->_allMail.size()) + " messages");
      },
      [](const platform::backend::BackendError& e) { Log::Warning("[MailService] " + e.GenerateErrorReport()); });
  // Nothing is awaited, so the routine ends as soon as Post has returned.
  co_return;
}

}  // namespace Quenzo

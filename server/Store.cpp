// The repository layer: every read and write of player records, in parameterised SQL that
// both engines accept.
#include <chrono>
#include <ctime>

#include "Api.h"
#include "Crypto.h"

namespace quenzo_server {

using nlohmann::json;

// Returns a pointer into the loaded catalogue, so it is valid only while that JSON is neither
// changed nor replaced. A linear search takes the first entry with the id; null means no catalogue
// items or no match.
const json* Content::FindItem(const std::string& itemId) const {
  // The const operator[] below may not be used on an absent key, so the key is tested first.
  if (!catalog.contains("Items")) return nullptr;
  for (const auto& item : catalog["Items"])
    if (item.value("ItemId", "") == itemId) return &item;
  return nullptr;
}

// Missing, non-string, empty and overlong values all end in a 400, so callers get 1 to maxLength
// bytes. The length counts bytes, not characters: "é" in UTF-8 counts as 2.
std::string TextParam(const json& body, const char* key, size_t maxLength) {
  auto it = body.find(key);
  if (it == body.end() || !it->is_string()) throw ApiError{400, Codes::InvalidParams, std::string("missing ") + key};
  std::string value = it->get<std::string>();
  if (value.empty() || value.size() > maxLength)
    throw ApiError{400, Codes::InvalidParams, std::string("bad length of ") + key};
  return value;
}

std::string NewId() { return RandomHex(8); }

long long NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// UTC at whole seconds in a fixed-width form, so comparing two dates as text also orders them by
// time. InventoryOf sorts on that text.
std::string IsoNow() {
  std::time_t t = static_cast<std::time_t>(NowSeconds());
  std::tm tm{};
  gmtime_r(&t, &tm);
  // The text takes 20 characters and a terminating zero, which fits.
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buffer;
}

// Items bought in the same second have equal dates, so instance_id breaks the tie and keeps the
// order stable between calls.
json InventoryOf(Context& c) {
  json list = json::array();
  for (const auto& row :
       c.db.Query("SELECT instance_id, item_id, remaining_uses, display_name, catalog_version, "
                  "purchase_date FROM inventory WHERE player_id = $1 ORDER BY purchase_date, instance_id",
                  {c.playerId})) {
    json item;
    // Row indexes follow the SELECT list. Columns 0, 1 and 5 are dereferenced untested and must
    // hold a value; columns 2 to 4 may be NULL and become JSON null.
    item["ItemInstanceId"] = *row[0];
    item["ItemId"] = *row[1];
    item["RemainingUses"] = row[2] ? json(std::stoll(*row[2])) : json(nullptr);
    item["DisplayName"] = row[3] ? json(*row[3]) : json(nullptr);
    item["CatalogVersion"] = row[4] ? json(*row[4]) : json(nullptr);
    item["PurchaseDate"] = *row[5];
    // The class comes from the present catalogue, not from the stored row, so an item since
    // removed from the catalogue is still listed, with a null class.
    const json* config = c.content.FindItem(*row[1]);
    item["ItemClass"] = config ? json(config->value("ItemClass", "")) : json(nullptr);
    item["UnitPrice"] = 0;
    list.push_back(std::move(item));
  }
  return list;
}

// Only an entry with "Consumable" stacks; any other item gets a new instance on each grant. An
// unknown id throws before anything is written.
json GrantItem(Context& c, const std::string& itemId, const std::string& annotation) {
  const json* config = c.content.FindItem(itemId);
  if (!config) throw ApiError{400, Codes::ItemNotFound, "no catalogue item " + itemId};
  std::optional<long long> uses;
  // A consumable without a UsageCount is worth one use.
  if (config->contains("Consumable")) uses = (*config)["Consumable"].value("UsageCount", 1LL);
  const std::string version = c.content.catalog.value("CatalogVersion", "main");
  // A stackable item that is owned gains uses instead of a second instance.
  if (uses) {
    auto owned =
        c.db.One("SELECT instance_id FROM inventory WHERE player_id = $1 AND item_id = $2", {c.playerId, itemId});
    if (owned) {
      // The database does the addition, so no count is read here and written back: 3 stored uses
      // and a UsageCount of 5 give 8.
      c.db.Exec("UPDATE inventory SET remaining_uses = remaining_uses + $1 WHERE instance_id = $2",
                {*uses, *(*owned)[0]});
      // The reply for a stacked grant carries neither the new total nor the catalogue fields.
      json item{{"ItemInstanceId", *(*owned)[0]}, {"ItemId", itemId}, {"Annotation", annotation}};
      return item;
    }
  }
  const std::string instance = NewId();
  const std::string name = config->value("DisplayName", itemId);
  // Kept in a variable so that the row and the reply show the same second.
  const std::string date = IsoNow();
  c.db.Exec(
      "INSERT INTO inventory (instance_id, player_id, item_id, remaining_uses, display_name, catalog_version, "
      "purchase_date) VALUES ($1, $2, $3, $4, $5, $6, $7)",
      {instance, c.playerId, itemId, Value::Optional(uses), name, version, date});
  return json{{"ItemInstanceId", instance},
              {"ItemId", itemId},
              {"DisplayName", name},
              {"CatalogVersion", version},
              {"PurchaseDate", date},
              {"Annotation", annotation},
              {"RemainingUses", uses ? json(*uses) : json(nullptr)},
              {"ItemClass", config->value("ItemClass", "")}};
}

// One statement covers both the first and later grants: `excluded` is the row that was offered,
// `currency` the stored one. With 100 stored, an amount of -30 leaves 70.
void AddCurrency(Context& c, const std::string& code, long long amount) {
  c.db.Exec(
      "INSERT INTO currency (player_id, code, amount) VALUES ($1, $2, $3) "
      "ON CONFLICT (player_id, code) DO UPDATE SET amount = currency.amount + excluded.amount",
      {c.playerId, code, amount});
}

// The read-only flag is part of the key, so one data_key can exist in both sets with different
// values.
json UserDataOf(Context& c, bool readOnly) {
  json data = json::object();
  for (const auto& row : c.db.Query("SELECT data_key, value, updated_at FROM user_data WHERE player_id = $1 AND "
                                    "read_only = $2 ORDER BY data_key",
                                    {c.playerId, readOnly ? 1 : 0}))
    data[*row[0]] = json{{"Value", *row[1]}, {"LastUpdated", std::stoll(*row[2])}};
  return data;
}

// None means there is no row; a stored empty string comes back as an empty string.
std::optional<std::string> GetUserData(Context& c, bool readOnly, const std::string& key) {
  auto row = c.db.One("SELECT value FROM user_data WHERE player_id = $1 AND read_only = $2 AND data_key = $3",
                      {c.playerId, readOnly ? 1 : 0, key});
  if (!row) return std::nullopt;
  return *(*row)[0];
}

// Inserts or overwrites value and time together. The time is the context's `now`, not a fresh
// clock reading.
void SetUserData(Context& c, bool readOnly, const std::string& key, const std::string& value) {
  c.db.Exec(
      "INSERT INTO user_data (player_id, read_only, data_key, value, updated_at) VALUES ($1, $2, $3, $4, $5) "
      "ON CONFLICT (player_id, read_only, data_key) DO UPDATE SET value = excluded.value, "
      "updated_at = excluded.updated_at",
      {c.playerId, readOnly ? 1 : 0, key, value, c.now});
}

// Fills gaps in memory only; they reach the database when the caller passes the record to
// SaveReadOnlyRecord. Other keys in the stored record are kept.
json ReadOnlyRecord(Context& c) {
  json record = json::object();
  if (auto text = GetUserData(c, true, "data")) {
    // Parsing without exceptions yields a discarded value for broken text, which is no object
    // either. Both broken text and a stored array such as [1] therefore start again from an empty
    // record.
    record = json::parse(*text, nullptr, false);
    if (!record.is_object()) record = json::object();
  }
  if (!record.contains("TitleDataVersion")) record["TitleDataVersion"] = "development";
  if (!record.contains("InitizedRemotely")) record["InitizedRemotely"] = false;
  // The lists and the reward map are also checked by type, so callers can append or index without
  // testing; the two keys above are checked for presence only.
  if (!record.contains("DailyRewardEvents") || !record["DailyRewardEvents"].is_array())
    record["DailyRewardEvents"] = json::array();
  if (!record.contains("ClaimedMailGifts") || !record["ClaimedMailGifts"].is_array())
    record["ClaimedMailGifts"] = json::array();
  if (!record.contains("OneOffRewards") || !record["OneOffRewards"].is_object())
    record["OneOffRewards"] = json{{"FacebookLoginReward", false}};
  return record;
}

// Replaces the whole stored text, so pass a record that came from ReadOnlyRecord, not a part of
// one.
void SaveReadOnlyRecord(Context& c, const json& record) { SetUserData(c, true, "data", record.dump()); }

}  // namespace quenzo_server

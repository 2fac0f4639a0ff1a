/*
 * Simulates a store in memory: purchases get scripted outcomes and the listener hears of them
 * later. Initialize, BuyProduct and InjectCompletion put closures into due, and Update delivers
 * them, so no listener call happens inside the request itself. The whole class works on one shared
 * PurchasesState. The listener must be set by the time of delivery, as an answer that comes due
 * without one is dropped.
 */
#include "platform/publisher/InAppPurchases.h"

#include <deque>
#include <functional>

namespace platform::publisher {

namespace {
struct PurchasesState {
  PurchaseListener* listener = nullptr;
  bool available = false;
  std::map<std::string, std::string> prices;
  std::map<std::string, InAppPurchases::Script> scripts;
  std::deque<std::function<void()>> due;
  std::vector<std::pair<std::string, bool>> answers;
  int unanswered = 0;
};
PurchasesState& Purchases() {
  // Built on first use, so calls made during static initialisation elsewhere find it ready.
  static PurchasesState state;
  return state;
}
}  // namespace

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
    case PurchaseFailureReason::NotInitialized:
      return "NotInitialized";
  }
  // Reached when a number outside the listed reasons was cast to the enum.
  return "Unknown";
}

void InAppPurchases::SetListener(PurchaseListener* listener) { Purchases().listener = listener; }

void InAppPurchases::Initialize() {
  Purchases().due.push_back([] {
    if (!Purchases().listener) return;
    // Read when the answer is delivered, so a SetStoreAvailable between Initialize and Update
    // still counts.
    if (Purchases().available)
      Purchases().listener->OnInitializeSuccess();
    else
      Purchases().listener->OnInitializeFailure(PurchaseFailureReason::PurchasingUnavailable);
  });
}

void InAppPurchases::BuyProduct(const std::string& productId) {
  // The script is chosen and copied at the time of purchase; a later ScriptPurchase affects later
  // purchases alone.
  Script script;
  if (auto it = Purchases().scripts.find(productId); it != Purchases().scripts.end())
    script = it->second;
  else if (auto any = Purchases().scripts.find(""); any != Purchases().scripts.end())
    script = any->second;
  // With the store unavailable a scripted success gives way to a default Script, while scripted
  // failures and NeverAnswer stay as they are.
  if (!Purchases().available && script.outcome == Outcome::Succeed) script = {};
  if (script.outcome == Outcome::NeverAnswer) {
    // Nothing is queued, so the listener gets no reply; the count is the only trace.
    ++Purchases().unanswered;
    return;
  }
  Purchases().due.push_back([productId, script] {
    if (!Purchases().listener) return;
    ProductInfo product{productId};
    if (script.outcome == Outcome::Succeed) {
      // The listener's return value is recorded for Answers, in order of delivery.
      const bool delivered = Purchases().listener->OnPurchaseComplete(product, "local-receipt");
      Purchases().answers.emplace_back(productId, delivered);
    } else {
      Purchases().listener->OnPurchaseFailure(script.reason, product, PurchaseFailureReasonName(script.reason));
    }
  });
}

std::string InAppPurchases::LocalizedPrice(const std::string& productId) {
  auto it = Purchases().prices.find(productId);
  return it == Purchases().prices.end() ? std::string() : it->second;
}

void InAppPurchases::Update() {
  // Answers queued by a callback wait for the next update.
  auto due = std::move(Purchases().due);
  // A moved-from deque is valid but its content is unspecified, so clearing it makes sure the next
  // batch starts empty.
  Purchases().due.clear();
  for (auto& answer : due) answer();
}

void InAppPurchases::SetStoreAvailable(bool available) { Purchases().available = available; }

void InAppPurchases::SetPrice(const std::string& productId, std::string priceText) {
  Purchases().prices[productId] = std::move(priceText);
}

void InAppPurchases::ScriptPurchase(const std::string& productId, Script script) {
  Purchases().scripts[productId] = script;
}

void InAppPurchases::InjectCompletion(const std::string& productId) {
  // Needs no earlier purchase and looks at neither availability nor scripts.
  Purchases().due.push_back([productId] {
    if (!Purchases().listener) return;
    const bool delivered = Purchases().listener->OnPurchaseComplete(ProductInfo{productId}, "forged");
    Purchases().answers.emplace_back(productId, delivered);
  });
}

const std::vector<std::pair<std::string, bool>>& InAppPurchases::Answers() { return Purchases().answers; }

int InAppPurchases::Unanswered() { return Purchases().unanswered; }

void InAppPurchases::Reset() {
  PurchaseListener* listener = Purchases().listener;
  // Drops queued answers, prices, scripts and counts, and makes the store unavailable again; just
  // the listener survives.
  Purchases() = PurchasesState{};
  Purchases().listener = listener;
}

}  // namespace platform::publisher

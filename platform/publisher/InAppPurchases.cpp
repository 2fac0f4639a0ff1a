#include "platform/publisher/InAppPurchases.h"

#include <deque>
#include <functional>

namespace platform::publisher {

namespace {
struct State {
  PurchaseListener* listener = nullptr;
  bool available = false;
  std::map<std::string, std::string> prices;
  std::map<std::string, InAppPurchases::Script> scripts;
  std::deque<std::function<void()>> due;
  std::vector<std::pair<std::string, bool>> answers;
  int unanswered = 0;
};
State& S() {
  static State state;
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
  return "Unknown";
}

void InAppPurchases::SetListener(PurchaseListener* listener) { S().listener = listener; }

void InAppPurchases::Initialize() {
  S().due.push_back([] {
    if (!S().listener) return;
    if (S().available)
      S().listener->OnInitializeSuccess();
    else
      S().listener->OnInitializeFailure(PurchaseFailureReason::PurchasingUnavailable);
  });
}

void InAppPurchases::BuyProduct(const std::string& productId) {
  Script script;
  if (auto it = S().scripts.find(productId); it != S().scripts.end())
    script = it->second;
  else if (auto any = S().scripts.find(""); any != S().scripts.end())
    script = any->second;
  if (!S().available && script.outcome == Outcome::Succeed) script = {};
  if (script.outcome == Outcome::NeverAnswer) {
    ++S().unanswered;
    return;
  }
  S().due.push_back([productId, script] {
    if (!S().listener) return;
    ProductInfo product{productId};
    if (script.outcome == Outcome::Succeed) {
      const bool delivered = S().listener->OnPurchaseComplete(product, "local-receipt");
      S().answers.emplace_back(productId, delivered);
    } else {
      S().listener->OnPurchaseFailure(script.reason, product, PurchaseFailureReasonName(script.reason));
    }
  });
}

std::string InAppPurchases::LocalizedPrice(const std::string& productId) {
  auto it = S().prices.find(productId);
  return it == S().prices.end() ? std::string() : it->second;
}

void InAppPurchases::Update() {
  // Answers queued by a callback wait for the next update.
  auto due = std::move(S().due);
  S().due.clear();
  for (auto& answer : due) answer();
}

void InAppPurchases::SetStoreAvailable(bool available) { S().available = available; }

void InAppPurchases::SetPrice(const std::string& productId, std::string priceText) {
  S().prices[productId] = std::move(priceText);
}

void InAppPurchases::ScriptPurchase(const std::string& productId, Script script) { S().scripts[productId] = script; }

void InAppPurchases::InjectCompletion(const std::string& productId) {
  S().due.push_back([productId] {
    if (!S().listener) return;
    const bool delivered = S().listener->OnPurchaseComplete(ProductInfo{productId}, "forged");
    S().answers.emplace_back(productId, delivered);
  });
}

const std::vector<std::pair<std::string, bool>>& InAppPurchases::Answers() { return S().answers; }

int InAppPurchases::Unanswered() { return S().unanswered; }

void InAppPurchases::Reset() {
  PurchaseListener* listener = S().listener;
  S() = State{};
  S().listener = listener;
}

}  // namespace platform::publisher

#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::publisher {

// Why the publisher's store refused or failed a purchase.
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
  NotInitialized = 8,
};

const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

struct ProductInfo {
  std::string ProductId;
};

// The game's one purchase listener. Every callback comes from `InAppPurchases::Update`, on
// the main thread.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitializeSuccess() = 0;
  virtual void OnInitializeFailure(PurchaseFailureReason reason) = 0;
  // True when the goods were delivered (and kept: on the disk); false leaves the purchase
  // unconsumed for the store to offer again.
  virtual bool OnPurchaseComplete(const ProductInfo& product, const std::string& validation) = 0;
  virtual void OnPurchaseFailure(PurchaseFailureReason reason, const ProductInfo& product,
                                 const std::string& description) = 0;
  virtual void OnIAPProductsListChanged(const std::vector<std::string>& productIds) = 0;
};

// A local stand-in of the publisher's in-app purchases. There is no payment platform on this
// machine: by default the store fails to initialise and every purchase answers "not
// available", as a player without a store account sees. Tests script the outcomes.
class InAppPurchases {
 public:
  enum class Outcome { Succeed, Fail, NeverAnswer };
  struct Script {
    Outcome outcome = Outcome::Fail;
    PurchaseFailureReason reason = PurchaseFailureReason::PurchasingUnavailable;
  };

  static void SetListener(PurchaseListener* listener);
  // Answers on the next `Update`: success when a store is scripted as available.
  static void Initialize();
  static void BuyProduct(const std::string& productId);
  // The price text of a product in the player's currency; "" for an unknown product.
  static std::string LocalizedPrice(const std::string& productId);
  // Delivers the answers that are due, in order.
  static void Update();

  // Test seams.
  static void SetStoreAvailable(bool available);
  static void SetPrice(const std::string& productId, std::string priceText);
  // The outcome of every later purchase of that product ("" for any product without one).
  static void ScriptPurchase(const std::string& productId, Script script);
  // A completion for a product nobody asked for (a forged or replayed receipt).
  static void InjectCompletion(const std::string& productId);
  // The listener's answers to completions: product id and whether it said "delivered".
  static const std::vector<std::pair<std::string, bool>>& Answers();
  // Purchases asked for and never answered.
  static int Unanswered();
  static void Reset();
};

}  // namespace platform::publisher

#pragma once
// The clans met so far, by clan id; entries are added or replaced, never dropped.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/QuenzoError.h"
#include "social/QuenzoClan.h"

namespace Quenzo {

class ClanCache {
 public:
  using ClanCallback = std::function<void(const std::shared_ptr<QuenzoClan>&)>;
  using Failure = std::function<void(const ErrorCodes::QuenzoError&)>;

  // True when the clan was cached (`onSuccess` has run); false when a fetch began.
  bool GetClanFromCache(const std::string& clanID, const ClanCallback& onSuccess, const Failure& onFailure);
  static void GetClanFromServer(const std::string& clanID,
                                const std::function<void(const GetGroupResponse&)>& onComplete,
                                const Failure& onFailure);
  void Add(const std::shared_ptr<QuenzoClan>& clan);
  bool IsCached(const std::string& clanID) const { return _cache.contains(clanID); }

 private:
  std::map<std::string, std::shared_ptr<QuenzoClan>> _cache;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 public:
  ~ClanCache() { *_alive = false; }
};

}  // namespace Quenzo

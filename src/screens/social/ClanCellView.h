#pragma once
// One suggested clan in the list: name, description, members of the capacity and badge;
// pressing it opens the clan.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

class ClanBadge;
class QuenzoClan;

struct ClanCellViewData {
  static constexpr float CellHeight = 150;
  std::shared_ptr<Quenzo::QuenzoClan> QuenzoClan;
};

class ClanCellView : public engine::Component {
 public:
  static ClanCellView* Make(engine::Transform& parent, int index);
  void SetData(const ClanCellViewData& data);
  void OnPressed();

  const std::string& MemberCountText() const { return _clanMemberCount->text; }
  const std::shared_ptr<QuenzoClan>& Clan() const { return _quenzoClan; }

 private:
  engine::Ref<engine::Text> _clanName, _clanDescription, _clanMemberCount;
  engine::Ref<ClanBadge> _clanBadge;
  std::shared_ptr<QuenzoClan> _quenzoClan;
};

}  // namespace Quenzo

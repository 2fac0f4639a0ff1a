/*
 * Turns two tables, what is still needed and the full requirement, into a column of "arrived /
 * total" rows. The rows are made once in Create and reused by each Init, which fills them from the
 * top and switches off those left over.
 */
#include "screens/rewards/ResourcesNeededUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/rewards/ResourceIndicator.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ResourcesNeededUI* ResourcesNeededUI::Create(Transform& parent, int indicators, bool withTotals) {
  const float height = static_cast<float>(indicators) * ResourceIndicator::cHeight;
  auto* rt = UiKit::Rect(parent, "ResourcesNeededUI", {0.5f, 0.5f}, {0, 0}, {ResourceIndicator::cWidth, height});
  auto* list = rt->gameObject().AddComponent<ResourcesNeededUI>();
  for (int i = 0; i < indicators; ++i) {
    auto* indicator = ResourceIndicator::Create(rt->transform(), "ResourceIndicator-" + std::to_string(i), withTotals);
    // Rows are stacked downwards around the centre: three rows of 72 make a height of 216 and sit
    // at 72, 0 and -72.
    indicator->GetComponent<RectTransform>()->anchoredPosition = {
        0, height / 2 - (static_cast<float>(i) + 0.5f) * ResourceIndicator::cHeight};
    list->_resourceIndicators.emplace_back(indicator);
  }
  return list;
}

// Rows show what has arrived, not what is missing: a full amount of 5 with 2 still needed gives 3
// of 5. The full table must therefore name each needed resource, since its total starts at 0.
void ResourcesNeededUI::Init(const Table& needed, const Table& full) {
  std::size_t shown = 0;
  for (const auto& [resource, stillNeeded] : needed) {
    // Resources beyond the number of rows are left out.
    if (shown >= _resourceIndicators.size()) break;
    int total = 0;
    for (const auto& [r, amount] : full)
      if (r == resource) total = amount;
    ResourceIndicator* indicator = _resourceIndicators[shown].Get();
    ++shown;
    if (!indicator) continue;
    indicator->gameObject().SetActive(true);
    indicator->Init(resource, total - stillNeeded, total);
  }
  // An earlier Init may have filled more rows than this one, so the rest must be switched off or
  // they would show stale resources.
  for (std::size_t i = shown; i < _resourceIndicators.size(); ++i)
    if (ResourceIndicator* indicator = _resourceIndicators[i].Get()) indicator->gameObject().SetActive(false);
}

int ResourcesNeededUI::ShownIndicators() const {
  int shown = 0;
  // Looks at each row's own switch, so the count stays the same when a parent of the list is
  // hidden.
  for (const auto& indicator : _resourceIndicators)
    if (indicator && indicator->gameObject().activeSelf()) ++shown;
  return shown;
}

}  // namespace Quenzo

/*
 * Declares the view that stands in the clans tab when the player has no clan, with getters that
 * report which of its areas is on.
 */
#pragma once
// The clans tab without a clan: the suggested clans, a refresh, and clan creation.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class ClanScroller;

class FindClansViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override;
  void OnDestroy() override;
  void RefreshSuggestedClans();
  void OnCreateClanPressed();
  void OnRefreshSuggestClansButtonPressed();
  void OnOnlineModeChanged(bool enabled);

  ClanScroller* Scroller() const { return _clanScroller.Get(); }
  bool SpinnerShown() const;
  bool NoSuggestedClansShown() const;
  bool SuggestedClansShown() const;

 private:
  engine::Ref<ClanScroller> _clanScroller;
  // At most one of these is active at a time; RefreshSuggestedClans keeps it so.
  engine::Ref<engine::RectTransform> _loadingClansSpinner, _noSuggestedClansArea, _suggestedClansArea;
  // Held so that OnDestroy can end the subscription to the online mode event.
  engine::Connection _onlineChanged;
  // Set by the first Show, which subscribes and prepares the scroller.
  bool _initiated = false;
};

}  // namespace Quenzo

#pragma once
#include <string>

#include "shell/ui/ViewModel.h"

namespace quenzo_test {

// A screen no part of the game knows: it lives in the tests and reaches the game only
// through its one registration line.
class NoticeScreen : public Quenzo::ViewModel {
 public:
  static constexpr const char* cName = "test-notice";
  void Show() override;
  int TimesShown() const { return _shown; }

 private:
  int _shown = 0;
};

// The screen's registration line, as the game's own screens have theirs (once a process).
void RegisterNoticeScreen();

}  // namespace quenzo_test

/*
 * Counts each Show before passing it on to ViewModel, and registers the screen's opener once per
 * name.
 */
#include "NoticeScreen.h"

#include "screens/ScreenOpener.h"

namespace quenzo_test {

void NoticeScreen::Show() {
  ++_shown;
  ViewModel::Show();
}

void RegisterNoticeScreen() {
  if (!Quenzo::ScreenKinds().Contains(NoticeScreen::cName))
    Quenzo::ScreenKinds().Add(NoticeScreen::cName, Quenzo::ShowScreenOnTop<NoticeScreen>);
}

}  // namespace quenzo_test

/*
 * Checks that a 540x960 window shrinks in proportion to fit the usable display area, and keeps its
 * size when it already fits or the area is 0x0.
 */
#include <gtest/gtest.h>

#include "engine/backend/SdlWindow.h"

namespace {

TEST(WindowTest, WindowShrinksInShapeToFitTheDisplay) {
  struct Case {
    int usableWidth, usableHeight;
    int width, height;
  };
  // The limit is 90% of the usable area: a height of 680 allows 612, and 612 * 540 / 960 = 344.25
  // gives a width of 344.
  for (Case c :
       {Case{1920, 1080, 540, 960}, Case{1280, 680, 344, 612}, Case{300, 2000, 270, 480}, Case{0, 0, 540, 960}}) {
    int w = 540, h = 960;
    engine::SdlWindow::FitSize(w, h, c.usableWidth, c.usableHeight);
    EXPECT_EQ(w, c.width) << c.usableWidth << "x" << c.usableHeight;
    EXPECT_EQ(h, c.height) << c.usableWidth << "x" << c.usableHeight;
  }
}

}  // namespace

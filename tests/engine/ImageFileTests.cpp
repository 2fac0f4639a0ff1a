/*
 * Decodes a small generated PNG and checks its size and four-byte pixels, then feeds the decoder
 * bad input and expects no pixels and an error that says why.
 */
#include <gtest/gtest.h>

#include "engine/backend/ImageFile.h"
#include "support/PngBytes.h"

using namespace engine;
using quenzo_test::PngBytes;

TEST(ImageFile, PngBytesDecodeAndAnythingElseIsRefusedBeforeItIsUnpacked) {
  const std::string png = PngBytes(6, 4);
  std::string error;
  Bitmap picture = DecodePng(png, 64, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(picture.width, 6);
  EXPECT_EQ(picture.height, 4);
  ASSERT_EQ(picture.pixels.size(), 6u * 4u * 4u);
  EXPECT_EQ(picture.pixels[0], 200);
  EXPECT_EQ(picture.pixels[3], 255);

  // A header claiming a huge picture: refused by its size, never unpacked.
  std::string huge = png;
  // A PNG keeps its big-endian width at bytes 16 to 19 and its height at 20 to 23, so a width of 6
  // becomes 0x7f7f0006, which is 2139029510.
  huge[16] = huge[17] = huge[20] = huge[21] = '\x7f';
  struct Case {
    std::string bytes;
    int maxSide;
    std::string error;
  } cases[] = {
      {"", 64, "not a PNG picture"},
      {"<html>not found</html> and some more text to be long enough", 64, "not a PNG picture"},
      {png, 5, "a picture of 6x4 pixels"},
      {huge, 4096, "a picture of 2139029510x2139029508 pixels"},
      {png.substr(0, 40), 64, "a broken PNG picture"},
  };
  for (const Case& c : cases) {
    std::string why;
    Bitmap none = DecodePng(c.bytes, c.maxSide, why);
    EXPECT_TRUE(none.pixels.empty()) << c.error;
    EXPECT_EQ(why.substr(0, c.error.size()), c.error);
  }
}

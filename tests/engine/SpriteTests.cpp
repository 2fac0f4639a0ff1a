/*
 * Checks that sprite names become drawn textures: that the names used by the content have
 * drawings, that bad names and files give a placeholder, that sizes are rounded and cached, and
 * that batches agree with single requests. The tests read the real content folder or write small
 * SVG files of their own. SpriteCache is shared state, so the fixture sets its folder before each
 * test and clears it after. Rendered() counts the drawings made, which is how a test tells a
 * cached texture from a new one. Two tests go on to the UI draw list, where images ask for their
 * sprites by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TempPath.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const fs::path cContent = QUENZO_CONTENT_DIR;

// Whatever the content names as a sprite: every value of a key ending in "Sprite" or
// "Icon", and every string that starts as the icons' names do.
void CollectSpriteNames(const nlohmann::json& j, const std::string& key, std::set<std::string>& out) {
  if (j.is_object()) {
    // Members are judged by their own key, so what stands above an object has no say in it.
    for (const auto& [k, v] : j.items()) CollectSpriteNames(v, k, out);
  } else if (j.is_array()) {
    // Elements take over the key of their array: {"tierIcon": ["a", "b"]} yields both a and b.
    for (const auto& v : j) CollectSpriteNames(v, key, out);
  } else if (j.is_string()) {
    const std::string s = j.get<std::string>();
    const auto endsWith = [&key](const std::string& tail) {
      // The length is compared first because the subtraction is unsigned: for the key "id" and the
      // tail "Sprite" it would wrap round to a huge position and compare() would throw.
      return key.size() >= tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
    };
    // rfind with position 0 can match only at the start, so this is a prefix test. "icon-gem" is
    // taken under any key, another string only under a matching one, and an empty string is left
    // out.
    if (!s.empty() && (endsWith("Sprite") || endsWith("Icon") || s.rfind("icon-", 0) == 0)) out.insert(s);
  }
}

std::set<std::string> ContentSpriteNames() {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(cContent)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // The last argument turns exceptions off, so a file that does not parse comes back as a
    // discarded value and is passed over.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_discarded()) CollectSpriteNames(j, "", names);
  }
  return names;
}

// Pixels drawn with some opacity.
int Opaque(const Texture& t) {
  int n = 0;
  // Pixels are four bytes with the opacity last, so a texture of four pixels is read at 3, 7, 11
  // and 15. A value of exactly 128 does not count.
  for (size_t i = 3; i < t.pixels.size(); i += 4) n += t.pixels[i] > 128 ? 1 : 0;
  return n;
}

struct SpriteTest : ::testing::Test {
  void SetUp() override { SpriteCache::SetFolder(cContent / "sprites"); }
  // Tests compare Rendered() with fixed numbers, so drawings from one test must not reach the
  // next.
  void TearDown() override { SpriteCache::Clear(); }
};

}  // namespace

TEST_F(SpriteTest, EveryNameTheContentUsesHasADrawingThatDraws) {
  const std::set<std::string> names = ContentSpriteNames();
  // With an empty set the loop below would check nothing and the test would pass.
  ASSERT_GT(names.size(), 50u) << "the content's sprite names were not found";
  LogCapture log;
  for (const std::string& name : names) {
    EXPECT_TRUE(SpriteCache::Exists(name)) << "no content/sprites/" << name << ".svg";
    // At 48 by 48 there are 2304 pixels, of which more than 230 must be opaque. A name without a
    // drawing would come back as "missing:" and the name, and so fail the comparison of names.
    const auto t = SpriteCache::Get(name, 48);
    EXPECT_EQ(t->name, name) << log.Dump();
    // A drawing covers a good part of its square, never all of it or nothing.
    EXPECT_GT(Opaque(*t), 48 * 48 / 10) << name;
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
}

TEST_F(SpriteTest, TheGamesOwnNamesHaveDrawings) {
  for (const char* name : {"icon-health", "icon-ball", "icon-lock"}) EXPECT_TRUE(SpriteCache::Exists(name)) << name;
}

TEST_F(SpriteTest, AMissingOrUnsafeNameDrawsAPlaceholderAndIsReportedOnce) {
  struct Case {
    std::string name, logged;
  };
  for (const Case& c : {Case{"icon-nothing-here", "[SpriteCache] No sprite 'icon-nothing-here' in "},
                        Case{"../GameConfig", "[SpriteCache] The sprite name '../GameConfig' is not a plain file name"},
                        Case{"", "[SpriteCache] The sprite name '' is not a plain file name"}}) {
    // A new capture for each case, so the single warning expected below belongs to this name
    // alone.
    LogCapture log;
    const auto first = SpriteCache::Get(c.name, 32);
    // Asks at another size and then again at the first: the warning is due once per name, not per
    // size or call.
    SpriteCache::Get(c.name, 64);
    SpriteCache::Get(c.name, 32);
    EXPECT_EQ(first->name, "missing:" + c.name);
    EXPECT_EQ(first->width, 32);
    EXPECT_EQ(Opaque(*first), 32 * 32) << "a placeholder is plain to see";
    ASSERT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
    // rfind at position 0 gives 0 only when the line begins with the expected text, so the folder
    // that ends the first message need not be spelled out.
    EXPECT_EQ(log.Lines()[0].text.rfind(c.logged, 0), 0u) << log.Lines()[0].text;
  }
}

TEST_F(SpriteTest, AFileThatDoesNotParseDrawsAPlaceholder) {
  const fs::path dir = quenzo_test::ThisTestsTempPath("quenzo-sprite");
  fs::create_directories(dir);
  // The file is there but its markup breaks off, so the lookup succeeds and the parser fails,
  // which has a message of its own.
  std::ofstream(dir / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect";
  SpriteCache::SetFolder(dir);
  LogCapture log;
  const auto t = SpriteCache::Get("broken", 24);
  EXPECT_EQ(t->name, "missing:broken");
  EXPECT_TRUE(log.Contains("[SpriteCache] The sprite 'broken' cannot be read")) << log.Dump();
  fs::remove_all(dir);
}

TEST_F(SpriteTest, SizesRoundUpAndEachIsDrawnOnce) {
  struct Case {
    int asked, drawn;
  };
  // A size goes up to the next step, 17 to 24 and 70 to 96, and one that is a step already stays.
  // The top is 1024, so a request for 5000 gets a texture smaller than it asked for.
  for (const Case& c : {Case{1, 16}, Case{16, 16}, Case{17, 24}, Case{70, 96}, Case{500, 512}, Case{5000, 1024}})
    EXPECT_EQ(SpriteCache::SizeFor(c.asked), c.drawn) << c.asked;
  // 60 and 64 are both drawn at 64 and share one texture, while 65 moves on to 96. Three calls
  // therefore make two drawings.
  const auto a = SpriteCache::Get("icon-gem", 60);
  const auto b = SpriteCache::Get("icon-gem", 64);
  const auto c = SpriteCache::Get("icon-gem", 65);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(c->width, 96);
  EXPECT_EQ(SpriteCache::Rendered(), 2);
}

TEST_F(SpriteTest, AnImageByNameShowsTheSpriteSquareInItsRectangle) {
  Harness h;
  Screen::SetSize(400, 400);
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  auto* go = GameObject::Create("Icon", &canvas->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  // Twice as wide as high, so a sprite stretched over the whole rectangle could not be mistaken
  // for one kept square.
  rt->sizeDelta = {200, 100};
  rt->anchoredPosition = {200, 200};
  go->AddComponent<Image>()->color = Color::black;
  auto* icon = GameObject::Create("Sprite", &go->transform());
  icon->AddComponent<RectTransform>()->Stretch();
  icon->AddComponent<Image>()->spriteName = "icon-rune";
  h.Step(1);
  std::vector<UiDrawItem> items = h.world().Get<UiSystem>().BuildDrawList();
  ASSERT_EQ(items.size(), 2u);
  // The parent's plain black image comes first in the list and the child's sprite second. The
  // child is stretched over its parent, so the sprite must be as wide as the parent is high and
  // share its centre.
  const Rect plain = items[0].rect, sprite = items[1].rect;
  EXPECT_FALSE(items[0].texture);
  ASSERT_TRUE(items[1].texture);
  EXPECT_EQ(items[1].texture->name, "icon-rune");
  EXPECT_FLOAT_EQ(sprite.width, plain.height);
  EXPECT_FLOAT_EQ(sprite.height, plain.height);
  EXPECT_FLOAT_EQ(sprite.center().x, plain.center().x);
  EXPECT_FLOAT_EQ(sprite.center().y, plain.center().y);
  // The texture may be larger than the square it fills but not smaller, so it is not blown up on
  // screen.
  EXPECT_GE(items[1].texture->width, static_cast<int>(sprite.width));
  // Drawn again, the same texture: nothing is rendered per frame.
  const int rendered = SpriteCache::Rendered();
  for (int i = 0; i < 5; ++i) items = h.world().Get<UiSystem>().BuildDrawList();
  EXPECT_EQ(SpriteCache::Rendered(), rendered);
}

TEST_F(SpriteTest, ABatchGivesWhatOneAtATimeGivesAndDrawsEachSizeOnce) {
  // Repeats are mixed in on purpose: the same pair twice, two sizes that round to the same step
  // (60 and 64), and an unknown name at two sizes. Results come back in the order of the requests,
  // so batch[i] answers requests[i].
  const std::vector<SpriteCache::Request> requests{
      {"icon-gem", 60},  {"icon-rune", 30}, {"icon-gem", 64},          {"icon-nothing-here", 40}, {"icon-gem", 100},
      {"icon-rune", 30}, {"icon-lock", 48}, {"icon-nothing-here", 48}, {"icon-ball", 20},         {"icon-health", 96}};
  LogCapture log;
  const auto batch = SpriteCache::GetMany(requests);
  ASSERT_EQ(batch.size(), requests.size());
  // Unique (name, size) pairs: gem 64 and 128, rune 32, lock 48, ball 24, health 96; the missing one
  // is a placeholder, not a drawing.
  EXPECT_EQ(SpriteCache::Rendered(), 6);
  EXPECT_EQ(batch[0], batch[2]);
  EXPECT_EQ(batch[1], batch[5]);
  // 40 rounds up to 48, so both requests for the unknown name share one placeholder, and only one
  // warning is logged.
  EXPECT_EQ(batch[3], batch[7]);
  EXPECT_EQ(batch[3]->name, "missing:icon-nothing-here");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
  for (size_t i = 0; i < requests.size(); ++i) {
    ASSERT_TRUE(batch[i]) << i;
    EXPECT_EQ(batch[i]->width, SpriteCache::SizeFor(requests[i].pixels)) << i;
    // Single calls must find the very textures the batch made, placeholders included, which shows
    // that both ways use one cache.
    EXPECT_EQ(batch[i], SpriteCache::Get(requests[i].name, requests[i].pixels)) << "cached: " << i;
  }
  EXPECT_EQ(SpriteCache::Rendered(), 6);
  // The same pixels as a sprite drawn alone.
  const std::vector<std::uint8_t> fromBatch = batch[6]->pixels;
  // Without this, Get would return the cached texture and the pixels would be compared with
  // themselves. They were copied beforehand for the same reason.
  SpriteCache::Clear();
  EXPECT_EQ(SpriteCache::Get("icon-lock", 48)->pixels, fromBatch);
}

TEST_F(SpriteTest, ABatchOfFilesWithAndWithoutTextDrawsThemAll) {
  const fs::path dir = quenzo_test::ThisTestsTempPath("quenzo-sprite");
  fs::create_directories(dir);
  std::vector<SpriteCache::Request> requests;
  // Every third file holds text, 8 of the 24, and the others a circle. Each is asked for at 32 and
  // 64, which makes the 48 drawings expected below.
  for (int i = 0; i < 24; ++i) {
    const std::string name = "s" + std::to_string(i);
    // Closed at the end of each pass, so all files are complete before the batch reads them.
    std::ofstream out(dir / (name + ".svg"));
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)";
    if (i % 3 == 0)
      out << R"(<text x="32" y="48" font-family="DejaVu Sans" font-weight="bold" font-size="48" )"
             R"(text-anchor="middle" fill="#ffffff" stroke="#000000" stroke-width="4">8</text>)";
    else
      out << R"(<circle cx="32" cy="32" r="24" fill="#e04848" stroke="#1f1a2e" stroke-width="3"/>)";
    out << "</svg>";
    requests.push_back({name, 32});
    requests.push_back({name, 64});
  }
  std::ofstream(dir / "broken.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect";
  requests.push_back({"broken", 32});
  SpriteCache::SetFolder(dir);
  LogCapture log;
  const auto batch = SpriteCache::GetMany(requests);
  EXPECT_EQ(SpriteCache::Rendered(), 48);
  // The broken file was requested last and is checked on its own below, so the loop stops one
  // short of the end.
  for (size_t i = 0; i + 1 < requests.size(); ++i) {
    EXPECT_EQ(batch[i]->name, requests[i].name);
    // One pixel in twenty must be opaque: more than 51 of 1024 at size 32, and more than 204 of
    // 4096 at size 64.
    EXPECT_GT(Opaque(*batch[i]), batch[i]->width * batch[i]->width / 20) << requests[i].name;
  }
  EXPECT_EQ(batch.back()->name, "missing:broken");
  EXPECT_TRUE(log.Contains("[SpriteCache] The sprite 'broken' cannot be read")) << log.Dump();
  fs::remove_all(dir);
}

TEST_F(SpriteTest, AFrameOfNewIconsIsDrawnInOneBatchAndNotAgain) {
  Harness h;
  Screen::SetSize(800, 800);
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  // Six images but only four drawings, because the gem appears twice and the last name has no
  // file.
  const char* names[] = {"icon-gem", "icon-rune", "icon-lock", "icon-ball", "icon-gem", "icon-nothing-here"};
  for (int i = 0; i < 6; ++i) {
    auto* go = GameObject::Create("Icon", &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {60, 60};
    rt->anchoredPosition = {50.0f + 70.0f * float(i), 100};
    go->AddComponent<Image>()->spriteName = names[i];
  }
  h.Step(1);
  // Opened after the step and before the first draw list, so the one warning counted below has to
  // come from building the list.
  LogCapture log;
  std::vector<UiDrawItem> items = h.world().Get<UiSystem>().BuildDrawList();
  ASSERT_EQ(items.size(), 6u);
  for (size_t i = 0; i < items.size(); ++i) {
    ASSERT_TRUE(items[i].texture) << i;
    // The width is rounded up before the lookup, since cutting off a fraction could choose a step
    // smaller than the image.
    EXPECT_EQ(items[i].texture->width, SpriteCache::SizeFor(static_cast<int>(std::ceil(items[i].rect.width))));
  }
  EXPECT_EQ(items[0].texture, items[4].texture);
  EXPECT_EQ(items[5].texture->name, "missing:icon-nothing-here");
  EXPECT_EQ(SpriteCache::Rendered(), 4);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
  // The second list must come wholly from the cache: no new drawing, and no second warning for the
  // unknown name.
  items = h.world().Get<UiSystem>().BuildDrawList();
  EXPECT_EQ(SpriteCache::Rendered(), 4);
  EXPECT_EQ(items[1].texture->name, "icon-rune");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "reported once: " << log.Dump();
}

/*
 * Drives UI widgets as a user would: the tests build them on a canvas, queue mouse, key and text
 * input, step the world, and then check widget state, recorded callbacks and the draw list. Input
 * takes effect during steps, so a check made before enough of them sees the old state. Layout is
 * written in canvas units with y growing upwards, and pointer positions are halved to screen
 * pixels on their way in. The text field tests extend the common fixture with a ready-made field
 * and lists of the events it sends. Rich text parsing is tested without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Compares within a thousandth, since the rectangles come from float arithmetic, and reports each
// wrong side separately.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

// A 1080 x 1920 canvas on a 540 x 960 screen: half a pixel per canvas unit.
struct UiTest : ::testing::Test {
  Harness h;
  GameObject* canvas = nullptr;

  void SetUp() override {
    Screen::SetSize(540, 960);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
  }
  InputSystem& input() { return h.world().Get<InputSystem>(); }
  UiSystem& ui() { return h.world().Get<UiSystem>(); }

  // A widget with an image, placed by its centre and size in canvas units.
  GameObject* Widget(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
    auto* go = GameObject::Create(name, &(parent ? parent : canvas)->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors on the parent's lower left corner, sizeDelta is the whole size and the
    // position counts from that corner: {200, 100} in a 400 x 200 parent is its middle.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->anchoredPosition = center;
    go->AddComponent<Image>();
    return go;
  }
  // Screen pixels of a canvas point.
  static Vector2 Px(Vector2 canvasPoint) { return canvasPoint * 0.5f; }
  void Tap(Vector2 canvasPoint) {
    // The tap is queued, so the steps after it let press and release be handled before the caller
    // checks anything.
    input().Tap(Px(canvasPoint));
    h.Step(3);
  }
};

TEST_F(UiTest, RectsFollowAnchorsPivotSizeAndPosition) {
  // The anchors pick a part of the 1080 x 1920 parent, sizeDelta adds to its size, and the pivot
  // is the point that anchoredPosition moves. Second case: the top left corner is (0, 1920), the
  // offset makes it (20, 1910), and 80 of height below that gives y = 1830. Third case: the width
  // is 1080 - 40 = 1040, centred, so x = 20.
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // canvas units
  } cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
      {{0, 1}, {0, 1}, {0, 1}, {300, 80}, {20, -10}, {20, 1830, 300, 80}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {-40, 120}, {0, 30}, {20, 30, 1040, 120}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
      {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {-5, -5}, {975, 1815, 100, 100}},
  };
  for (const Case& c : cases) {
    auto* go = GameObject::Create("w", &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.sizeDelta;
    rt->anchoredPosition = c.anchoredPosition;
    ExpectRect(rt->canvasRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    ExpectRect(rt->screenRect(), c.expected.x / 2, c.expected.y / 2, c.expected.width / 2, c.expected.height / 2);
  }
}

TEST_F(UiTest, ChildRectsNestInTheirParentAndScaleAboutItsPivot) {
  // The panel covers x 340 to 740 and y 760 to 1160. The child stretches along its bottom edge, 50
  // high.
  GameObject* panel = Widget("panel", {540, 960}, {400, 400});
  auto* child = GameObject::Create("child", &panel->transform())->AddComponent<RectTransform>();
  child->anchorMin = {0, 0};
  child->anchorMax = {1, 0};
  child->pivot = {0.5f, 0};
  child->sizeDelta = {0, 50};
  ExpectRect(child->canvasRect(), 340, 760, 400, 50);
  // Halving about the pivot (540, 960) puts the panel's lower left corner at 540 - 100 = 440 and
  // 960 - 100 = 860. The child shrinks along with it, to 200 x 25.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(child->canvasRect(), 440, 860, 200, 25);
}

TEST_F(UiTest, CanvasScaleBlendsWidthAndHeightMatches) {
  auto* c = canvas->GetComponent<Canvas>();
  c->screenMatchMode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
  Screen::SetSize(1080, 960);  // width says 1, height says 0.5
  c->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(c->scaleFactor(), 1.0f);
  c->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(c->scaleFactor(), 0.5f);
  c->matchWidthOrHeight = 0.5f;
  // The blend is geometric: halfway between 1 and 0.5 is the root of their product, about 0.707,
  // and not the mean 0.75.
  EXPECT_NEAR(c->scaleFactor(), std::sqrt(0.5f), 1e-5f);
  // An override above zero wins over the match settings, which are still in place here.
  c->scaleFactorOverride = 2;
  EXPECT_FLOAT_EQ(c->scaleFactor(), 2.0f);
}

// The canvas grows along the screen's longer side, so the reference rectangle is never cut.
TEST_F(UiTest, AnExpandingCanvasKeepsTheWholeReferenceRectangleOnScreensOfEveryShape) {
  auto* c = canvas->GetComponent<Canvas>();
  // The fixture never sets the mode, so this also pins Expand as the default.
  ASSERT_EQ(c->screenMatchMode, Canvas::ScreenMatchMode::Expand);
  struct Case {
    int width, height;
    float scale, canvasWidth, canvasHeight;
  };
  // The smaller of the two ratios is the scale. For 300 x 700, 300 / 1080 = 0.278 is below 700 /
  // 1920 = 0.365, so the canvas keeps its width of 1080 and grows to 700 / 0.278 = 2520 in height.
  for (const Case& k : {Case{540, 960, 0.5f, 1080, 1920}, Case{300, 700, 300.0f / 1080, 1080, 2520},
                        Case{1920, 1080, 0.5625f, 3413.333f, 1920}, Case{1080, 1920, 1, 1080, 1920}}) {
    SCOPED_TRACE(std::to_string(k.width) + " x " + std::to_string(k.height));
    Screen::SetSize(k.width, k.height);
    EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-5f);
    EXPECT_NEAR(c->canvasRect().width, k.canvasWidth, 0.01f);
    EXPECT_NEAR(c->canvasRect().height, k.canvasHeight, 0.01f);
  }
}

TEST_F(UiTest, ClickGoesToTheTopMostButtonUnderThePointer) {
  int below = 0, above = 0;
  // low covers x 340 to 740 and high covers 540 to 740, so a tap at x = 640 is over both and one
  // at 400 over low alone.
  auto* low = Widget("low", {540, 960}, {400, 400})->AddComponent<Button>();
  auto* high = Widget("high", {640, 960}, {200, 200})->AddComponent<Button>();
  Connection c1 = low->onClick.Subscribe([&] { ++below; });
  Connection c2 = high->onClick.Subscribe([&] { ++above; });

  Tap({640, 960});  // both under it; the later sibling is drawn on top
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  Tap({400, 960});  // only the lower one
  EXPECT_EQ(below, 1);

  high->transform().SetAsFirstSibling();  // now drawn first, under the other
  Tap({640, 960});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 2);
  Tap({1000, 100});  // nothing there
  EXPECT_EQ(above + below, 3);
}

TEST_F(UiTest, ClickReachesTheHandlerAboveAGraphicAndSkipsBlockedOrDisabledOnes) {
  int clicks = 0;
  GameObject* buttonGo = Widget("button", {540, 960}, {400, 200});
  auto* button = buttonGo->AddComponent<Button>();
  Connection c = button->onClick.Subscribe([&] { ++clicks; });
  // The icon lies over the button's middle and is what the tap hits, so the click has to climb to
  // the parent to be counted.
  GameObject* icon = Widget("icon", {200, 100}, {100, 100}, buttonGo);  // inside, no handler of its own
  (void)icon;
  Tap({540, 960});  // icon centre: 340 + 200, 860 + 100
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  button->interactable = true;

  // A group switches off the button through its own flag, while the button's interactable stays
  // true.
  auto* group = buttonGo->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  group->interactable = true;

  // A later sibling that blocks no rays lets the press through.
  GameObject* cover = Widget("cover", {540, 960}, {600, 600});
  cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, 2);
  // Now the cover takes the hit. Neither it nor its parents handle a click, and the tap is not
  // handed on to the button beneath, so the count stays at 2.
  cover->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  Tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, PressReleasedOffTheButtonOrDraggedIsNoClick) {
  int clicks = 0;
  auto* button = Widget("button", {540, 960}, {400, 200})->AddComponent<Button>();
  Connection c = button->onClick.Subscribe([&] { ++clicks; });
  // Pressed on the button, moved away with the mouse still down, then released over empty canvas.
  input().PressMouse(Px({540, 960}));
  input().PressMouse(Px({100, 100}));
  input().ReleaseMouse();
  h.Step(4);
  EXPECT_EQ(clicks, 0);
  // The button sits on a scroll view: moving past the drag threshold scrolls instead.
  GameObject* list = Widget("list", {540, 960}, {1080, 1920});
  list->transform().SetAsFirstSibling();
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->content = button->GetComponent<RectTransform>();
  // Passing false keeps the local placement. The list covers the whole canvas, so the button stays
  // at (540, 960) under its new parent.
  button->transform().SetParent(&list->transform(), false);
  // The pointer ends at y = 1000, still within the button's original 860 to 1060, so it is the
  // dragging that rules out a click and not the place of release.
  input().Drag(Px({540, 960}), Px({540, 1000}), 4);
  input().ReleaseMouse();
  h.Step(6);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsMarkOnlyWhileOn) {
  GameObject* box = Widget("toggle", {540, 960}, {100, 100});
  auto* toggle = box->AddComponent<Toggle>();
  auto* mark = Widget("mark", {50, 50}, {60, 60}, box)->GetComponent<Image>();
  // The mark covers the middle of the box; with its raycasts off, the tap reaches the box itself.
  mark->raycastTarget = false;
  toggle->graphic = mark;
  std::vector<bool> seen;
  Connection c = toggle->onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });

  // Sets the state and updates the mark but sends no event. Otherwise the list checked at the end
  // would start with an extra false.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark->enabled());
  Tap({540, 960});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  Tap({540, 960});
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOn(false);  // no change, no event
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(UiTest, SliderTakesItsValueFromWherePressedAndDragged) {
  GameObject* bar = Widget("slider", {540, 960}, {800, 60});  // x from 140 to 940
  auto* slider = bar->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  auto* fill = GameObject::Create("fill", &bar->transform())->AddComponent<RectTransform>();
  // With no sizeDelta the fill is exactly as large as its anchors span, so anchorMax.x alone shows
  // the slider's share.
  fill->anchorMin = {0, 0};
  fill->sizeDelta = {0, 0};
  slider->fillRect = fill;
  std::vector<float> seen;
  Connection c = slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

  // The press lies 340 - 140 = 200 units along a bar of 800, a quarter of the way, which is 2.5 on
  // a range of 0 to 10.
  Tap({340, 960});
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
  EXPECT_NEAR(fill->anchorMax.x, 0.25f, 1e-4f);

  input().Drag(Px({340, 960}), Px({2000, 960}), 5);  // past the end: the maximum
  input().ReleaseMouse();
  h.Step(8);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);

  slider->wholeNumbers = true;
  // Whole numbers round 3.4 to 3. Values set from code are clamped like dragged ones, so -5
  // becomes the minimum 0.
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
  slider->SetValue(-5);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_EQ(seen.back(), 0.0f);
}

TEST_F(UiTest, ScrollListKeepsViewsOnlyForVisibleRowsAndRecyclesThem) {
  GameObject* viewport = Widget("list", {540, 960}, {600, 1000});  // 460..1460 tall
  viewport->AddComponent<RectMask2D>();
  auto* scroll = viewport->AddComponent<ScrollRect>();
  scroll->movementType = MovementType::Clamped;
  // Without inertia the list stops where a drag lets go; the 300 units checked at the end depend
  // on that.
  scroll->inertia = false;
  auto* content = GameObject::Create("content", &viewport->transform())->AddComponent<RectTransform>();
  scroll->content = content;
  auto* list = viewport->AddComponent<RecycledList>();
  std::map<GameObject*, int> shows;  // which row each view shows
  std::vector<int> clicked;
  std::vector<Connection> connections;
  // The source gives the row count, each row's height, a maker of new views and a binder that puts
  // a row into a view. The binder runs again when a view is reused.
  list->SetDataSource({[] { return 100; }, [](int) { return 200.0f; },
                       [&](Transform& parent) {
                         auto* cell = GameObject::Create("cell", &parent);
                         cell->AddComponent<RectTransform>();
                         cell->AddComponent<Image>();
                         auto* b = cell->AddComponent<Button>();
                         // The row is looked up at the time of the click. A view is recycled for
                         // other rows, so a row number stored when it was made would go stale.
                         connections.push_back(b->onClick.Subscribe([&, cell] { clicked.push_back(shows[cell]); }));
                         return cell;
                       },
                       [&](GameObject& cell, int row) { shows[&cell] = row; }});
  h.Step();
  // Five rows of 200 fill the 1000 exactly; row 5 begins on the lower edge and gets no view.
  EXPECT_EQ(list->activeIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list->cellViewsCreated(), 5);

  list->SetScrollPosition(2500);  // rows 12 (top at 2400) to 17 (top at 3400)
  h.Step();
  EXPECT_EQ(list->activeIndices(), (std::vector<int>{12, 13, 14, 15, 16, 17}));
  // Six rows are partly or wholly in sight now, so the five old views are reused and one is added.
  EXPECT_EQ(list->cellViewsCreated(), 6);
  for (int row : list->activeIndices()) EXPECT_EQ(shows[list->CellAt(row)], row);

  // A tap near the viewport's top hits row 12 (its lower half shows there).
  Tap({540, 1440});
  // 1440 is 20 below the viewport's top at 1460, which is 2500 + 20 = 2520 in the list and inside
  // row 12's 2400 to 2600.
  EXPECT_EQ(clicked, (std::vector<int>{12}));
  // Rows scrolled off are clipped: a tap just above the viewport hits nothing.
  Tap({540, 1480});
  // At 1480 the point falls on 2480 in the list, still inside row 12, so it is the mask that
  // prevents a second click.
  EXPECT_EQ(clicked.size(), 1u);

  list->JumpToDataIndex(1000);  // clamped to the end
  h.Step();
  // The list is 100 x 200 = 20000 long, so the furthest position is 19000. There rows 95 to 99
  // fill the view, and no seventh view is needed.
  EXPECT_EQ(list->activeIndices().back(), 99);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  EXPECT_EQ(list->cellViewsCreated(), 6);

  // Dragging up by 300 canvas units moves the list on by as much.
  list->SetScrollPosition(0);
  input().Drag(Px({540, 960}), Px({540, 1260}), 6);
  input().ReleaseMouse();
  h.Step(8);
  EXPECT_NEAR(list->scrollPosition(), 300.0f, 1.0f);
  // At position 300 row 0, which ends at 200, is out of sight and row 1 is the first in view.
  EXPECT_EQ(list->activeIndices().front(), 1);
}

TEST_F(UiTest, DrawListFollowsSiblingOrderWithGroupAlphaAndFill) {
  GameObject* back = Widget("back", {540, 960}, {400, 400});
  GameObject* front = Widget("front", {540, 960}, {200, 200});
  auto* group = back->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  auto* bar = Widget("bar", {100, 100}, {200, 20}, back)->GetComponent<Image>();
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.25f;
  bar->color = Color{1, 0, 0, 0.8f};
  auto* label = GameObject::Create("label", &front->transform());
  label->AddComponent<RectTransform>()->Stretch();
  auto* text = label->AddComponent<Text>();
  text->text = "Go";
  text->fontSize = 40;
  front->GetComponent<Image>()->color = Color::blue;

  // A parent comes before its children, and a whole branch before the next sibling: back, bar,
  // front, label.
  std::vector<UiDrawItem> items = ui().BuildDrawList();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);      // back, in its group
  EXPECT_FLOAT_EQ(items[1].color.a, 0.4f);      // bar: its own alpha times the group's
  EXPECT_FLOAT_EQ(items[1].rect.width, 25.0f);  // a quarter of 200 units at half a pixel each
  EXPECT_EQ(items[2].color, Color::blue);
  EXPECT_EQ(items[3].kind, UiDrawItem::Kind::Text);
  EXPECT_FLOAT_EQ(items[3].fontSize, 20.0f);

  group->alpha = 0;
  // A group with no alpha drops its whole branch from the list, here back and bar; front and its
  // label remain.
  EXPECT_EQ(ui().BuildDrawList().size(), 2u);
  back->SetActive(false);
  // x = 400 is over back, which begins at 340, but left of front, which begins at 440. With back
  // inactive nothing is hit.
  EXPECT_EQ(ui().Raycast(Px({400, 960})), nullptr);
}

// Canvases of one sorting order draw in the order a walk of the world meets them, which
// freeing objects reshuffles: not in the order they were made.
TEST_F(UiTest, CanvasesDrawBySortingOrderThenAsTheWorldHoldsThem) {
  // Canvas n is roots[n - 1]. The destroyed canvas keeps its entry so that the other indices hold;
  // that pointer must not be used afterwards.
  std::vector<GameObject*> roots;
  auto add = [&](int id, int order) {
    auto* go = GameObject::Create("Canvas" + std::to_string(id));
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>()->sortingOrder = order;
    // The red channel carries the canvas number, 0.3 for canvas 3, and drawn() rounds it back to a
    // whole number. The fixture's own canvas holds no graphics and so adds no item.
    Widget("mark", {540, 960}, {100, 100}, go)->GetComponent<Image>()->color = Color{float(id) / 10.0f, 0, 0, 1};
    roots.push_back(go);
  };
  auto drawn = [&] {
    std::vector<int> ids;
    for (const UiDrawItem& item : ui().BuildDrawList()) ids.push_back(int(std::lround(item.color.r * 10.0f)));
    return ids;
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int> ids;
  };
  // Each step acts on what the earlier ones left, so the steps cannot be reordered or run alone.
  const std::vector<Step> steps{
      {"three made", [&] { add(1, 0), add(2, 0), add(3, 0); }, {1, 2, 3}},
      // The world frees by moving its last objects into the freed places: the third canvas
      // now comes before the second.
      {"the first destroyed", [&] { Destroy(roots[0]), h.Step(); }, {3, 2}},
      {"one sorted below", [&] { add(4, -1); }, {4, 3, 2}},
      {"the third sorted above", [&] { roots[2]->GetComponent<Canvas>()->sortingOrder = 5; }, {4, 2, 3}},
      {"the lowest hidden", [&] { roots[3]->SetActive(false); }, {2, 3}},
      {"the second's canvas disabled", [&] { roots[1]->GetComponent<Canvas>()->SetEnabled(false); }, {3}},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(drawn(), step.ids) << step.what;
  }
}

TEST_F(UiTest, ElasticContentSpringsBackAfterBeingPulledPastItsEdgeAndClampedNeverLeaves) {
  for (MovementType type : {MovementType::Elastic, MovementType::Clamped}) {
    SCOPED_TRACE(type == MovementType::Elastic ? "elastic" : "clamped");
    GameObject* view = Widget("view", {540, 960}, {600, 1000});
    view->transform().SetAsLastSibling();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->movementType = type;
    scroll->inertia = false;
    auto* content = GameObject::Create("content", &view->transform())->AddComponent<RectTransform>();
    // Anchored and pivoted at the top edge, the content starts with its top on the viewport's top
    // and reaches 2000 units below its lower edge.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 3000};
    scroll->content = content;
    // Keeps the furthest overshoot reported during the pull. The offset at the end would not show
    // it, since both types finish at 0.
    float lowest = 0;
    Connection c =
        scroll->onValueChanged.Subscribe([&](Vector2) { lowest = std::min(lowest, scroll->verticalOffset()); });

    input().Drag(Px({540, 1200}), Px({540, 800}), 6);  // pulls the content down past its top
    h.Step(6);
    // The bound is loose on purpose of the check: the pull is 400 units, but how much of it
    // elastic content follows is left open.
    if (type == MovementType::Elastic)
      EXPECT_LT(lowest, -50.0f);
    else
      EXPECT_GE(lowest, 0.0f);
    input().ReleaseMouse();
    // Gives the elastic content time to settle back at the top; clamped content is there already.
    h.Step(90);
    EXPECT_NEAR(scroll->verticalOffset(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Hides this pass's view so that it takes no part in the next one.
    view->SetActive(false);
  }
}

TEST(RichText, SplitsColourAndSizeTagsAndKeepsOthersAsText) {
  Color base{1, 1, 1, 0.5f};
  // Closing a tag returns to the state before it, so d has the base look again. A six-digit colour
  // replaces red, green and blue and keeps the base alpha of 0.5.
  auto runs = ParseRichText("a<color=#ff0000>b<size=20>c</size></color>d", base, 10);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0], (TextRun{"a", base, 10}));
  EXPECT_EQ(runs[1], (TextRun{"b", Color{1, 0, 0, 0.5f}, 10}));
  EXPECT_EQ(runs[2], (TextRun{"c", Color{1, 0, 0, 0.5f}, 20}));
  EXPECT_EQ(runs[3], (TextRun{"d", base, 10}));

  // A named colour opens a run like its hex value; an unknown name stays text.
  auto named = ParseRichText("Get <color=#00ff00>Rare<color=white> in 3", base, 10);
  // A colour may open before the last one is closed and takes over from there. Neither needs a
  // closing tag.
  ASSERT_EQ(named.size(), 3u);
  EXPECT_EQ(named[1], (TextRun{"Rare", Color{0, 1, 0, 0.5f}, 10}));
  EXPECT_EQ(named[2], (TextRun{" in 3", Color{1, 1, 1, 0.5f}, 10}));

  // Unknown tags and colours, a closing tag with nothing open, a negative size and a lone bracket
  // all stay in the text as one run.
  struct Case {
    const char* in;
    const char* out;
  } kept[] = {{"<b>x</b>", "<b>x</b>"},   {"<color=teal>x", "<color=teal>x"}, {"1 < 2", "1 < 2"},
              {"</color>x", "</color>x"}, {"<size=-3>x", "<size=-3>x"},       {"x<", "x<"}};
  for (const Case& c : kept) {
    auto r = ParseRichText(c.in, base, 10);
    ASSERT_EQ(r.size(), 1u) << c.in;
    EXPECT_EQ(r[0].text, c.out);
  }
}

}  // namespace

TEST_F(UiTest, PreferredWidthIsTheWidestLineAtTheTextsSizesAndTags) {
  auto width = [](const std::string& s, float size, bool rich = true) {
    // The text is measured on its own, with no game object or canvas, so no screen scale enters
    // the width.
    Text t;
    t.text = s;
    t.fontSize = size;
    t.richText = rich;
    return t.preferredWidth();
  };
  const float one = width("WWWW", 40);
  // Without a font the widths could all be zero, and several comparisons below would then hold
  // without testing anything.
  ASSERT_GT(one, 40.0f) << "no font to measure with";
  EXPECT_NEAR(width("WWWW", 80), 2 * one, 4.0f);
  EXPECT_NEAR(width("WW\nWWWW\nW", 40), one, 0.5f) << "the widest line counts";
  EXPECT_NEAR(width("<color=#ff0000>WWWW</color>", 40), one, 0.5f) << "colour tags take no room";
  EXPECT_GT(width("<color=#ff0000>WWWW</color>", 40, false), one) << "plain text shows its tags";
  // Two letters at 40 are half of the four-letter width and two at 80 are a whole one, 1.5
  // together.
  EXPECT_NEAR(width("WW<size=80>WW</size>", 40), one * 1.5f, 3.0f);
  EXPECT_EQ(width("", 40), 0.0f);
}

// A text field as the screens build one: a panel taking the press, the text and a
// placeholder inside it.
struct FieldTest : UiTest {
  InputField* field = nullptr;
  Text* shown = nullptr;
  Text* hint = nullptr;
  std::vector<std::string> changes, submits, ends;
  std::vector<Connection> connections;

  void SetUp() override {
    // googletest calls just the overriding SetUp, so the canvas has to be made here before Widget
    // can use it as parent.
    UiTest::SetUp();
    GameObject* go = Widget("field", {540, 960}, {600, 100});
    field = go->AddComponent<InputField>();
    auto* textGo = GameObject::Create("text", &go->transform());
    textGo->AddComponent<RectTransform>()->Stretch();
    shown = textGo->AddComponent<Text>();
    auto* hintGo = GameObject::Create("hint", &go->transform());
    hintGo->AddComponent<RectTransform>()->Stretch();
    hint = hintGo->AddComponent<Text>();
    hint->text = "Type here";
    field->textComponent = shown;
    field->placeholder = hint;
    connections.push_back(field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); }));
    connections.push_back(field->onSubmit.Subscribe([this](const std::string& t) { submits.push_back(t); }));
    connections.push_back(field->onEndEdit.Subscribe([this](const std::string& t) { ends.push_back(t); }));
    h.Step(1);
  }
  void Type(const std::string& text) {
    input().Type(text);
    h.Step(2);
  }
};

TEST_F(FieldTest, APressFocusesTypingEditsReturnSubmitsAndAPressElsewhereEndsTheEdit) {
  // Text typed without focus is lost, not kept for later: the first change recorded below is
  // "Hallo" alone.
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());
  Tap({540, 960});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputActive()) << "the window opens its text input";
  EXPECT_FALSE(hint->enabled());
  Type("Hallo");
  // Two backspaces turn "Hallo" into "Hal" and the rest makes "Halo!". It is all taken in one
  // frame, so it counts as one change.
  Type("\b\bo!");
  EXPECT_EQ(field->text(), "Halo!");
  EXPECT_EQ(shown->text, "Halo!|") << "the caret while focused";
  EXPECT_EQ(changes, (std::vector<std::string>{"Hallo", "Halo!"})) << "one change per frame typed";
  Type(" x\nlost");
  EXPECT_EQ(field->text(), "Halo! x") << "Return ends the edit, what follows is not taken";
  EXPECT_EQ(submits, std::vector<std::string>{"Halo! x"});
  EXPECT_EQ(ends, std::vector<std::string>{"Halo! x"});
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputActive());
  EXPECT_EQ(shown->text, "Halo! x");

  Tap({540, 960});
  // Losing focus ends the edit but does not submit: ends grows to two while submits stays at one.
  Tap({100, 100});  // elsewhere
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(submits.size(), 1u);
  Type("more");
  EXPECT_EQ(field->text(), "Halo! x");
}

TEST_F(FieldTest, TheTextStaysValidUtf8WithinItsLimitAndTagsShowAsTyped) {
  field->characterLimit = 5;
  Tap({540, 960});
  // The limit counts characters, not bytes: a two-byte one, a four-byte one, a, b and c make five
  // in nine bytes. The literal is split because a hex escape would swallow the letters c, d, e and
  // f as further digits.
  Type(
      "\xC3\xA4\xF0\x9F\x92\xAA"
      "ab\x01\x7F"
      "cdef");
  EXPECT_EQ(field->text(),
            "\xC3\xA4\xF0\x9F\x92\xAA"
            "abc")
      << "five characters, control bytes dropped";
  Type("\b\b");
  EXPECT_EQ(field->text(),
            "\xC3\xA4\xF0\x9F\x92\xAA"
            "a")
      << "a backspace takes a whole character";
  // Three characters are left, so the fourth backspace meets an empty field and does nothing.
  Type("\b\b\b\b");
  EXPECT_EQ(field->text(), "");
  // SetText filters as typing does: a malformed sequence is dropped whole and the valid characters
  // after it are kept.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"ok", "ok"},
      {"\xC3", ""},  // cut sequence
      {"\xC0\xAF"
       "a",
       "a"},  // over-long slash
      {"\xED\xA0\x80"
       "b",
       "b"},  // a UTF-16 surrogate
      {"\xF4\x90\x80\x80"
       "c",
       "c"},  // past U+10FFFF
      {"tab\there", "tabhere"},
  };
  // Zero means no limit; with 5 still in force "tabhere" would be cut.
  field->characterLimit = 0;
  for (const Case& c : cases) {
    field->SetText(c.in);
    EXPECT_EQ(field->text(), c.out) << c.in;
  }
  field->SetText("<color=red>x</color>");
  EXPECT_FALSE(shown->richText) << "typed tags are not markup";
}

TEST_F(FieldTest, CtrlVPastesTheClipboardOnOneLineAndSetTextWithoutNotifyIsQuiet) {
  Clipboard::SetText("line one\nline two");
  EXPECT_EQ(Clipboard::GetText(), "line one\nline two");
  field->SetTextWithoutNotify("x ");
  EXPECT_TRUE(changes.empty());
  Tap({540, 960});
  // Control goes down before V and comes up after it, so V is pressed while Control is held.
  input().PressKey(KeyCode::LeftControl);
  input().PressKey(KeyCode::V);
  input().ReleaseKey(KeyCode::V);
  input().ReleaseKey(KeyCode::LeftControl);
  h.Step(5);
  // The paste goes in after the existing "x ", and the line break becomes a space.
  EXPECT_EQ(field->text(), "x line one line two");
  EXPECT_TRUE(field->isFocused()) << "a pasted line break does not submit";
  EXPECT_TRUE(submits.empty());
}

TEST_F(FieldTest, AFieldThatGoesAwayOrCannotBeUsedLetsGoOfTheKeyboard) {
  Tap({540, 960});
  ASSERT_TRUE(field->isFocused());
  field->gameObject().SetActive(false);
  // Deactivating the object drops the focus at once, with no step in between.
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputActive());
  EXPECT_EQ(ui().selected(), nullptr);
  field->gameObject().SetActive(true);
  field->interactable = false;
  Tap({540, 960});
  EXPECT_FALSE(field->isFocused()) << "a field that cannot be used takes no focus";
  field->interactable = true;
  field->ActivateInputField();
  EXPECT_TRUE(field->isFocused());
  field->interactable = false;
  // Clearing interactable on a focused field is noticed in the next step, unlike deactivation
  // above.
  h.Step(1);
  EXPECT_FALSE(field->isFocused());
}

TEST_F(FieldTest, TextTypedWhileQueuedFramesAreAheadArrivesInOrderOnce) {
  Tap({540, 960});
  // As the window does it: each quick key press queues two frames, and the typed text of
  // every pump comes after the text of the one before, however long the queue.
  const InputState held = input().live();
  // Each pass queues two frames and steps one, so the backlog grows by one a pass and four frames
  // are still waiting after the last letter. The ten steps below outlast it.
  for (const char* text : {"a", "b", "c", "d"}) {
    input().Push(held);
    input().Push(held);
    input().AddTyped(text);
    h.Step(1);
  }
  h.Step(10);
  EXPECT_EQ(field->text(), "abcd");
}

TEST_F(FieldTest, ALongTextShowsItsEndInsideTheField) {
  Tap({540, 960});
  Type(std::string(120, 'w'));
  EXPECT_EQ(field->text().size(), 120u);
  // Without a font the measured width would be zero and the last check would hold for a text of
  // any length.
  ASSERT_GT(PreferredTextWidth("w", shown->fontSize, false), 0.0f) << "the font is there";
  // All 120 letters and the caret would be 121 characters. Fewer means that the start was left out
  // of the display, while the field's own text stays complete.
  EXPECT_LT(shown->text.size(), 121u);
  EXPECT_EQ(shown->text.back(), '|');
  EXPECT_LE(PreferredTextWidth(shown->text, shown->fontSize, false), 600.0f);
}

/*
 * Builds widgets in layers: Rect and Fill create the object and its rectangle, Panel puts an image
 * on a Rect, Label a text on a Fill, and MakeButton joins panel, button and label. The tweens
 * further down start from the widget's present value and write to it through a Ref captured by
 * value, because they run on after the call that made them.
 */
#include "screens/UiKit.h"

namespace Quenzo::UiKit {

using namespace engine;

RectTransform* Rect(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* go = GameObject::Create(name, &parent);
  auto* rt = go->AddComponent<RectTransform>();
  // Both anchors on one point make sizeDelta the full size; spread apart, it would be added to the
  // span between them. With anchor {0.5, 1} and position {0, -80} the centre sits 80 units below
  // the middle of the parent's top edge.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  rt->anchoredPosition = position;
  return rt;
}

RectTransform* Fill(Transform& parent, const std::string& name) {
  auto* rt = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
  rt->Stretch();
  return rt;
}

Image* Panel(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, Color color) {
  auto* image = Rect(parent, name, anchor, position, size)->gameObject().AddComponent<Image>();
  image->color = color;
  return image;
}

Text* Label(Transform& parent, const std::string& text, float fontSize, TextAnchor alignment, Color color) {
  auto* rt = Fill(parent, "Text");
  auto* label = rt->gameObject().AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = color;
  return label;
}

Button* MakeButton(Transform& parent, const std::string& name, const std::string& label, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color) {
  Image* panel = Panel(parent, name, anchor, position, size, color);
  auto* button = panel->gameObject().AddComponent<Button>();
  // The text takes 40% of the button's height: a 130 high button gets size 52. It has to be added
  // before any other child, since LabelOf looks for it at index 0.
  Label(panel->transform(), label, size.y * 0.4f);
  return button;
}

// Reuses a group already on the object, so repeated calls share one alpha.
CanvasGroup* Group(GameObject& object) {
  if (auto* group = object.GetComponent<CanvasGroup>()) return group;
  return object.AddComponent<CanvasGroup>();
}

Text* LabelOf(Button& button) { return button.transform().GetChild(0)->gameObject().GetComponent<Text>(); }

Tween AnchorMove(RectTransform& rt, Vector2 to, float duration) {
  Ref<RectTransform> ref(&rt);
  // Once the widget is destroyed the getter gives zeros and the setter does nothing, so a tween
  // may outlive its widget.
  return Tween::To([ref] { return ref ? Vector3(ref->anchoredPosition.x, ref->anchoredPosition.y, 0) : Vector3(); },
                   [ref](Vector3 v) {
                     if (ref) ref->anchoredPosition = {v.x, v.y};
                   },
                   Vector3(to.x, to.y, 0), duration)
      .SetTarget(&rt);
}

// Writes y alone, which leaves x free for another tween.
Tween AnchorMoveY(RectTransform& rt, float y, float duration) {
  Ref<RectTransform> ref(&rt);
  return Tween::To([ref] { return ref ? ref->anchoredPosition.y : 0.0f; },
                   [ref](float v) {
                     if (ref) ref->anchoredPosition.y = v;
                   },
                   y, duration)
      .SetTarget(&rt);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
  Ref<CanvasGroup> ref(&group);
  return Tween::To([ref] { return ref ? ref->alpha : 0.0f; },
                   [ref](float v) {
                     if (ref) ref->alpha = v;
                   },
                   alpha, duration)
      .SetTarget(&group);
}

Tween FadeImage(Image& image, float alpha, float duration) {
  Ref<Image> ref(&image);
  return Tween::To([ref] { return ref ? ref->color.a : 0.0f; },
                   [ref](float v) {
                     if (ref) ref->color.a = v;
                   },
                   alpha, duration)
      .SetTarget(&image);
}

Tween Fill(Image& image, float fillAmount, float duration) {
  Ref<Image> ref(&image);
  return Tween::To([ref] { return ref ? ref->fillAmount : 0.0f; },
                   [ref](float v) {
                     if (ref) ref->fillAmount = v;
                   },
                   fillAmount, duration)
      .SetTarget(&image);
}

Tween ScaleTo(Transform& t, float scale, float duration) { return Tween::Scale(t, Vector3(scale, scale, 1), duration); }

void SetScale(Transform& t, float scale) { t.SetLocalScale({scale, scale, 1}); }

void SetActive(Component* c, bool active) {
  if (c) c->gameObject().SetActive(active);
}

void SetActive(GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// Tells the object's own switch, which can be on while a parent is hidden; null counts as
// inactive.
bool IsActive(const Component* c) { return c && c->gameObject().activeSelf(); }

}  // namespace Quenzo::UiKit

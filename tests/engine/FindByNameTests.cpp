/*
 * Checks that GameObject::Find returns the earliest-created object of a name that is active in the
 * hierarchy and not marked for destruction, within the current Harness world. The first test is
 * one running sequence on the same objects, so later expectations depend on the renames and state
 * changes before them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"

using namespace engine;

namespace {

TEST(FindByName, FindsTheFirstLiveActiveObjectOfTheNameAndFollowsRenames) {
  Harness h;
  EXPECT_EQ(GameObject::Find("Play"), nullptr);
  GameObject* first = GameObject::Create("Play");
  GameObject* second = GameObject::Create("Play");
  EXPECT_EQ(GameObject::Find("Play"), first);

  first->SetActive(false);
  EXPECT_EQ(GameObject::Find("Play"), second);
  first->SetActive(true);

  // An object under an inactive parent is not active in the hierarchy.
  GameObject* parent = GameObject::Create("Panel");
  GameObject* child = GameObject::Create("Close", &parent->transform());
  EXPECT_EQ(GameObject::Find("Close"), child);
  parent->SetActive(false);
  EXPECT_EQ(GameObject::Find("Close"), nullptr);

  first->SetName("Quit");
  EXPECT_EQ(GameObject::Find("Play"), second);
  EXPECT_EQ(GameObject::Find("Quit"), first);

  // first is called Quit by now, so second is the only Play left and the null result shows that
  // the mark alone hides it.
  Destroy(second);
  EXPECT_EQ(GameObject::Find("Play"), nullptr) << "an object marked for destruction was found";
  h.Step();
  EXPECT_EQ(GameObject::Find("Play"), nullptr);
  GameObject* third = GameObject::Create("Play");
  EXPECT_EQ(GameObject::Find("Play"), third);
  DestroyImmediate(first);
  EXPECT_EQ(GameObject::Find("Quit"), nullptr);
}

TEST(FindByName, AWorldFindsOnlyItsOwnObjects) {
  Harness outer;
  GameObject* outerButton = GameObject::Create("Play");
  {
    auto inner = std::make_unique<Harness>();
    EXPECT_EQ(GameObject::Find("Play"), nullptr);
    // Both worlds now hold a Play, so the next lookup must pick by world, not by age.
    GameObject* innerButton = GameObject::Create("Play");
    EXPECT_EQ(GameObject::Find("Play"), innerButton);
  }
  EXPECT_EQ(GameObject::Find("Play"), outerButton);
}

}  // namespace

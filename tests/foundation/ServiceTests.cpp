/*
 * Exercises a registry that holds one instance pointer per type, reached through static calls.
 * Since that state outlives a single test, the fixture empties the slots of both sample types
 * after each one. Failed registrations throw a logic_error, and MessageOfRegister turns the
 * exception into its text so that tests can compare it. Several tests then read the slot again to
 * show that a failure left it as it was.
 */
#include <gtest/gtest.h>

#include "foundation/Service.h"

namespace Quenzo {
namespace {

struct GameController {
  int id = 0;
};
struct SoundController {};

class ServiceTest : public ::testing::Test {
 protected:
  // Forced removal with null empties a slot whoever is in it. Without this, a slot would keep
  // pointing at first or second after the fixture is destroyed, and the next test would not start
  // empty.
  void TearDown() override {
    Service<GameController>::Unregister(nullptr, true);
    Service<SoundController>::Unregister(nullptr, true);
  }
  GameController first{1}, second{2};
};

// Returns an empty text on success, so comparing with "" means that nothing was thrown. Exceptions
// that are not logic errors pass through and fail the test.
std::string MessageOfRegister(GameController* instance, bool ignoreExisting) {
  try {
    Service<GameController>::Register(instance, ignoreExisting);
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST_F(ServiceTest, EmptySlotGivesNull) {
  EXPECT_FALSE(Service<GameController>::Exists());
  EXPECT_EQ(Service<GameController>::Get(), nullptr);
}

TEST_F(ServiceTest, RegisteredInstanceIsFoundByType) {
  Service<GameController>::Register(&first, false);
  EXPECT_TRUE(Service<GameController>::Exists());
  EXPECT_EQ(Service<GameController>::Get(), &first);
}

TEST_F(ServiceTest, SecondRegistrationFailsNamingTheTypeAndKeepsTheFirst) {
  Service<GameController>::Register(&first, false);
  EXPECT_EQ(MessageOfRegister(&second, false),
            "Trying to register \"GameController\" as service - when this type is already registered!");
  // The check comes before the store, so the failed call has not touched the slot.
  EXPECT_EQ(Service<GameController>::Get(), &first);
}

TEST_F(ServiceTest, IgnoreExistingReplacesSilently) {
  Service<GameController>::Register(&first, false);
  EXPECT_EQ(MessageOfRegister(&second, true), "");
  EXPECT_EQ(Service<GameController>::Get(), &second);
}

// Ignoring an existing instance does not also allow null: the flag only lifts the double
// registration check.
TEST_F(ServiceTest, NullRegistrationFailsEvenIntoAnEmptySlot) {
  EXPECT_EQ(MessageOfRegister(nullptr, false), "Trying to register null instance as service!");
  EXPECT_FALSE(Service<GameController>::Exists());
  EXPECT_EQ(MessageOfRegister(nullptr, true), "Trying to register null instance as service!");
}

// Fixes the order of the two checks. With a full slot and null, the occupied slot is reported
// first; only when that check is switched off does the null message appear.
TEST_F(ServiceTest, NullIntoAnOccupiedSlotReportsTheDoubleRegistration) {
  Service<GameController>::Register(&first, false);
  EXPECT_EQ(MessageOfRegister(nullptr, false),
            "Trying to register \"GameController\" as service - when this type is already registered!");
  EXPECT_EQ(MessageOfRegister(nullptr, true), "Trying to register null instance as service!");
  EXPECT_EQ(Service<GameController>::Get(), &first);
}

TEST_F(ServiceTest, UnregisterEmptiesOnlyForTheSameInstanceOrWhenForced) {
  Service<GameController>::Register(&first, false);
  // Without force, a stranger's request is ignored silently, so an old owner shutting down late
  // cannot remove its successor.
  Service<GameController>::Unregister(&second, false);
  EXPECT_EQ(Service<GameController>::Get(), &first);
  Service<GameController>::Unregister(&second, true);
  EXPECT_FALSE(Service<GameController>::Exists());

  Service<GameController>::Register(&first, false);
  Service<GameController>::Unregister(&first, false);
  EXPECT_FALSE(Service<GameController>::Exists());
  Service<GameController>::Unregister(&first, false);  // empty slot: nothing happens
  EXPECT_FALSE(Service<GameController>::Exists());
}

TEST_F(ServiceTest, IdentityNotEqualityDecidesUnregister) {
  // Same id as first but at another address, which is enough to be refused.
  GameController twin{1};
  Service<GameController>::Register(&first, false);
  Service<GameController>::Unregister(&twin, false);
  EXPECT_EQ(Service<GameController>::Get(), &first);
}

TEST_F(ServiceTest, DifferentTypesHaveTheirOwnSlots) {
  SoundController sound;
  Service<GameController>::Register(&first, false);
  EXPECT_FALSE(Service<SoundController>::Exists());
  Service<SoundController>::Register(&sound, false);
  // Force clears the slot of its own type and no other.
  Service<GameController>::Unregister(nullptr, true);
  EXPECT_EQ(Service<SoundController>::Get(), &sound);
}

TEST_F(ServiceTest, LeftoverInstanceBlocksItsReplacement) {
  // An owner that never unregistered still counts as registered.
  {
    // Dies at the end of the block while its address stays in the slot. From then on the test may
    // ask whether something is registered, but must not use the instance.
    GameController gone{9};
    Service<GameController>::Register(&gone, false);
  }
  EXPECT_TRUE(Service<GameController>::Exists());
  EXPECT_NE(MessageOfRegister(&second, false), "");
}

}  // namespace
}  // namespace Quenzo

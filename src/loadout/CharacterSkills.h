#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/CharacterPart.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "foundation/OwnedEvent.h"

namespace Quenzo {

class AllSkillsConfig;
class CharacterFireAttackSkillManager;
class BoardEnemy;
class FriendEquipableSkillElementConfig;
class GameConfig;
class Projectile;
class SidekickManager;
class SkillConfig;
class SkillElement;
class FriendManager;

// One held skill, as the save commit copies it.
struct CharacterSkillsAndLevel {
  std::string SkillConfigUniqueID;
  // Units the skill gives at restore time; for the standard ball the number of balls.
  int SkillQuantityOwned = 0;
  int SkillLevel = 1;
  // Game time in whole seconds when the record was made.
  int TimeStampFirstEquipped = 0;
  bool operator==(const CharacterSkillsAndLevel&) const = default;
};

// The skills a character gained during the run: the held records with their levels, the
// grants that turn them into balls and companions, upgrades, the restore from the saved
// list, and (classic regime) the three-skill offer and the brick thresholds that earn it.
// Companions that a skill places (sidekicks, friends) hear of it through the events below
// and make their own objects; a fire attack's object is placed here on the character's
// fire-attack manager.
class CharacterSkills : public CharacterPart {
 public:
  static constexpr const char* cStandardBallID = "projectile-standard";
  static constexpr const char* cAimingGuideID = "aiming-guide";

  // What the skills ask of the game above them; the shell fills it in. Without it the
  // quest's bricks count 0 and nothing is saved.
  struct Links {
    std::function<int()> bricksBrokenFromQuest;                           // the running quest's count
    std::function<int()> savedBricksBrokenInQuest;                        // the count the save holds
    std::function<void()> cacheSaveCheckpoint;                            // the save commit
    std::function<void()> skillProgressChanged;                           // the skill bar follows the level
    std::function<std::shared_ptr<SkillConfig>(float, float)> drawSkill;  // tests: a seeded draw
  };

  // A skill level was granted `count` times (sidekicks, friends, fire attacks place theirs).
  OwnedEvent<CharacterSkills, const SkillConfig&, const SkillElement&, int> OnSkillLevelGranted;
  // A held skill moved up to this level.
  OwnedEvent<CharacterSkills, const SkillConfig&, const SkillElement&> OnSkillUpgraded;
  // Every skill's companions go.
  OwnedEvent<CharacterSkills> OnSkillsCleared;

  void InitPart(Quenzo::Character& character) override;
  void Init(Quenzo::Character& character);
  void SetLinks(Links links) { _links = std::move(links); }

  const std::vector<CharacterSkillsAndLevel>& ActiveEquipableSkills() const { return _activeEquipableSkills; }
  int CurrentSkillProgresslevelInQuest() const { return _currentSkillProgresslevelInQuest; }
  int SkillsToAwardFromSkillBrickThisTurn() const { return _skillsToAwardFromSkillBrickThisTurn; }

  // ---------------------------------------------------------------- grants
  // Grants at level 1 (a one-time skill is used up at once); the player's save is committed.
  void AddOrConsumeSkill(const std::shared_ptr<SkillConfig>& skill) override;
  // The classic grant; `quantity` is given when restoring.
  void AddSkillConfig(const std::shared_ptr<SkillConfig>& skill, int level, int quantity = -1);
  void AddSkillFromSkillCard(const std::shared_ptr<SkillConfig>& skill);
  // Updates or appends the held record of the skill (the character's balls call it too).
  virtual void IncrementOrAddSkill(const SkillConfig* skill, int level);
  // Raises a held skill one level; the next level's element, or none.
  std::shared_ptr<SkillElement> UpgradeSkill(const std::shared_ptr<SkillConfig>& skill);
  void ChangeEquippedSkillLevel(const std::string& id, int from, int to);
  // Heals by the health skill's share of the maximum health.
  void ConsumeComsumableSkillConfig(const SkillConfig& skill);

  // ---------------------------------------------------------------- restore
  // Rebuilds every skill from a saved list. With `ballsRestored` the balls came back on
  // their own (the saved volley) and only the records and the other grants are rebuilt.
  void SetSkillsFromList(const std::vector<CharacterSkillsAndLevel>& list, bool ballsRestored = false);
  // New meta only: every skill and ball anew from the equipped ball and skill cards.
  void SetSkillsFromEquippedCardData();
  void ClearAllEquipedSkillsAndProjectiles();
  void ClearAllSkills();
  void ClearAllProjectiles();

  // ---------------------------------------------------------------- questions
  int GetCurrentLevelOfEquippedSkill(const SkillConfig& skill) const;
  bool PlayerAlreadyHasSkill(const SkillConfig& skill) const;
  int GetMaxLevelFromItemConfig(const SkillConfig& skill) const;
  std::vector<std::shared_ptr<SkillConfig>> GetAllUniquePlayerSkillsAsSkillConfig() const;
  std::vector<std::string> GetAllUniquePlayerSkillsAsUniqueID() const;
  std::string GetSkillElementNextUpgradeDescription(const SkillConfig& skill, int level) const;
  bool CanOfferNewSkills() const;
  int GetRemainingNumberOfPossibleSkillChoices() const;
  // Three skills to choose from: fillers first when fewer choices remain, then weighted
  // draws. A catalogue that cannot supply enough gives what it can (never hangs); empty
  // when there is nothing at all to offer.
  std::vector<std::shared_ptr<SkillConfig>> GetSkillConfigs() const;

  // ---------------------------------------------------------------- choices from bricks
  bool HasPlayerEarnedSkillChoice() const;
  float GetPercentageProgressForNextSkillChoice() const;
  float GetBricksRequiredForLevel(int level) const;
  int GetSkillLevelForNumberOfBricksBroken(int bricks) const;
  void IncrementCurrentSkillProgressLevelInQuest();
  void IncrementSkillsToAwardFromSkillBrickThisTurn(int amount);
  void RefreshSkillUpgradeLevelProgressFromQuest();

  // A ball of the character hit something and bounced off along `bounceDirection`.
  virtual void ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection);

 protected:
  std::vector<CharacterSkillsAndLevel> _activeEquipableSkills;

 private:
  AllSkillsConfig* Catalogue() const;
  const GameConfig* Game() const;
  std::shared_ptr<SkillConfig> DrawSkill() const;
  void GrantElement(const SkillConfig& skill, const std::shared_ptr<SkillElement>& element, int count);
  void ProgressChanged();

  Links _links;
  SidekickManager* Sidekicks() const;
  CharacterFireAttackSkillManager* FireAttacks() const;
  // Takes the skill's attack object from the pool onto the character's fire-attack manager.
  void PlaceFireAttack(const std::shared_ptr<SkillElement>& element, std::optional<int> newMetaLevel);
  FriendManager* Friends() const;
  int _currentSkillProgresslevelInQuest = 0;
  int _skillsToAwardFromSkillBrickThisTurn = 0;
  engine::Connection _hitConnection, _ballAddedConnection;
};

// The enemies that fight on the character's side, summoned by friend skills: it passes the
// character's turn events to each, holds the enemies' turn while one attacks, and swaps a
// skill's allies on an upgrade. It owns them; they stand on no section.
class FriendManager : public CharacterPart {
 public:
  void InitPart(Quenzo::Character& character) override;
  bool DoingTurnRoutine() override { return FriendsDoingSpecialRoutine(); }

  const std::vector<engine::Ref<BoardEnemy>>& ActiveFriends() const { return _activeFriends; }
  // Its place in the list, or -1.
  int IndexOf(const BoardEnemy& friendUnit) const;
  void AddActiveFriend(BoardEnemy& friendUnit);
  // Replaces every ally of the element's skill by `QuantityAtLevel` new ones made from its
  // template; a template that makes no enemy is logged.
  void UpgradeFriend(const FriendEquipableSkillElementConfig& next);
  // Every ally of the skill is made anew from the element of that level.
  void UpgradeFriendToLevel(const std::string& id, int level);
  // The skill at that level, when it is a friend skill (the others are not ours).
  void SkillLevelGranted(const SkillConfig& skill, int level);
  // Every ally goes (the skills were cleared).
  void ClearFriends();

  void StartBattleBegin();
  void CharacterEnterAimingMode();
  void StartFriendTurnBegin();
  void BattleComplete();
  void CharacterTeleported();
  // An ally is busy with its attack in a battle that goes on.
  bool FriendsDoingSpecialRoutine() const;

 private:
  // A new ally from the template, summoned by the element; none (logged) when it makes none.
  BoardEnemy* MakeFriend(const FriendEquipableSkillElementConfig& element, engine::Transform* parent);
  std::vector<engine::Ref<BoardEnemy>> _activeFriends;
  engine::Connection _begin, _aim, _volley, _won, _placed;
};

}  // namespace Quenzo

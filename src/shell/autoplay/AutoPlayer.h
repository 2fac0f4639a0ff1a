#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/autoplay/EconomyTour.h"

namespace engine {
class InputSystem;
}

namespace Quenzo {

class Character;
class Damageable;
class Projectile;

// A bot that plays through the input layer alone, as a player's finger would: it pushes
// the hero up to the aiming line (or into the exit gate), sweeps a spread of aims while
// watching the preview line, then follows the volley of each aim of a finer spread through
// the board (ball by ball, bounce by bounce) and takes the aim that does the most damage,
// the row that strikes next counting most, and lets go. At home it presses into the next
// quest (the play tab, the quest's row, its information's play). On the failed screen it taps Revive, on the
// level-complete screen Continue; a volley that does not come back presses Recall.
// In a quest it writes one line per level (quest, level, seed, battles won, turns) and one
// when the quest is complete; with a home it then enters the next quest from there, says
// so and ends the game; its turns, checkpoints and the
// state it resumed in go to the log. On an authored battle alone it writes one line per
// turn (turn number, balls fired, bricks killed, rows left) and a last one once the
// section is won. A battle that takes more than `cMaxTurnsPerBattle` turns ends the game
// with a line saying so.
class AutoPlayer : public engine::Component {
 public:
  static constexpr int cSweepAims = 13;
  static constexpr float cSpreadDegrees = 64;
  // Aims over the same spread whose volleys the bot follows before it picks one.
  static constexpr int cTracedAims = 65;
  static constexpr int cMaxTurnsPerBattle = 60;
  // A volley still in flight after this long (game time) is called back with the recall
  // button, as a player would: a ball can bounce between the side walls for ever.
  static constexpr float cRecallAfterSeconds = 20;
  // At home after a won quest the bot watches its row celebrate before it presses on.
  static constexpr float cHomeCelebrationSeconds = 3;
  // A home without a way into the next quest for this long ends the game.
  static constexpr float cHomeGiveUpSeconds = 30;
  // A lesson's hand is watched this long (real time) before the first touch answers it.
  static constexpr float cWatchLessonSeconds = 1.5f;
  static constexpr float cStillSeconds = 1.0f;
  static constexpr float cStillDistance = 0.05f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetSeed(std::uint32_t seed) { _random.seed(seed); }
  // Keeps its lines to itself (benchmarks).
  void SetQuiet(bool quiet) { _quiet = quiet; }
  // The data folder held a game before this start: the bot plays on from what the save
  // holds, and its first line says so.
  void SetPlayingOnFromSave(bool playingOn) { _playingOnFromSave = playingOn; }
  // Run at the start of each of the bot's frames (the executable passes its held log on).
  void SetEveryFrame(std::function<void()> everyFrame) { _everyFrame = std::move(everyFrame); }
  // The authored battle was won.
  bool Won() const { return _won; }
  // The quest was played to its end.
  bool QuestComplete() const { return _questComplete; }
  // The bot gave up (a battle it could not win); its last line says why.
  bool GaveUp() const { return _gaveUp; }
  int Turns() const { return _turn; }
  // Where the quest stands, for the lines: "quest 1 level 2, parts hash …, battles won 1,
  // currency 35"; empty outside a quest level.
  static std::string QuestState();
  // The lines written so far (also printed to standard output).
  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  enum class Phase { Idle, Running, Sweeping, Releasing };

  void Write(std::string line);
  // A line of the turn loop: printed for an authored battle, logged in a quest.
  void Note(std::string line);
  bool InQuestLevel() const;
  void LevelEntered();
  void LevelCompleted(int questNumber, int levelNumber);
  void LeftForOverworld(bool questComplete);
  // The home shows, nothing is loading and no quest level is played.
  bool AtHome() const;
  // Presses on from the home into the next quest: its row, its information's play.
  void HomeStep(float now);
  // Between quests: wears, by taps on the equipment page, the strongest owned item of each
  // type that beats what is worn. True while it is busy with that.
  bool WearStrongestStep();
  // A lesson's pointer on the screen is followed as a player would: the press goes into its
  // hole. False when no pointer shows.
  bool FollowLessonPointer();
  // After a won quest: the next one has begun (written once; the game then ends).
  bool EnteredNextQuest();
  void GiveUp(std::string line);
  void TurnStarted();
  void TurnEnded();
  void SectionWon();
  void Killed(Damageable& damageable);
  int RowsLeft() const;
  Character* Hero() const;
  engine::Vector3 AimAt(int index) const;
  engine::Vector2 ScreenPointFor(engine::Vector3 direction) const;
  std::optional<float> PreviewTargetZ() const;
  int NearestRowAim();
  float ScoreVolley(engine::Vector3 direction) const;
  // While the skill choice is up the bot takes one of its options, as a finger would; true
  // while the screen is up.
  bool TakeSkillOffer();
  // A chest's screen is up: the first item offered is taken, a gift box's award claimed.
  bool TakeChestOffer();
  // An encounter's screen is up: answered by its buttons (true while one is up).
  bool AnswerEncounter();
  // Taps the centre of the active, usable button of that name; false when there is none.
  bool TapButton(const char* name);
  // At most once a turn: one owned ability that would do something, from the battle bar.
  bool UseAnOwnedAbility();
  // The held-ability lesson waits for the bomb to be taken.
  bool HeldAbilityLessonWaits() const;
  // A lesson's hand shows over the board.
  bool AimingLessonShows() const;
  void Press(engine::Vector2 screen, bool down);
  void Lift(engine::Vector2 screen);

  std::mt19937 _random{1};
  Phase _phase = Phase::Idle;
  int _sweepIndex = 0;
  int _waitFrames = 0;
  // Aims of the sweep that meet a target, with the z of the nearest target met.
  std::vector<std::pair<int, float>> _hits;
  // Where the hero fell, once it has ("battle 2 of level 3").
  std::string _fellIn;
  engine::Vector2 _lastPoint;
  // A push that began on a screen then gone (a fade) never steers: the finger lifts and
  // pushes anew when the running hero has not moved for a while.
  engine::Vector3 _runFrom;
  float _runStillSince = -1;
  int _turn = 0;
  bool _turnOpen = false;
  bool _won = false;
  float _wonAt = 0;
  float _quitAt = -1;
  int _killedThisTurn = 0;
  bool _questComplete = false;
  bool _enteredNextQuest = false;
  float _homeSince = -1;
  bool _gaveUp = false;
  bool _resumeNoted = false;
  bool _playingOnFromSave = false;
  int _battleTurns = 0;
  int _levelTurns = 0;
  int _questTurns = 0;
  int _questBattles = 0;
  int _questLevels = 0;
  int _seed = 0;
  int _questNumberDone = 0;
  bool _levelJustWon = false;
  float _lastTap = -1;
  EconomyTour _tour;
  // 0 nothing under way; 1 the page is open; 2 the item's information is open.
  int _wearStep = 0;
  int _wearTries = 0;
  bool _followedLesson = false;
  std::string _wearSeed;
  float _lessonSince = -1;
  int _skillPick = -1;
  // Game time the volley in flight was fired at; negative while none is.
  float _volleyFiredAt = -1;
  int _abilityTurn = -1;
  std::set<const Projectile*> _firedThisTurn;
  std::vector<std::string> _lines;
  std::function<void()> _everyFrame;
  bool _quiet = false;
};

}  // namespace Quenzo

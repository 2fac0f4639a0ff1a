/*
 * Shows one quest before it is played: name, difficulty, description, reward and a button per
 * level. Show fills the texts, and LayoutButtons rebuilds the level buttons and starts a routine
 * that brings them in one by one. Begin locks the screen, waits for the circle transition, then
 * hides this screen and the home and calls the game controller. The _beginning flag spans that
 * wait: it blocks a second begin and keeps Show from swapping the quest underneath.
 */
#include "screens/menu/QuestInfoViewModel.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "analytics/AnalyticsService.h"
#include "config/ConfigMembers.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/Screens.h"
#include "screens/menu/LevelProgressIcons.h"
#include "screens/menu/LevelSectionButton.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "shell/GameController.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// What the screen draws for a quest, with the grey colour and empty glyph used when the file gives
// none.
struct QuestInfoEntry {
  std::string infoTerm;
  std::string glyph;
  Color color{0.4f, 0.4f, 0.45f, 1};
};

// content/quests/QuestInfo.json, read by its member tables as the configuration is.
struct QuestInfoFile {
  // The members are optional so that a value absent from the file can be told from one that is
  // set; InfoFor replaces a default only for the latter.
  struct Quest {
    std::optional<std::string> InfoTerm;
    std::optional<std::string> IconGlyph;
    std::optional<Color> IconColor;
    static constexpr auto Members() {
      return MemberTable(Field("InfoTerm", &Quest::InfoTerm), Field("IconGlyph", &Quest::IconGlyph),
                         Field("IconColor", &Quest::IconColor));
    }
  };
  std::map<std::string, Quest> Quests;
  static constexpr auto Members() { return MemberTable(Field("Quests", &QuestInfoFile::Quests)); }
  static std::shared_ptr<QuestInfoFile> FromJson(const nlohmann::json& j) {
    return ConfigJson::ReadRecord<QuestInfoFile>(j);
  }
};

// The quest's description and icon; a quest the file does not name keeps the defaults.
QuestInfoEntry InfoFor(const std::string& questId) {
  QuestInfoEntry entry;
  // The default term follows from the ID: a quest with ID "abc" looks up "quest-info-abc".
  entry.infoTerm = "quest-info-" + questId;
  // Loaded on the first call and kept for the life of the program. A failed load is kept as well,
  // so it is not tried again and every quest then shows its defaults.
  static const std::shared_ptr<QuestInfoFile> file = Resources::Load<QuestInfoFile>("quests/QuestInfo");
  if (!file) return entry;
  const auto found = file->Quests.find(questId);
  if (found == file->Quests.end()) return entry;
  const QuestInfoFile::Quest& quest = found->second;
  // Each value is taken on its own, so an entry may set just a glyph and keep the default term and
  // colour.
  if (quest.InfoTerm) entry.infoTerm = *quest.InfoTerm;
  if (quest.IconGlyph) entry.glyph = *quest.IconGlyph;
  if (quest.IconColor) entry.color = *quest.IconColor;
  return entry;
}

}  // namespace

void QuestInfoViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  // This image fills the whole screen area and dims what lies behind; the panel is its child and
  // draws over it.
  gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0.65f};
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {900, 1300}, Color{0.16f, 0.17f, 0.25f, 1});
  auto& p = panel->transform();
  _icon = UiKit::Panel(p, "QuestIcon", {0.5f, 1}, {0, -130}, {160, 160}, Color::gray);
  _iconGlyph = UiKit::Label(_icon->transform(), "", 96);
  _questNumberText = UiKit::Label(UiKit::Rect(p, "QuestNumber", {0.5f, 1}, {0, -270}, {800, 80})->transform(), "", 56);
  _questNameText = UiKit::Label(UiKit::Rect(p, "QuestName", {0.5f, 1}, {0, -350}, {800, 70})->transform(), "", 46);
  _difficultyText = UiKit::Label(UiKit::Rect(p, "Difficulty", {0.5f, 1}, {0, -420}, {800, 60})->transform(), "", 34);
  _infoText = UiKit::Label(UiKit::Rect(p, "Info", {0.5f, 1}, {0, -540}, {780, 170})->transform(), "", 32);
  _levelProgressIcons = UiKit::Rect(p, "LevelProgressIcons", {0.5f, 0.5f}, {0, -120}, {800, 260});
  auto* reward = UiKit::Rect(p, "RuneReward", {0.5f, 0}, {0, 330}, {800, 70});
  _runeRewardText = UiKit::Label(reward->transform(), "", 38);
  _runesAwardedTick =
      &UiKit::Panel(reward->transform(), "RunesAwardedTick", {1, 0.5f}, {-60, 0}, {50, 50}, Color{0.3f, 0.85f, 0.4f, 1})
           ->gameObject();
  // Held by the button handlers and tested there, so a late press on a destroyed screen is
  // ignored.
  Ref<QuestInfoViewModel> self(this);
  _beginButton = UiKit::MakeButton(p, "QuestInfoPlayButton", Tr("play"), {0.5f, 0}, {0, 190}, {520, 150},
                                   Color{0.2f, 0.65f, 0.3f, 1});
  _beginButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnBeginQuestPressed();
  });
  _returnButton =
      UiKit::MakeButton(p, "QuestInfoReturnButton", "X", {1, 1}, {-60, -60}, {90, 90}, Color{0.55f, 0.2f, 0.2f, 1});
  _returnButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnReturnPressed();
  });
  gameObject().SetActive(false);
}

void QuestInfoViewModel::Show(const QuestConfig* quest, std::function<void()> onClose) {
  ViewModel::Show();
  // A quest already beginning keeps the screen as it is until it has begun.
  if (_beginning) return;
  // Stored ahead of the null check, so a null quest also makes OnBeginQuestPressed refuse.
  _questConfig = quest;
  _onClose = std::move(onClose);
  if (!quest) {
    Log::Error("[QuestInfoViewModel] No quest to show");
    return;
  }
  _questNumberText->text = fmt::format("Quest {0}", quest->QuestNumber());
  _questNameText->text = quest->QuestName;
  const int difficulty = static_cast<int>(quest->QuestDifficulty);
  // Indexed by the numeric value of the difficulty, so the order here must match the enum. The
  // range check below keeps other values from reading past the array.
  static const char* cDifficulty[] = {"difficulty-Easy", "difficulty-Medium", "difficulty-Hard", "difficulty-Extreme"};
  if (difficulty >= 0 && difficulty <= 3) _difficultyText->text = Tr(cDifficulty[difficulty]);
  const QuestInfoEntry info = InfoFor(quest->ID);
  _infoText->text = Tr(info.infoTerm);
  _icon->color = info.color;
  _iconGlyph->text = info.glyph;
  LayoutButtons();
  AnalyticsService::TrackQuestBeginScreenShown(quest->ID);
  AnalyticsService::TrackOpenedQuestInfo(quest->ID);
  auto* progression = CurrentQuestProgression();
  // Quests count as done up to the furthest one completed: with 5 completed, quest 3 shows the
  // tick and quest 6 does not.
  _runesAwardedTick->SetActive(progression && quest->QuestNumber() <= progression->FurthestQuestCompleteNumber());
  _runeRewardText->text = fmt::format("{0}  x{1}", Tr("rune-reward"), quest->RuneRewardCount);
  // Starts transparent and fades in over a tenth of a second. Touches are turned on again here
  // because a begin leaves them off.
  if (auto* group = UiKit::Group(gameObject())) {
    group->alpha = 0;
    UiKit::Fade(*group, 1, 0.1f).SetDelay(0.01f);
    group->interactable = true;
  }
}

bool QuestInfoViewModel::RewardTicksShown() const { return _runesAwardedTick && _runesAwardedTick->activeSelf(); }

// Destroys the old buttons and builds new ones, as the number of levels and their state differ
// from quest to quest.
void QuestInfoViewModel::LayoutButtons() {
  for (auto& button : _activeButtons)
    if (button) Destroy(&button->gameObject());
  _activeButtons.clear();
  if (!_questConfig) return;
  const int levels = static_cast<int>(_questConfig->QuestLevelData.size());
  const auto grids = LevelProgressIcons::Layout(levels, true);
  // A quest with a single level gets one larger button; with more, smaller cells let the rows fit.
  const float cell = levels > 1 ? 80 : 130, spacing = levels > 1 ? 10 : 20;
  auto* progression = CurrentQuestProgression();
  // A level is open once the one before it was won, in this quest's best run.
  const bool complete = progression && _questConfig->QuestNumber() <= progression->FurthestQuestCompleteNumber();
  const int furthest = progression ? progression->GetFurthestLevelCompletedForQuest(_questConfig) : 0;
  Ref<QuestInfoViewModel> self(this);
  int level = 0;
  for (std::size_t g = 0; g < grids.size(); ++g) {
    for (int k = 0; k < grids[g].icons; ++k, ++level) {
      // A row that starts at the upper right is filled backwards: with 4 icons, k = 0 lands in
      // column 3 and k = 3 in column 0. The level numbers still rise with k.
      const int column = grids[g].startsUpperRight ? grids[g].icons - 1 - k : k;
      // Centres the row. Four cells of 80 with gaps of 10 are 350 wide, so the x positions run
      // from -135 to 135. Rows go down by 90 from y = 60.
      const float width = static_cast<float>(grids[g].icons) * (cell + spacing) - spacing;
      const float x = -width * 0.5f + cell * 0.5f + static_cast<float>(column) * (cell + spacing);
      const float y = 60 - static_cast<float>(g) * (cell + spacing);
      const int number = level + 1;
      LevelSectionButton* button = LevelSectionButton::Build(
          _levelProgressIcons->transform(), fmt::format("LevelSectionButton {0}", number), {0.5f, 0.5f}, {x, y}, cell);
      // The second argument locks the button. With level 2 as the furthest won, level 3 is open
      // and level 4 is locked; with none won, only level 1 is open.
      button->Init(number, !complete && number > furthest + 1, [self](LevelSectionButton& pressed) {
        if (self) self->OnLevelButtonPressed(pressed);
      });
      if (_questConfig->GetIsBossLevel(number)) button->SetLevelText(Tr("boss"));
      // Stars are stored under the level's ID, so a level without data shows 0, as does a missing
      // progression.
      const QuestLevelData* data = _questConfig->GetLevelDataForLevel(number);
      button->SetStars(progression && data ? progression->GetStarsForQuestLevel(_questConfig, data->ID, number) : 0);
      _activeButtons.emplace_back(button);
    }
  }
  // A routine left from an earlier showing is stopped first, or two would run at once over the new
  // buttons.
  StopRoutine(_animateInRoutine);
  _animateInRoutine = StartRoutine(AnimateInButtonsRoutine());
}

Routine QuestInfoViewModel::AnimateInButtonsRoutine() {
  co_await WaitForSeconds(0.3f);
  // A copy, because LayoutButtons may rebuild the member list between two waits. Buttons destroyed
  // meanwhile come back null from their Ref and are skipped.
  const std::vector<Ref<LevelSectionButton>> buttons = _activeButtons;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (LevelSectionButton* button = buttons[i].Get()) button->AnimateIn();
    // The index goes to the sound as well, so it can vary with the position. Buttons follow about
    // 0.1 seconds apart after the first 0.3, which puts the third near 0.5.
    if (auto* sound = Service<SoundController>::Get()) sound->PlayAnimateLevelSelectButtons(static_cast<int>(i));
    co_await WaitForSeconds(0.1f);
  }
}

void QuestInfoViewModel::OnLevelButtonPressed(LevelSectionButton& /*button*/) {}

// Leaves out destroyed buttons. The label and star lists are both built from this one, so their
// entries line up by position.
std::vector<LevelSectionButton*> QuestInfoViewModel::LevelButtons() const {
  std::vector<LevelSectionButton*> buttons;
  for (const auto& button : _activeButtons)
    if (button) buttons.push_back(button.Get());
  return buttons;
}

std::vector<std::string> QuestInfoViewModel::LevelIconLabels() const {
  std::vector<std::string> labels;
  for (const LevelSectionButton* button : LevelButtons()) labels.push_back(button->LevelText());
  return labels;
}

std::vector<int> QuestInfoViewModel::LevelIconStars() const {
  std::vector<int> stars;
  for (const LevelSectionButton* button : LevelButtons()) stars.push_back(button->StarsEarned());
  return stars;
}

void QuestInfoViewModel::OnBeginQuestPressed() {
  if (_beginning || !_questConfig) return;
  // Set before the transition starts, so a repeated press returns above.
  _beginning = true;
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("SFX-Begin-Quest");
  if (auto* group = UiKit::Group(gameObject())) group->interactable = false;
  Ref<QuestInfoViewModel> self(this);
  const QuestConfig* quest = _questConfig;
  // The circle closes on the first level's button; with no buttons, or a destroyed first one, the
  // target is null.
  RectTransform* target = _activeButtons.empty() || !_activeButtons.front()
                              ? nullptr
                              : _activeButtons.front()->GetComponent<RectTransform>();
  Log::Info(fmt::format("[QuestInfoViewModel] Quest {0} begins", quest->QuestNumber()));
  // The quest list may lie open under this screen, so its rows are locked to keep another quest
  // from being picked during the transition.
  if (auto* quests = FindScreen<QuestSelectViewModel>()) quests->SetRowsInteractable(false);
  AfterCircleTransition(target, [self, quest] {
    if (!self) return;
    // Cleared before the hide so that the next Show fills the screen again instead of returning
    // early. This screen and the home are both gone before the controller begins the quest.
    self->_beginning = false;
    self->Hide();
    if (auto* home = Service<HomeScreen>::Get()) home->HideHome();
    if (auto* controller = Service<GameController>::Get())
      controller->BeginQuest(*quest, [] {});
    else
      Log::Error("[QuestInfoViewModel] No game controller to begin the quest");
  });
}

void QuestInfoViewModel::OnReturnPressed() {
  if (_questConfig) AnalyticsService::TrackClosedQuestInfo(_questConfig->ID);
  // Touches are off during the hide and on again right after it, so a second press cannot land in
  // between.
  if (auto* group = UiKit::Group(gameObject())) group->interactable = false;
  Hide();
  if (auto* group = UiKit::Group(gameObject())) group->interactable = true;
  // Called last, when the screen is already hidden, so the callback may show something else. It is
  // empty when the screen was opened without one.
  if (_onClose) _onClose();
}

}  // namespace Quenzo

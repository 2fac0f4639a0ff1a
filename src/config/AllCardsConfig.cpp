/*
 * Merges four typed card lists into _allCards and answers look-ups from that merged list. Init
 * must run after loading, and again after AddCardConfig, because the look-ups do not read the
 * typed lists. The typed getters share one search by ID and then check the kind of card found.
 */
#include "config/AllCardsConfig.h"

#include <algorithm>

#include "config/CardConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
template <class T>
void AppendAll(std::vector<std::shared_ptr<CardConfig>>& out, const std::vector<std::shared_ptr<T>>& cards) {
  // Null entries are copied too, so loops over the merged list have to allow for them.
  for (const auto& card : cards) out.push_back(card);
}

template <class T>
std::shared_ptr<T> AsKind(std::shared_ptr<CardConfig> card, const std::string& id, const char* notKindText) {
  // No message here, since the search by ID has already logged the failure.
  if (!card) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(card);
  if (!typed) engine::Log::Error("CardConfig with ID " + id + notKindText);
  return typed;
}

template <class T>
bool AppendIfAbsent(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<CardConfig>& card) {
  auto typed = std::dynamic_pointer_cast<T>(card);
  if (!typed) return false;
  if (std::find(list.begin(), list.end(), typed) == list.end()) list.push_back(typed);
  // True means the card is of this kind, even if it was already in the list; AddCardConfig relies
  // on that to stop trying further lists.
  return true;
}
}  // namespace

void AllCardsConfig::Init() {
  // Cleared first so that a repeated Init does not double the cards. The order below also settles
  // which card wins when two share an ID: an armour card is found before a ball card.
  _allCards.clear();
  AppendAll(_allCards, _allArmourCards);
  AppendAll(_allCards, _allSkillCards);
  AppendAll(_allCards, _allSidekickCards);
  AppendAll(_allCards, _allBallCards);
  for (const auto& card : _allCards)
    if (card) card->Init();
  CheckAllIDsAreUnique();
}

void AllCardsConfig::CheckAllIDsAreUnique() const {
  // Only logs and removes nothing. Every card is compared with every other, so 100 cards take 9900
  // comparisons.
  for (size_t i = 0; i < _allCards.size(); ++i) {
    for (size_t j = 0; j < _allCards.size(); ++j) {
      if (i == j) continue;
      // A null entry counts as one with an empty ID.
      const std::string idI = _allCards[i] ? _allCards[i]->UniqueID : std::string();
      const std::string idJ = _allCards[j] ? _allCards[j]->UniqueID : std::string();
      if (idI == idJ)
        engine::Log::Info("CardConfig with ID " + idI + " is not unique!");
      else if (idI.empty())
        engine::Log::Error("CardConfig has empty ID!");
    }
  }
}

std::shared_ptr<CardConfig> AllCardsConfig::GetCardConfigFromID(const std::string& id) const {
  for (const auto& card : _allCards)
    if (card && card->UniqueID == id) return card;
  engine::Log::Error("CardConfig with ID " + id + " not found!");
  return nullptr;
}

std::shared_ptr<ArmourCardConfig> AllCardsConfig::GetArmourCardConfigFromID(const std::string& id) const {
  return AsKind<ArmourCardConfig>(GetCardConfigFromID(id), id, " is not a CharacterCardConfig!");
}

std::shared_ptr<SkillCardConfig> AllCardsConfig::GetSkillCardConfigFromID(const std::string& id) const {
  return AsKind<SkillCardConfig>(GetCardConfigFromID(id), id, " is not a SkillCardConfig!");
}

std::shared_ptr<SidekickCardConfig> AllCardsConfig::GetSidekickCardConfigFromID(const std::string& id) const {
  return AsKind<SidekickCardConfig>(GetCardConfigFromID(id), id, " is not a SidekickCardConfig!");
}

std::shared_ptr<BallCardConfig> AllCardsConfig::GetBallCardConfigFromID(const std::string& id) const {
  return AsKind<BallCardConfig>(GetCardConfigFromID(id), id, " is not a BallCardConfig!");
}

std::shared_ptr<CardConfig> AllCardsConfig::GetCardConfigFromSkillConfig(const SkillConfig* skill) const {
  if (skill) {
    for (const auto& card : _allCards) {
      // Matches by UniqueID rather than by pointer, so another instance of the same skill finds
      // its card. The cast of a null card gives null, which skips that entry.
      if (auto ball = std::dynamic_pointer_cast<BallCardConfig>(card)) {
        if (ball->BallCardSkillConfig && ball->BallCardSkillConfig->UniqueID == skill->UniqueID) return card;
      } else if (auto skillCard = std::dynamic_pointer_cast<SkillCardConfig>(card)) {
        if (skillCard->SkillConfig && skillCard->SkillConfig->UniqueID == skill->UniqueID) return card;
      }
    }
  }
  engine::Log::Error("No card config found for skill config " + (skill ? skill->name() : std::string("null")));
  return nullptr;
}

bool AllCardsConfig::CheckIfShouldHaveAccessToArmory(int currentOverallLevelNewMetaAB) const {
  // The unlock level itself counts: with 5 configured, level 4 is refused and level 5 passes.
  return currentOverallLevelNewMetaAB >= _armoryUnlockAtLevel;
}

void AllCardsConfig::AddCardConfig(const std::shared_ptr<CardConfig>& card) {
  if (!card) return;
  // Stops at the first list whose kind fits. The merged list is left as it is, so the look-ups
  // find the card after the next Init.
  if (AppendIfAbsent(_allArmourCards, card)) return;
  if (AppendIfAbsent(_allSkillCards, card)) return;
  if (AppendIfAbsent(_allSidekickCards, card)) return;
  AppendIfAbsent(_allBallCards, card);
}

std::shared_ptr<AllCardsConfig> AllCardsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllCardsConfig>(j);
}

}  // namespace Quenzo

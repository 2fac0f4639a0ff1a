/*
 * Turns a score into a star count and makes the random hexadecimal identifiers that levels use.
 */
#include "config/QuestLevelData.h"

#include <openssl/rand.h>

#include <array>
#include <random>

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/LevelPartConfig.h"

namespace Quenzo {

// Tests the highest threshold first, so the thresholds must ascend; with the defaults, a score of
// exactly 2500 earns 2 stars.
int QuestLevelData::GetNumberOfStarsUnlockedFromScore(int score) const {
  if (score >= PointsForStar3) return 3;
  if (score >= PointsForStar2) return 2;
  if (score >= PointsForStar1) return 1;
  return 0;
}

std::string NewHexIdentifier() {
  std::array<unsigned char, 16> bytes{};
  // RAND_bytes returns 1 on success; otherwise every byte is drawn from random_device instead.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    std::random_device device;
    for (auto& b : bytes) b = static_cast<unsigned char>(device());
  }
  static constexpr char cDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) {
    // The high half goes first, so 0x3f becomes "3f".
    text.push_back(cDigits[b >> 4]);
    text.push_back(cDigits[b & 0xF]);
  }
  return text;
}

void QuestLevelData::GenerateID() { ID = "lc" + NewHexIdentifier(); }

}  // namespace Quenzo

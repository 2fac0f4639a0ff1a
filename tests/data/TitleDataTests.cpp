/*
 * Checks the title data tree: reading partial JSON over defaults, writing it with or without empty
 * fields, choosing a translation, and sharing the loaded data through a service. The tests walk
 * nested members without null checks, which relies on a new tree having its feature objects in
 * place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/TitleData.h"

namespace Quenzo::ClientServerShared {
namespace {

using State = TDFeatureState::FeatureState;

TEST(TitleData, PartialTextKeepsConstructorDefaultsAtEveryLevel) {
  // Leaves gaps at several depths: Store has no State, Settings is missing altogether, and the
  // first day has no Amount, so that day must come out with the default of 1.
  auto data = QuenzoTitleData::CreateFromJson(R"({
    "Features": {"MajorFeatures": {"Play": {"State": "Live", "ShowInTabMenu": true}, "Store": {"Unlocked": true}},
                 "LoginFeatures": {"FacebookSocialLogin": {}}},
    "Equipment": {"DefaultItems": ["char_knight", "pinata_basic"]},
    "DailyRewardEvents": [{"ID": "ev1", "Days": [{"CurrencyType": 2}, {"IsCurrency": true, "Amount": 5}]}]
  })");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Features->MajorFeatures->Play->State, State::Live);
  EXPECT_TRUE(data->Features->MajorFeatures->Play->ShowInTabMenu);
  EXPECT_EQ(data->Features->MajorFeatures->Store->State, State::NotImplimented);
  EXPECT_EQ(data->Features->MajorFeatures->Settings->State, State::NotImplimented);
  EXPECT_EQ(data->Features->LoginFeatures->FacebookSocialLogin->State, TDNativeFeatureState::SignInState::UserSignIn);
  EXPECT_TRUE(data->Features->ProfileFeatures->UseProfiles);
  EXPECT_EQ(data->Equipment->DefaultItems, (std::vector<std::string>{"char_knight", "pinata_basic"}));
  ASSERT_EQ(data->DailyRewardEvents.at(0)->Days.size(), 2u);
  EXPECT_EQ(data->DailyRewardEvents[0]->Days[0]->Amount, 1);
  // The number 2 in the text is read as HC.
  EXPECT_EQ(data->DailyRewardEvents[0]->Days[0]->CurrencyType, CurrencyType::HC);
  EXPECT_EQ(data->DailyRewardEvents[0]->Days[1]->Amount, 5);
}

TEST(TitleData, ConvertToJsonWritesEmptyFieldsAsNullAndGenerateJsonLeavesThemOut) {
  QuenzoTitleData data;
  data.Features->MajorFeatures->Store->State = State::Live;
  const auto full = nlohmann::ordered_json::parse(data.ConvertToJson());
  EXPECT_TRUE(full.at("CatalogVersion").is_null());
  EXPECT_EQ(full["Features"]["MajorFeatures"]["Store"]["State"], "Live");
  EXPECT_EQ(full["Features"]["LoginFeatures"]["GooglePlaySocialLogin"]["State"], "UserSignIn");
  // Both writers get the same object; they differ in empty fields, which are null in the full text
  // and absent in the lean one.
  const auto lean = nlohmann::ordered_json::parse(TitleDataStorageUtils::GenerateJSON(data));
  EXPECT_FALSE(lean.contains("CatalogVersion"));
  EXPECT_FALSE(lean["Equipment"].contains("DefaultEquipedCharacter"));
  EXPECT_EQ(lean["Features"]["MajorFeatures"]["Store"]["State"], "Live");
  // Reading the full text and writing it again must change nothing, nulls included.
  EXPECT_EQ(QuenzoTitleData::CreateFromJson(data.ConvertToJson())->ConvertToJson(), data.ConvertToJson());
}

TEST(TitleData, TranslationsFallBackToEnglish) {
  QTDTranslatedText t;
  t.English = "Hello";
  t.French = "Bonjour";
  t.Chinese = "Ni hao";
  t.German = "";
  EXPECT_EQ(t.GetTranslation("French"), "Bonjour");
  // A German text that is set but empty is returned as it is; it does not trigger the fallback.
  EXPECT_EQ(t.GetTranslation("German"), "");
  // Chinese yields English even though a Chinese text was set above. Names are matched by exact
  // case, so "french" is unknown.
  for (const char* other : {"Chinese", "Klingon", "french", ""}) EXPECT_EQ(t.GetTranslation(other), "Hello") << other;
}

TEST(TitleData, TheServiceSlotIsSharedSoAChangeIsSeenByLaterReaders) {
  auto data = std::make_shared<QuenzoTitleData>();
  TitleDataService::SetQuenzoTitleData(data);
  TitleDataService::QuenzoTitleData()->Features->MajorFeatures->Events->ShowInTabMenu = true;
  EXPECT_TRUE(data->Features->MajorFeatures->Events->ShowInTabMenu);
  // A failed load reports false and leaves the slot alone: the check below still finds the same
  // object.
  EXPECT_FALSE(TitleDataService::LoadLocalTitleData("/nonexistent/title.json"));
  EXPECT_EQ(TitleDataService::QuenzoTitleData(), data);
}

}  // namespace
}  // namespace Quenzo::ClientServerShared

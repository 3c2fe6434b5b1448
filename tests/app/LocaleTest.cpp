/*
 * Checks text lookup by key in the current language and in the fallback strings, where a missing
 * key or language gives an empty string. The language is static, so the fixture sets it back.
 */
#include <gtest/gtest.h>

#include "app/Locale.h"
#include "app/LocalizeBase.h"
#include "tests/support/EngineFixture.h"

using sudoku::Locale;
using sudoku::LocalizeBase;

namespace {

class LocaleTest : public testing_support::EngineFixture {
 protected:
  ~LocaleTest() override { Locale::CurrentLanguage = "English"; }
};

TEST_F(LocaleTest, AMissingKeyIsEmptyAndTheFallbackHoldsThePrivacyTexts) {
  EXPECT_EQ(LocalizeBase::GetLocalizedString("no_such_key"), "");
  // The doubled backslash stands for one backslash and an n: the text comes back with its escape
  // unconverted.
  EXPECT_EQ(LocalizeBase::GetLocalizedString("join"), "Join\\nthis week");
  const auto& fallback = Locale::FallbackLanguageStrings();
  EXPECT_FALSE(fallback["VelmoPrivacy_id_not_available"].empty());
  EXPECT_FALSE(fallback["VelmoPrivacy_deleting"].empty());

  Locale::CurrentLanguage = "Klingon";  // no such file: empty, not a failure
  EXPECT_EQ(LocalizeBase::GetLocalizedString("join"), "");
  EXPECT_TRUE(Locale::FallbackLanguageStrings().Contains("join"));
}


}  // namespace

/*
 * Checks that the consent status is the one last set, or a thrown error when a query failure is
 * scripted, and Unknown after a reset.
 */
#include <gtest/gtest.h>

#include "platform/consent/ConsentInformation.h"

namespace {

using consent::ConsentInformation;
using consent::ConsentStatus;

TEST(ConsentInformationTest, AnswersTheScriptedStatusOrFailsAsTold) {
  ConsentInformation::ResetForTesting();
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);

  ConsentInformation::SetConsentStatus(ConsentStatus::Obtained);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);

  ConsentInformation::SetQueryFailure("sdk not ready");
  try {
    ConsentInformation::GetConsentStatus();
    FAIL() << "expected a failure";
  } catch (const consent::ConsentSdkException& e) {
    EXPECT_STREQ(e.what(), "sdk not ready");
  }

  // The reset has to lift the scripted failure as well as the status, or the query below would
  // throw.
  ConsentInformation::ResetForTesting();
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
}

}  // namespace

/*
 * Checks the profanity models on their own, without a server: the codec turns texts into models
 * and back, while constructors, Validate and ToString are called directly. Three layers refuse
 * different things: decoding demands the required members, a full constructor throws on a null
 * text, and Validate returns range and length faults as a list. Expected JSON is compared as exact
 * text, which fixes member names, their order and the number format.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "api/client/JsonCodec.h"
#include "api/identity/profanity/ProfanityCheckRequest.h"
#include "api/identity/profanity/ProfanityCheckResponse.h"
#include "api/identity/profanity/ProfanityProbabilityResponse.h"
#include "tests/support/ClientTestSupport.h"

namespace Velmo::BProfanityCheckApi::Model {
namespace {

using Velmo::Client::CustomJsonCodec;
using Velmo::Client::Decimal;
using Velmo::Client::JsonDecodeError;

class ProfanityModelsTest : public testing::Test {
 protected:
  // Declared first, so it is built before codec_ and destroyed after it, and stays in place for
  // the codec's whole life.
  testing_support::FacadeJsonDefaults jsonDefaults_;
  CustomJsonCodec codec_;
};

TEST_F(ProfanityModelsTest, ProbabilityMustLieBetweenZeroAndOne) {
  // Both bounds are inclusive, so 1.0 and 0.0 pass. The long value exceeds 1.0 in its last decimal
  // place alone; a double would round it to 1.0 and let it through, so the row shows that the
  // comparison is made on decimals.
  const struct {
    const char* probability;
    const char* message;  // nullptr: valid
  } cases[] = {
      {"1.0", nullptr},
      {"0.0", nullptr},
      {"0", nullptr},
      {"0.73", nullptr},
      {"1.5", "Invalid value for Probability, must be a value less than or equal to 1.0."},
      {"1.0000000000000000000000000001", "Invalid value for Probability, must be a value less than or equal to 1.0."},
      {"12", "Invalid value for Probability, must be a value less than or equal to 1.0."},
      {"-0.5", "Invalid value for Probability, must be a value greater than or equal to 0.0."},
      {"-0.0000001", "Invalid value for Probability, must be a value greater than or equal to 0.0."},
  };
  for (const auto& c : cases) {
    // The constructor accepts a value out of range; the fault shows when Validate is called. Parse
    // is dereferenced unchecked, so a text added to the table has to be a valid decimal.
    ProfanityProbabilityResponse response("t", *Decimal::Parse(c.probability));
    const auto results = response.Validate();
    if (c.message == nullptr) {
      EXPECT_TRUE(results.empty()) << c.probability;
    } else {
      // Has to stop the test on a wrong count, because results[0] is read next. One result is
      // enough for a row, as no value can break both bounds.
      ASSERT_EQ(results.size(), 1u) << c.probability;
      EXPECT_EQ(results[0].ErrorMessage, c.message);
      EXPECT_EQ(results[0].MemberNames, std::vector<std::string>{"Probability"});
    }
  }
}

TEST_F(ProfanityModelsTest, RequestTextNeedsAtLeastOneCharacter) {
  const auto empty = ProfanityCheckRequest("").Validate();
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].ErrorMessage, "Invalid value for Text, length must be greater than or equal to 1.");
  EXPECT_EQ(empty[0].MemberNames, std::vector<std::string>{"Text"});
  // One character already meets the minimum, so this bound is inclusive too.
  EXPECT_TRUE(ProfanityCheckRequest("a").Validate().empty());
  // Validation is the caller's choice: an empty text is still written.
  EXPECT_EQ(codec_.Serialize(ProfanityCheckRequest("")), R"({"text":""})");
}

TEST_F(ProfanityModelsTest, NullTextIsRefusedByEveryFullConstructor) {
  auto messageOf = [](auto build) { return testing_support::ThrownMessage<std::invalid_argument>(build); };
  // Without arguments the text defaults to null, which triggers the refusal. The message uses the
  // wire name "text", whereas Validate reports the member as "Text".
  EXPECT_EQ(messageOf([] { ProfanityCheckRequest(); }),
            "text is a required property for ProfanityCheckRequest and cannot be null");
  EXPECT_EQ(messageOf([] { ProfanityCheckResponse(); }),
            "text is a required property for ProfanityCheckResponse and cannot be null");
  EXPECT_EQ(messageOf([] { ProfanityProbabilityResponse(); }),
            "text is a required property for ProfanityProbabilityResponse and cannot be null");
}

TEST_F(ProfanityModelsTest, VerdictDecodesSnakeCaseMembers) {
  auto verdict = codec_.Deserialize<std::shared_ptr<ProfanityCheckResponse>>(
      R"({"text":"darn","is_offensive":true,"prediction":1})");
  ASSERT_NE(verdict, nullptr);
  EXPECT_TRUE(verdict->IsOffensive);
  EXPECT_EQ(verdict->ToString(), "class ProfanityCheckResponse {\n  Text: darn\n  IsOffensive: True\n  Prediction: 1\n}\n");
  // Built from a text alone, the flag and the prediction fall back to false and 0, and both are
  // written although they are defaults.
  EXPECT_EQ(codec_.Serialize(ProfanityCheckResponse("ok")), R"({"text":"ok","is_offensive":false,"prediction":0})");

  // One of the three members is absent from each body. A missing flag or prediction is refused
  // here although the constructor has a default for it.
  for (const char* body : {R"({"text":"a","prediction":1})", R"({"text":"a","is_offensive":false})",
                           R"({"is_offensive":false,"prediction":0})"}) {
    EXPECT_THROW(codec_.Deserialize<std::shared_ptr<ProfanityCheckResponse>>(body), JsonDecodeError) << body;
  }
}

TEST_F(ProfanityModelsTest, ProbabilityTravelsAsANumberWithItsDigits) {
  auto response = codec_.Deserialize<std::shared_ptr<ProfanityProbabilityResponse>>(
      R"({"text":"a","probability":0.25})");
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(response->Probability.ToString(), "0.25");
  EXPECT_EQ(codec_.Serialize(*response), R"({"text":"a","probability":0.25})");
  // The whole number 1 gains a decimal place when written and becomes 1.0, while 0.25 above keeps
  // the digits it came with.
  EXPECT_EQ(codec_.Serialize(ProfanityProbabilityResponse("a", 1)), R"({"text":"a","probability":1.0})");
  EXPECT_THROW(codec_.Deserialize<std::shared_ptr<ProfanityProbabilityResponse>>(R"({"text":"a"})"),
               JsonDecodeError);
}

}  // namespace
}  // namespace Velmo::BProfanityCheckApi::Model

/*
 * Builds responses through the different constructors and checks that parts not passed in stay
 * absent: a null header pointer or an empty optional, not an empty value. Content hands the data
 * out as std::any, and the response type is the declared one.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <typeindex>

#include "api/client/ApiResponse.h"
#include "tests/api/client/TestClients.h"

namespace {

using Velmo::Client::ApiResponse;
using Velmo::Client::HeaderMultimap;
using Velmo::TestB::Model::Profile;

TEST(ApiResponseTest, EachConstructorSetsOnlyWhatItIsGiven) {
  HeaderMultimap headers;
  headers.Add("X-Trace", std::string("t1"));

  const ApiResponse<int> bare(204, 7);
  EXPECT_EQ(bare.StatusCode(), 204);
  EXPECT_EQ(bare.Headers(), nullptr);
  EXPECT_FALSE(bare.RawContent().has_value());
  EXPECT_FALSE(bare.ErrorText().has_value());
  EXPECT_FALSE(bare.Cookies().has_value());
  EXPECT_EQ(std::any_cast<int>(bare.Content()), 7);
  EXPECT_EQ(bare.ResponseType(), std::type_index(typeid(int)));

  // The text in third place is the raw content; headers would come second, before the data, as in
  // the next construction.
  const ApiResponse<int> withRaw(200, 1, "1");
  EXPECT_EQ(withRaw.Headers(), nullptr);
  EXPECT_EQ(withRaw.RawContent(), "1");
  const ApiResponse<int> withHeaders(200, headers, 1);
  ASSERT_NE(withHeaders.Headers(), nullptr);
  EXPECT_EQ((*withHeaders.Headers())["X-Trace"].front(), "t1");
  EXPECT_FALSE(withHeaders.RawContent().has_value());

  // The declared type, also when there is no data.
  const ApiResponse<Profile> empty(404, HeaderMultimap(), std::nullopt, "gone");
  // With no data there is no object to ask for its type, so the reported type has to come from the
  // template argument.
  EXPECT_FALSE(empty.Data().has_value());
  EXPECT_EQ(empty.ResponseType(), std::type_index(typeid(Profile)));
  EXPECT_EQ(empty.RawContent(), "gone");
}

}  // namespace

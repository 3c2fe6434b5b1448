#include <gtest/gtest.h>

#include "Runtime/VelmoApi.h"
#include "api/client/ClientErrors.h"
#include "api/facade/ApiUtil.h"
#include "platform/engine/UrlOpener.h"
#include "tests/Runtime/Api/BackendFixture.h"

namespace {

using Velmo::VelmoApi;

class RewardAppOfferServiceTest : public runtime_api_testing::BackendFixture {
 protected:
  RewardAppOfferServiceTest() { engine::UrlOpener::Clear(); }
  ~RewardAppOfferServiceTest() override { engine::UrlOpener::Clear(); }
};

TEST_F(RewardAppOfferServiceTest, OpensTheLoggedInPlayersClaimPageWhateverTheOfferSpec) {
  // A session without a user yet: the facade's error reaches the caller and nothing opens.
  Velmo::Api::ApiUtil::Init(std::string("game-1"), Engine().data().Root().string());
  EXPECT_THROW(VelmoApi::RewardAppOfferService().OpenOfferUrl(std::string("spec-1")),
               Velmo::Client::InvalidOperationError);
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());

  StartAndWait();
  ASSERT_TRUE(VelmoApi::IsServicesCreated());
  const std::size_t sent = server_.Count();
  VelmoApi::RewardAppOfferService().OpenOfferUrl(std::string("spec-1"));
  VelmoApi::RewardAppOfferService().OpenOfferUrl(std::nullopt);
  const std::string page =
      server_.BaseUrl() + "/offer-claims/create/game-1?deviceId=adjust-1&partnerUserId=3f2504e0-4f89-11d3-9a0c-0305e82c3301";
  EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{page, page}));
  EXPECT_EQ(server_.Count(), sent);
}

}  // namespace

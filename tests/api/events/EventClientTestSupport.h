#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "api/client/ClientTraits.h"
#include "api/client/Configuration.h"
#include "tests/support/ClientTestSupport.h"

namespace events_test {

// The user agent of each generation: B sends the generator's text as it is, A form-URL-encoded.
inline const std::string kUserAgentB = "Velmo-Client-Generator/1.0.0/cpp";
inline const std::string kUserAgentA = "Velmo-Client-Generator%2F1.0.0%2Fcpp";

// A configuration as the back-end facade builds one for an endpoint of the copy with these traits.
template <Velmo::Client::ClientTraits Traits>
std::shared_ptr<Velmo::Client::Configuration<Traits>> FacadeConfiguration(std::optional<std::string> basePath,
                                                                          std::optional<std::string> accessToken,
                                                                          const std::string& gameId = "game-7") {
  return testing_support::MakeSessionConfiguration<Velmo::Client::Configuration<Traits>>(
      std::move(basePath), std::move(accessToken), gameId);
}

// An engine on virtual time, a loopback server and the process-wide JSON defaults as the
// back-end facade sets them (null members left out).
class EventEndpointTest : public testing_support::LoopbackEndpointTest {
 protected:
  testing_support::FacadeJsonDefaults jsonDefaults_;
};

}  // namespace events_test

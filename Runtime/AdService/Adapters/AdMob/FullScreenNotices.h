#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adnetwork/AdError.h"
#include "platform/adnetwork/AdValue.h"
#include "platform/adnetwork/FullScreenAd.h"
#include "platform/adnetwork/ResponseInfo.h"
#include "platform/engine/Subscription.h"

namespace Velmo::AdService::Adapters::AdMob {

// How the backfill adapter hears a loaded full-screen ad: each notice takes its values where it
// arrives and hands its handler to the main thread through the given post.
class FullScreenNotices {
 public:
  // An error's values as the QA records and log lines want them.
  struct Failure {
    std::optional<std::string> code, message;
    std::string text;
  };
  struct Handlers {
    std::function<void()> opened, closed;
    std::function<void(const Failure&)> failed;
    std::function<void(const adnetwork::AdValue&)> paid;
  };
  using Post = std::function<void(std::function<void()>)>;

  // Hands work to the main thread, where it runs only while the owner lives.
  static Post PostWhileAlive(std::weak_ptr<const void> owner);
  static Failure Of(const adnetwork::AdError& error);
  // A load completion's failure: the error's values, or only the message for an answer that
  // brought neither an ad nor an error; none when an ad came.
  static std::optional<Failure> LoadFailure(bool hasAd, const adnetwork::AdError* error, const char* nullAdMessage);
  static std::vector<engine::Subscription> Register(adnetwork::FullScreenAd& ad, const std::string& label,
                                                    const Post& post, Handlers handlers);
  // The ad's response information, none without an ad.
  static std::optional<adnetwork::ResponseInfo> ResponseOf(const std::shared_ptr<adnetwork::FullScreenAd>& ad);
};

}  // namespace Velmo::AdService::Adapters::AdMob

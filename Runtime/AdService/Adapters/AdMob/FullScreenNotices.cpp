/*
 * Moves the notices of a loaded full-screen ad to the main thread and turns SDK errors into plain
 * values. Register wraps each handler so that it runs through the given Post, normally one from
 * PostWhileAlive. Errors and paid values are copied before posting, so queued work holds no
 * reference to the SDK's arguments.
 */
#include "Runtime/AdService/Adapters/AdMob/FullScreenNotices.h"

#include "Runtime/Utilities/ThreadDispatcher.h"

namespace Velmo::AdService::Adapters::AdMob {

FullScreenNotices::Post FullScreenNotices::PostWhileAlive(std::weak_ptr<const void> owner) {
  return [owner = std::move(owner)](std::function<void()> work) {
    Utilities::ThreadDispatcher::AddAction([owner, work = std::move(work)] {
      // The owner is checked when the work runs, not when it was queued, so work still waiting
      // after the owner's end is dropped.
      if (owner.lock()) work();
    });
  };
}

FullScreenNotices::Failure FullScreenNotices::Of(const adnetwork::AdError& error) {
  return {std::to_string(error.code), error.message, error.ToString()};
}

std::optional<FullScreenNotices::Failure> FullScreenNotices::LoadFailure(bool hasAd, const adnetwork::AdError* error,
                                                                         const char* nullAdMessage) {
  // An error wins even when an ad came with it, so the caller has to drop that ad itself.
  if (error) return Of(*error);
  if (hasAd) return std::nullopt;
  return Failure{std::nullopt, nullAdMessage, nullAdMessage};
}

std::vector<engine::Subscription> FullScreenNotices::Register(adnetwork::FullScreenAd& ad, const std::string& label,
                                                              const Post& post, Handlers handlers) {
  std::vector<engine::Subscription> subscriptions;
  subscriptions.push_back(
      ad.OnAdFullScreenContentOpened.Add([post, opened = handlers.opened] { post(opened); }, label + ".OnOpened"));
  subscriptions.push_back(
      ad.OnAdFullScreenContentClosed.Add([post, closed = handlers.closed] { post(closed); }, label + ".OnClosed"));
  subscriptions.push_back(ad.OnAdFullScreenContentFailed.Add(
      [post, failed = handlers.failed](const adnetwork::AdError& error) {
        post([failed, failure = Of(error)] { failed(failure); });
      },
      label + ".OnFailed"));
  subscriptions.push_back(ad.OnAdPaid.Add(
      [post, paid = handlers.paid](const adnetwork::AdValue& value) { post([paid, value] { paid(value); }); },
      label + ".OnPaid"));
  return subscriptions;
}

std::optional<adnetwork::ResponseInfo> FullScreenNotices::ResponseOf(const std::shared_ptr<adnetwork::FullScreenAd>& ad) {
  if (!ad) return std::nullopt;
  return ad->GetResponseInfo();
}

}  // namespace Velmo::AdService::Adapters::AdMob

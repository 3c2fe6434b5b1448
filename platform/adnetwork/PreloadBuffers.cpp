/*
 * Keeps ready full-screen ads per preload id by starting background loads and queueing their
 * results. Preload registers a buffer and Fill starts a load for each free slot; Answer later
 * stores the ad or schedules another Fill, and Dequeue takes the oldest ad and fills again. The
 * mutex guards the map and each buffer's ads and loading count, while loads and notices are
 * started with it released.
 */
#include "platform/adnetwork/PreloadBuffers.h"

#include "platform/adnetwork/NetworkLab.h"
#include "platform/engine/MainLoop.h"

namespace adnetwork::lab {

PreloadBuffers::PreloadBuffers(AdFormat format, Make make) : format_(format), make_(std::move(make)) {
  // The hook captures this, so the object must stay alive for as long as the hook can be called.
  OnReset([this] { DestroyAll(); });
}

bool PreloadBuffers::Preload(const std::string& preloadId, const PreloadConfiguration& configuration,
                             Callbacks callbacks) {
  MobileAds::Call call = CallOf(MobileAds::Kind::Preload, preloadId, format_);
  call.request = configuration.Request;
  call.bufferSize = configuration.BufferSize;
  // Recorded before the duplicate check, so a refused preload also appears in the call record.
  Record(std::move(call));
  auto buffer = std::make_shared<Buffer>();
  buffer->id = preloadId;
  buffer->configuration = configuration;
  buffer->callbacks = std::move(callbacks);
  {
    std::lock_guard lock(mutex_);
    if (buffers_.count(preloadId)) return false;
    buffers_[preloadId] = buffer;
  }
  Fill(buffer);
  return true;
}

bool PreloadBuffers::IsAdAvailable(const std::string& preloadId) const {
  std::lock_guard lock(mutex_);
  auto found = buffers_.find(preloadId);
  return found != buffers_.end() && !found->second->ads.empty();
}

std::shared_ptr<FullScreenAd> PreloadBuffers::Dequeue(const std::string& preloadId) {
  Record(CallOf(MobileAds::Kind::DequeueAd, preloadId, format_));
  std::shared_ptr<Buffer> buffer;
  std::shared_ptr<FullScreenAd> ad;
  bool exhausted = false;
  {
    std::lock_guard lock(mutex_);
    auto found = buffers_.find(preloadId);
    if (found == buffers_.end()) return nullptr;
    buffer = found->second;
    if (!buffer->ads.empty()) {
      ad = buffer->ads.front();
      buffer->ads.pop_front();
    }
    // Also true when the buffer was already empty, so each take that finds no ad sends the
    // exhausted notice again, not just the one that removes the last ad.
    exhausted = buffer->ads.empty();
  }
  if (exhausted && buffer->callbacks.onAdsExhausted) {
    auto onExhausted = buffer->callbacks.onAdsExhausted;
    Deliver([onExhausted, preloadId] { onExhausted(preloadId); });
  }
  Fill(buffer);
  return ad;
}

void PreloadBuffers::Destroy(const std::string& preloadId) {
  Record(CallOf(MobileAds::Kind::DestroyPreload, preloadId, format_));
  std::lock_guard lock(mutex_);
  buffers_.erase(preloadId);
}

// Unlike Destroy, this adds nothing to the call record. Loads still under way hold only weak
// pointers, so their answers are dropped.
void PreloadBuffers::DestroyAll() {
  std::lock_guard lock(mutex_);
  buffers_.clear();
}

// Call with mutex_ held. Comparing the pointer as well as the id matters when an id is destroyed
// and preloaded again: an answer for the old buffer must not count for the new one.
bool PreloadBuffers::Current(const std::shared_ptr<Buffer>& buffer) const {
  auto found = buffers_.find(buffer->id);
  return found != buffers_.end() && found->second == buffer;
}

void PreloadBuffers::Fill(const std::shared_ptr<Buffer>& buffer) {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (!Current(buffer)) return;
      // Loads under way count as taken slots, which ends the loop. With a BufferSize of 2 and an
      // empty buffer, two passes raise loading to 2 and the third returns, since 0 + 2 >= 2.
      if (static_cast<int>(buffer->ads.size()) + buffer->loading >= buffer->configuration.BufferSize) return;
      ++buffer->loading;
    }
    // The pending load must not keep a destroyed buffer alive, so it gets a weak pointer.
    std::weak_ptr<Buffer> weak = buffer;
    LoadUnrecorded(buffer->configuration.AdUnitId,
                   [this, weak](const scripted::LoadOutcome& outcome) { Answer(weak, outcome); });
  }
}

void PreloadBuffers::Answer(const std::weak_ptr<Buffer>& weak, const scripted::LoadOutcome& outcome) {
  auto buffer = weak.lock();
  if (!buffer) return;
  bool filled = outcome.kind == scripted::LoadOutcome::Kind::Fill;
  ResponseInfo response;
  {
    std::lock_guard lock(mutex_);
    --buffer->loading;
    if (!Current(buffer)) return;
    if (filled) {
      response = NewResponse(buffer->configuration.AdUnitId);
      // The factory runs under the non-recursive mutex_, so it must not call back into this
      // object.
      buffer->ads.push_back(make_(buffer->configuration.AdUnitId, response));
    }
  }
  const std::string id = buffer->id;
  if (filled) {
    // The handler, id and response are captured by copy, so a notice delivered later does not
    // depend on the buffer. No Fill is needed here, as this ad takes the slot its load had
    // reserved.
    if (auto onPreloaded = buffer->callbacks.onAdPreloaded) Deliver([onPreloaded, id, response] { onPreloaded(id, response); });
    return;
  }
  AdError error{outcome.code, outcome.message};
  if (auto onFailed = buffer->callbacks.onAdFailedToPreload) Deliver([onFailed, id, error] { onFailed(id, error); });
  // A failed load frees its slot, but refilling waits for kRetryWait unless a Dequeue fills it
  // sooner; Fill checks the room again, so both together cannot overfill the buffer.
  engine::MainLoop::Current().AddTimer(
      kRetryWait, engine::TimeBase::Real,
      [this, weak] {
        if (auto again = weak.lock()) Fill(again);
      },
      engine::Activity::Background);
}

}  // namespace adnetwork::lab

/*
 * Runs a callback from a game-time timer or at once, either on the calling thread or on a new one.
 */
#include "platform/scripted/CallbackDelivery.h"

#include <thread>

#include "platform/engine/MainLoop.h"

namespace scripted {

void CallbackDelivery::After(engine::Duration delay, CallbackThread thread, std::function<void()> call) {
  engine::MainLoop::Current().AddTimer(delay, engine::TimeBase::Game,
                                       [thread, call = std::move(call)] { Now(thread, call); });
}

void CallbackDelivery::Now(CallbackThread thread, const std::function<void()>& call) {
  if (thread == CallbackThread::MainLoop) {
    call();
    return;
  }
  std::thread sdkThread(call);
  // Blocks the caller until the call ends, so the call must not wait for the calling thread.
  sdkThread.join();
}

}  // namespace scripted

/*
 * Stamps a back-key press with the current loop's anchor and the coming frame number, and compares
 * both when asked.
 */
#include "platform/engine/Input.h"

#include "platform/engine/MainLoop.h"

namespace engine {

bool Input::GetBackKeyDown() {
  MainLoop* loop = MainLoop::TryCurrent();
  if (!loop) return false;
  auto pressedOn = loop_.lock();
  return pressedOn && pressedOn == loop->Anchor().lock() && downFrame_ == loop->FrameCount();
}

void Input::PressBackKey() {
  MainLoop* loop = MainLoop::TryCurrent();
  if (!loop) return;
  loop_ = loop->Anchor();
  // Pressed at frame count 7, it reads as down while the count is 8.
  downFrame_ = loop->FrameCount() + 1;
}

}  // namespace engine

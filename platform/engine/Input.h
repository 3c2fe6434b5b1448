#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class LoopAnchor;

// The device's keys as the engine reports them per frame. Only the back key exists here.
class Input {
 public:
  // True during the one frame in which the back key went down.
  static bool GetBackKeyDown();
  // The back key goes down: seen by the next frame, whether pressed between frames or during one.
  static void PressBackKey();

 private:
  // The loop the press belongs to, so a press never outlives its engine.
  static inline std::weak_ptr<LoopAnchor> loop_;
  static inline uint64_t downFrame_ = 0;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace scripted {

// What a person sees of the ad SDK stand-ins: while a full-screen ad is up, a canvas "Ad" at the
// end of the scene tree with its text and a "Close ad" button; while a banner is up, a strip
// "Banner ad". Main thread only.
class AdScreen {
 public:
  static constexpr char kFullScreenName[] = "Ad";
  static constexpr char kCloseButtonName[] = "Close ad";
  static constexpr char kBannerName[] = "Banner ad";

  // Puts a full-screen ad up (replacing one still shown, without its close); onClose runs once
  // when it is closed by the button or by Close. Gives the ad's id.
  static uint64_t ShowFullScreen(const std::string& text, std::function<void()> onClose);
  // Closes the full-screen ad as its button would; false when none is up.
  static bool CloseFullScreen();
  // Closes it only while the ad with this id is still the one up.
  static bool CloseFullScreen(uint64_t id);
  // Takes the full-screen ad down without running its close.
  static void RemoveFullScreen();
  static bool IsFullScreenShown();
  // Whether the ad with this id is still the one up.
  static bool IsFullScreenShown(uint64_t id);
  // The banner of an SDK, one per key.
  static void ShowBanner(const std::string& key, const std::string& text);
  static void HideBanner(const std::string& key);
  static bool IsBannerShown(const std::string& key);
  // Takes everything down, as at the start of a test.
  static void Reset();
};

}  // namespace scripted

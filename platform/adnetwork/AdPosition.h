#pragma once

namespace adnetwork {

// Where the ad-network SDK anchors a banner view.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// The size of a banner view; FullWidth asks for the width of the screen.
struct AdSize {
  static constexpr int FullWidth = -1;
  int width = 320, height = 50;
  bool adaptive = false;
  // The anchored adaptive size for the current orientation at the given width.
  static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) { return {width, 50, true}; }
  bool operator==(const AdSize&) const = default;
};

}  // namespace adnetwork

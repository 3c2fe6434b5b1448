#pragma once
#include <string_view>

namespace sudoku {

// The game's interstitial placements; the name of each is logged as its analytics event.
class MyAdManager {
 public:
  enum class InterAdType {
    c_interstitial_statistics_newgame = 0,
    c_interstitial_finishscene_newgame = 1,
    c_interstitial_mainscene_newgame = 2,
    c_interstitial_mainscene_continuegame = 3,
    c_interstitial_mainscene_restartlevel = 4,
    c_interstitial_gamescene_endgame = 5,
    c_interstitial_gamescene_applicationpause = 6,
    c_interstitial_dailychallenge_newgame = 7,
    c_interstitial_gamescene = 8,
    c_ad_interstitial_total = 9,
  };
  static std::string_view ToString(InterAdType type);
};

}  // namespace sudoku

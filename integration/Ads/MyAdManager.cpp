/*
 * Maps each interstitial placement to the text of its own enumerator; the views point at string
 * literals, so they stay valid for the life of the program.
 */
#include "integration/Ads/MyAdManager.h"

namespace sudoku {

std::string_view MyAdManager::ToString(InterAdType type) {
  switch (type) {
    case InterAdType::c_interstitial_statistics_newgame: return "c_interstitial_statistics_newgame";
    case InterAdType::c_interstitial_finishscene_newgame: return "c_interstitial_finishscene_newgame";
    case InterAdType::c_interstitial_mainscene_newgame: return "c_interstitial_mainscene_newgame";
    case InterAdType::c_interstitial_mainscene_continuegame: return "c_interstitial_mainscene_continuegame";
    case InterAdType::c_interstitial_mainscene_restartlevel: return "c_interstitial_mainscene_restartlevel";
    case InterAdType::c_interstitial_gamescene_endgame: return "c_interstitial_gamescene_endgame";
    case InterAdType::c_interstitial_gamescene_applicationpause: return "c_interstitial_gamescene_applicationpause";
    case InterAdType::c_interstitial_dailychallenge_newgame: return "c_interstitial_dailychallenge_newgame";
    case InterAdType::c_interstitial_gamescene: return "c_interstitial_gamescene";
    case InterAdType::c_ad_interstitial_total: return "c_ad_interstitial_total";
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a placement added without a name. A value outside the enumerators, such as a cast 10, ends
  // here.
  return "";
}

}  // namespace sudoku

#pragma once

namespace social {

// Our stand-in for the social SDK. So far it holds whether a user is logged in, which the game
// reads and tests set.
class SocialSdk {
 public:
  static bool IsLoggedIn();
  static void SetLoggedIn(bool loggedIn);
};

}  // namespace social

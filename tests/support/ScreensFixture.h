#pragma once
#include <memory>
#include <string>
#include <vector>

#include "apps/MainScene.h"
#include "platform/engine/UiNode.h"
#include "platform/engine/UiText.h"
#include "tests/support/OnlineFixture.h"

namespace screens_test {

// The main scene with its online objects on the test game server, a fresh UI tree and the
// light theme, with helpers to seed rankings and read what a person sees.
class ScreensFixture : public online_test::OnlineFixture {
 protected:
  ScreensFixture();
  ~ScreensFixture() override;

  // The scene as a launch builds it (the profile, if any, saved before).
  sudoku::MainScene& Scene();
  // A player with a profile and consent, signed in, with the main scene loaded.
  sudoku::MainScene& SignedInScene(const std::string& nickname = "Solver7", int avatar = 3);
  // Other players' records on a board, one per score, nicknames "P<i>" unless given.
  void Seed(const std::string& board, const std::vector<int64_t>& scores, const std::string& avatarKey = "avatar",
            int avatar = 5, const std::string& prefix = "P");
  // A record as the server sends it.
  static gameserver::ApiLeaderboardRecord Record(const std::string& nickname, int64_t score, int64_t rank,
                                                 const std::string& metadataExtra = "");
  // What a person sees of a node, as indented text.
  static std::string Visible(const engine::UiNode& node);
  static bool Shows(const engine::UiNode& node) { return node.IsVisible(); }

  std::unique_ptr<sudoku::MainScene> scene_;
};

}  // namespace screens_test

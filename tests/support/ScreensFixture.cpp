/*
 * Gives each screen test a clean start: an empty UI tree, the default theme and no recorded
 * sounds. Building a scene comes after any saved profile, and the signed-in path adds consent and
 * settling on top of it. Rankings are seeded through server calls, while single records are built
 * by hand.
 */
#include "tests/support/ScreensFixture.h"

#include <nlohmann/json.hpp>

#include "app/Locale.h"
#include "app/SoundManager.h"
#include "app/ThemeManager.h"
#include "platform/engine/UiTreeText.h"

namespace screens_test {

namespace {
// Detaches from the end until the root is empty, so the loop relies on Detach shrinking the root's
// child list.
void ClearTree() {
  auto& root = engine::UiNode::SceneRoot();
  while (!root.children().empty()) root.children().back()->Detach();
}
}  // namespace

ScreensFixture::ScreensFixture() {
  ClearTree();
  sudoku::ThemeManager::SelectedTheme = sudoku::ThemeManager::ThemeDef;
  sudoku::SoundManager::ClearPlayed();
}

ScreensFixture::~ScreensFixture() {
  // The scene is destroyed while its nodes are still attached; only then are leftovers removed.
  scene_.reset();
  ClearTree();
}

sudoku::MainScene& ScreensFixture::Scene() {
  // On a second call the new scene is constructed before the assignment destroys the old one.
  scene_ = std::make_unique<sudoku::MainScene>();
  RunFor(std::chrono::milliseconds(20));
  return *scene_;
}

sudoku::MainScene& ScreensFixture::SignedInScene(const std::string& nickname, int avatar) {
  SaveProfile(nickname, avatar);
  auto& scene = Scene();
  AllowAnalytics();
  Settle();
  EXPECT_TRUE(Controller().IsInitialized());
  return scene;
}

void ScreensFixture::Seed(const std::string& board, const std::vector<int64_t>& scores, const std::string& avatarKey,
                          int avatar, const std::string& prefix) {
  auto key = server_->Settings().serverKey;
  // Static, so ids stay distinct across calls and tests in one process, giving each score its own
  // account.
  static int seeded = 0;
  for (size_t i = 0; i < scores.size(); ++i) {
    auto session = server_->Authenticate(gameserver::CallKind::AuthenticateCustom, key,
                                         "seeded-" + std::to_string(++seeded), std::nullopt, true, {});
    nlohmann::json metadata{{"nickname", prefix + std::to_string(i)}, {avatarKey, avatar}};
    server_->WriteRecord(*session, board, scores[i], 0, metadata.dump(), gameserver::ApiOverrideOperator::NoOverride);
  }
}

gameserver::ApiLeaderboardRecord ScreensFixture::Record(const std::string& nickname, int64_t score, int64_t rank,
                                                        const std::string& metadataExtra) {
  gameserver::ApiLeaderboardRecord record;
  record.Score = std::to_string(score);
  record.Rank = std::to_string(rank);
  // The extra text goes in unescaped before the closing brace, so it must bring its own comma:
  // ,"avatar":3 gives {"nickname":"Ann","avatar":3}.
  record.Metadata = "{\"nickname\":\"" + nickname + "\"" + metadataExtra + "}";
  return record;
}

std::string ScreensFixture::Visible(const engine::UiNode& node) { return engine::UiTreeText::Visible(node); }

}  // namespace screens_test

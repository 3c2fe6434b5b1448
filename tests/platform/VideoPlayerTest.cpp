/*
 * Tests when a video player counts as prepared and playing, and how an image shows its state. A
 * player gets an address, checks the file in Prepare, and only then offers a texture and can play.
 * The files are written into the engine's data folder, and a switch on the class can hold
 * preparation back.
 */
#include "platform/engine/VideoPlayer.h"

#include <gtest/gtest.h>

#include "platform/engine/UiRawImage.h"
#include "platform/engine/UiTreeText.h"
#include "tests/support/EngineFixture.h"

using engine::VideoPlayer;
using testing_support::EngineFixture;

namespace {

class VideoPlayerTest : public EngineFixture {
 protected:
  // The switch is static and would carry over into later tests, so it is cleared even when a test
  // stops early.
  ~VideoPlayerTest() override { VideoPlayer::HoldPreparationForTesting(false); }
  std::string FileOf(const std::string& name, const std::string& bytes) {
    Engine().data().Write(name, bytes);
    return Engine().data().PathOf(name).string();
  }
};

TEST_F(VideoPlayerTest, PreparedExactlyWhenTheFileExistsAndReads) {
  const std::string root = Engine().data().Root().string();
  struct Case {
    std::string name;
    std::string url;
    bool prepared;
  } cases[] = {
      {"a file address", "file://" + FileOf("a.mp4", "frames"), true},
      {"a plain path", FileOf("b.mp4", "frames"), true},
      {"a missing file", "file://" + root + "/none.mp4", false},
      {"an empty file", FileOf("c.mp4", ""), false},
      {"a folder", root, false},
      {"no address", "", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    VideoPlayer player;
    player.source = VideoPlayer::Source::Url;
    player.SetUrl(c.url);
    EXPECT_FALSE(player.isPrepared());  // not before Prepare
    player.Prepare();
    EXPECT_EQ(player.isPrepared(), c.prepared);
    EXPECT_EQ(player.texture() != nullptr, c.prepared);
    player.Play();
    // Play on an unprepared player does nothing: it neither throws nor starts later by itself.
    EXPECT_EQ(player.isPlaying(), c.prepared);
  }
}

TEST_F(VideoPlayerTest, AFileThatAppearsLaterNeedsAnotherPrepare) {
  VideoPlayer player;
  player.SetUrl(Engine().data().PathOf("late.mp4").string());
  player.Prepare();
  EXPECT_FALSE(player.isPrepared());
  FileOf("late.mp4", "frames");
  // The file is there now, but the player keeps the outcome of its last Prepare.
  EXPECT_FALSE(player.isPrepared());
  player.Prepare();
  EXPECT_TRUE(player.isPrepared());
}

TEST_F(VideoPlayerTest, AHeldPlayerStaysUnpreparedUntilReleased) {
  VideoPlayer player;
  player.SetUrl(FileOf("held.mp4", "frames"));
  VideoPlayer::HoldPreparationForTesting(true);
  player.Prepare();
  EXPECT_FALSE(player.isPrepared());
  VideoPlayer::HoldPreparationForTesting(false);
  // Unlike a missing file, a hold needs no second Prepare: the earlier call takes effect once it
  // is released.
  EXPECT_TRUE(player.isPrepared());
}

TEST_F(VideoPlayerTest, ARawImageShowsTheVideoItPlaysAndOutlivesThePlayer) {
  engine::UiRawImage image("Video");
  EXPECT_EQ(engine::UiTreeText::Line(image), "");
  {
    VideoPlayer player;
    player.SetUrl(FileOf("promo.mp4", "frames"));
    player.Prepare();
    // Set once, before Play. The line still changes with the player, so the image reads the state
    // when asked.
    image.SetTexture(player.texture());
    player.Play();
    EXPECT_EQ(engine::UiTreeText::Line(image), "[video promo.mp4 (playing)]");
    player.Stop();
    EXPECT_EQ(engine::UiTreeText::Line(image), "[video promo.mp4 (prepared)]");
  }
  // The player ended with the block, while the image still has its texture; without a player,
  // neither file name nor state is shown.
  EXPECT_EQ(engine::UiTreeText::Line(image), "[video]");
}

}  // namespace

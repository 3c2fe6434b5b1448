/*
 * Runs a player as a small state machine over a local file. Prepare only marks the request; the
 * file is looked at when isPrepared is next asked, which texture and Play also do. The output
 * texture points back at its player, so the player detaches it before going away or changing
 * address.
 */
#include "platform/engine/VideoPlayer.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

std::atomic<bool> g_hold{false};

bool Readable(const std::string& path) {
  std::error_code error;
  // The error-code overload reports a failed lookup as false instead of throwing.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  char byte;
  in.read(&byte, 1);
  // One byte must really arrive, so an empty file counts as unreadable.
  return in.gcount() == 1;
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// What the player draws: the file it shows and whether it plays.
class VideoPlayer::Output : public Texture {
 public:
  explicit Output(const VideoPlayer& player) : player_(&player) {}
  std::string Label() const override {
    if (!player_) return "video";
    return "video " + FileName(player_->FilePath()) + " (" + ToString(player_->state()) + ")";
  }
  void Detach() { player_ = nullptr; }

 private:
  // Borrowed, not owned: others may hold the texture longer than the player lives, so Detach must
  // clear this first.
  const VideoPlayer* player_;
};

VideoPlayer::VideoPlayer() = default;

// A raw image may still show the texture; it then shows the player as gone.
VideoPlayer::~VideoPlayer() {
  if (output_) output_->Detach();
}

void VideoPlayer::SetUrl(std::string url) {
  if (url == url_) return;
  Stop();
  url_ = std::move(url);
  state_ = State::Idle;
  // Holders of the old texture keep it, labelled plain "video"; the next texture call makes a new
  // one.
  if (output_) output_->Detach();
  output_.reset();
}

std::string VideoPlayer::FilePath() const {
  constexpr std::string_view scheme = "file://";
  if (url_.compare(0, scheme.size(), scheme) == 0) return url_.substr(scheme.size());
  return url_;
}

void VideoPlayer::Prepare() {
  // A failed player passes this test, so calling Prepare again retries the file.
  if (state_ == State::Prepared || state_ == State::Playing) return;
  state_ = State::Preparing;
}

bool VideoPlayer::isPrepared() {
  // The outcome is stored, so the disk is read once per Prepare. While held, the state stays
  // Preparing and a later call can still settle it.
  if (state_ == State::Preparing && !g_hold.load()) state_ = Readable(FilePath()) ? State::Prepared : State::Failed;
  return state_ == State::Prepared || state_ == State::Playing;
}

std::shared_ptr<Texture> VideoPlayer::texture() {
  if (!isPrepared()) return nullptr;
  if (!output_) output_ = std::make_shared<Output>(*this);
  return output_;
}

void VideoPlayer::Play() {
  if (isPrepared()) state_ = State::Playing;
}

void VideoPlayer::Stop() {
  if (state_ == State::Playing) state_ = State::Prepared;
}

void VideoPlayer::HoldPreparationForTesting(bool hold) { g_hold.store(hold); }

const char* ToString(VideoPlayer::State state) {
  switch (state) {
    case VideoPlayer::State::Idle: return "idle";
    case VideoPlayer::State::Preparing: return "preparing";
    case VideoPlayer::State::Prepared: return "prepared";
    case VideoPlayer::State::Failed: return "not playable";
    case VideoPlayer::State::Playing: return "playing";
  }
  return "idle";
}

}  // namespace engine

#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "integration/CrossPromo/CrossPromoList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {

// Fetches, once per app run, the list of the maker's other games from the content server and
// caches each game's video in the cache folder under the data folder, so that the cards play local files and open store
// pages. The game's controller and the runtime's are the same behaviour with their own instance,
// list name and lists (CrossPromoControllerFor). Main thread only.
class CrossPromoControllerCore : public engine::Behaviour {
 public:
  static constexpr int MaxDownloadAttempts = 10;

  // The content server's base address ("http://host:port", no trailing "/"), a setting.
  static std::string ServerAddress();
  static void SetServerAddress(std::string address);
  // The most bytes a list body and a video body may have, settings; a longer body is a failed
  // download and leaves no file. A list of a few dozen games is a few kilobytes and a promotional
  // clip a few megabytes: the defaults are 64 KiB and 32 MiB. Setting 0 brings the default back.
  static constexpr std::size_t DefaultMaxListBytes = 64 * 1024;
  static constexpr std::size_t DefaultMaxVideoBytes = 32 * 1024 * 1024;
  static std::size_t MaxListBytes();
  static void SetMaxListBytes(std::size_t bytes);
  static std::size_t MaxVideoBytes();
  static void SetMaxVideoBytes(std::size_t bytes);
  // The base address followed by "/cross/android/" and by "/cross/video/".
  static std::string SERVER_URL();
  static std::string SERVER_VIDEO_URL();
  // The languages with a list of their own, in this order, and their codes.
  static const std::vector<std::pair<std::string, std::string>>& LanguageCodes();

  // Base name of this game's list file on the server; set in the scene.
  std::string remoteGameFilename;

  bool HasList() const { return hasList_; }
  const std::vector<std::string>& Names() const { return lists_.Names; }
  const std::vector<std::string>& AndroidAppBundleID() const { return lists_.AndroidAppBundleID; }
  const std::vector<std::string>& VideoClipRemoteURL() const { return lists_.VideoClipRemoteURL; }
  const std::vector<std::string>& VideoClipLocalURL() const { return lists_.VideoClipLocalURL; }

  // The next entry to show, rotating; 0 while no list was read.
  int GetShowIndex();

  void Start() override;

 private:
  engine::Routine ReadGameFile(std::optional<std::string> address);
  engine::Routine DownloadVideoClips();
  // Takes a list body; true when the videos should be fetched.
  bool TakeList(const std::string& body);

  std::vector<std::pair<std::string, std::string>> _languageIDs = LanguageCodes();
  std::vector<std::string> _lines;
  CrossPromoList lists_;
  bool hasList_ = false;
  int _showIndex = 0;
  // List requests made after the first in this object's life; never reset.
  int _recursionCount = 0;
  engine::WaitForSeconds _waitForSeconds{0.3f};
};

}  // namespace VelmoStudio::VelmoLibs::CrossPromo

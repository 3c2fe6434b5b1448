#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelmoStudio::VelmoLibs::CrossPromo {

// The content server's list of the maker's other games and where their videos are cached. A list
// file is a count N on its first non-empty line, then N triples of lines: display name, store
// package id, video file name (relative to the server's video folder).
struct CrossPromoList {
  std::vector<std::string> Names;
  std::vector<std::string> AndroidAppBundleID;
  std::vector<std::string> VideoClipRemoteURL;
  // Empty for an entry whose video gets no local file.
  std::vector<std::string> VideoClipLocalURL;

  // How reading a list file went.
  enum class Outcome {
    Read,         // every announced entry
    Short,        // fewer entries than announced; the complete ones are kept
    Empty,        // no line at all
    NotAList      // the first line is no integer
  };
  struct Reading;

  // Splits at every CR and LF and drops empty lines.
  static std::vector<std::string> SplitLines(std::string_view text);
  // The data folder's sub-folder that holds the cached videos and nothing else, so that no name
  // a list gives can reach a file the app or the runtime keeps in the data folder.
  static constexpr const char* CacheFolder = "CrossPromo";

  // Reads the lines; remote addresses are videoBase + the file name, local paths lie in the
  // cache folder under dataFolder.
  static Reading Read(const std::vector<std::string>& lines, const std::string& videoBase,
                      const std::filesystem::path& dataFolder);
  // The cache file of a video: its name's last component (after the last "/" or "\") in the
  // cache folder under the data folder; none for a component that is empty, "." or "..", or
  // holds a control character.
  static std::optional<std::filesystem::path> LocalPathOf(std::string_view videoName,
                                                          const std::filesystem::path& dataFolder);
};

struct CrossPromoList::Reading {
  Outcome outcome = Outcome::Empty;
  CrossPromoList list;
  int announced = 0;
};

}  // namespace VelmoStudio::VelmoLibs::CrossPromo

#pragma once
#include <memory>
#include <string>

namespace sudoku {

// The content server of the cross-promotion cards as the app runs it on this machine: an HTTP
// server in process on 127.0.0.1 that serves the game's and the runtime's lists of other games
// ("/cross/android/<name>.txt") and small stand-in videos ("/cross/video/<file>"); anything else
// gets 404. It answers on a thread of its own while it lives.
class LocalContentServer {
 public:
  // The list names the app's two controllers ask for.
  static constexpr char GameListName[] = "sudoku";
  static constexpr char RuntimeListName[] = "velmo_sdk";

  LocalContentServer();
  ~LocalContentServer();
  LocalContentServer(const LocalContentServer&) = delete;
  LocalContentServer& operator=(const LocalContentServer&) = delete;

  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace sudoku

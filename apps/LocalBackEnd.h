#pragma once
#include <memory>
#include <string>

namespace sudoku {

// The maker's back end as the app runs it on this machine: an HTTP server in process on
// 127.0.0.1, at a port the system chose, that registers devices, keeps one player's profile and
// user tag, and takes level-progress records. Registration needs the game id; the player's
// calls need a bearer token too (401 without). Each request it answers is written to the engine
// log as method, target, status and body (never a header), so a person can follow the back-end
// calls. It answers on threads of its own while it lives.
class LocalBackEnd {
 public:
  LocalBackEnd();
  ~LocalBackEnd();
  LocalBackEnd(const LocalBackEnd&) = delete;
  LocalBackEnd& operator=(const LocalBackEnd&) = delete;

  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace sudoku

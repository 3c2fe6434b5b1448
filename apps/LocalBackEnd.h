#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sudoku {

// The maker's back end as the app runs it on this machine: an HTTP server in process on
// 127.0.0.1, at a port the system chose, that registers devices, keeps one player's profile and
// user tag, takes level-progress records, opens event-log sessions, indexes events, answers the
// QA pairing status (no device is paired) and files data-deletion requests. Registration needs
// the game id; the player's calls need a bearer token too (401 without). Given a records folder,
// it keeps the registered players and the deletion requests there across runs (the folder must
// lie outside the app's data folder, which a deletion wipes). Each request it answers is written
// to the engine log as method, target, status and body (never a header), so a person can follow
// the back-end calls. It answers on threads of its own while it lives.
class LocalBackEnd {
 public:
  static constexpr char RecordsFileName[] = "local-back-end.json";

  explicit LocalBackEnd(std::filesystem::path recordsFolder = {});
  ~LocalBackEnd();
  LocalBackEnd(const LocalBackEnd&) = delete;
  LocalBackEnd& operator=(const LocalBackEnd&) = delete;

  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;
  // Players registered since this object started, and over every run kept in the records.
  int RegistrationsThisRun() const;
  int RegisteredPlayers() const;
  // The event-log sessions opened in this run, oldest first.
  std::vector<std::string> Sessions() const;
  // The index of each event indexed in this run, oldest first; "" for the ad events' own.
  std::vector<std::string> IndexedEvents() const;
  // The ids of the deletion requests filed, oldest first, over every run kept.
  std::vector<std::string> DeletionRequests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace sudoku

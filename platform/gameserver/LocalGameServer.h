#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "platform/gameserver/ApiTypes.h"
#include "platform/gameserver/Session.h"

namespace gameserver {

enum class CallKind {
  AuthenticateCustom,
  AuthenticateDevice,
  LinkCustom,
  UnlinkDevice,
  UpdateAccount,
  GetAccount,
  Rpc,
  WriteRecord,
  ListRecords,
  SocketConnect,
  SocketClose
};
const char* ToString(CallKind kind);

// What the server does with the next call of a kind: its real work, a failure with a status
// (0: the line drops), or no answer at all; after a virtual-time latency. A transient failure is
// one the client's retry configuration retries.
struct ScriptedAnswer {
  enum class Kind { Real, Fail, NoAnswer } kind = Kind::Real;
  int64_t status = 0;
  bool transient = false;
  engine::Duration latency{};

  static ScriptedAnswer Fail(int64_t status, bool transient = false) { return {Kind::Fail, status, transient, {}}; }
  static ScriptedAnswer Silent() { return {Kind::NoAnswer, 0, false, {}}; }
  static ScriptedAnswer After(engine::Duration latency) { return {Kind::Real, 0, false, latency}; }
};

// A call as the server received it, with its arguments (secrets left out).
struct RecordedCall {
  CallKind kind;
  nlohmann::json args;
  engine::Duration at;  // the engine clock's elapsed time when the call arrived
};

// The game server of this machine, in process: accounts by custom id and device id, sessions
// expiring on the engine's UTC clock, remote procedures, leaderboards and socket upgrades. It
// listens at its host and port while it lives; clients made for that address reach it. Tests
// script answers per kind of call and read the recorded calls. Main thread only.
class LocalGameServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 7350;
    std::string serverKey;
    std::chrono::seconds sessionLifetime{std::chrono::hours(2)};
  };
  struct Account {
    std::string userId, username, displayName, avatarUrl, langTag, location, timezone, customId;
    std::set<std::string> deviceIds;
  };
  struct RpcContext {
    std::string userId;
    std::optional<std::string> payload;
  };
  using RpcHandler = std::function<std::string(const RpcContext&)>;
  using Answer = ScriptedAnswer;

  explicit LocalGameServer(Options options);
  ~LocalGameServer();
  LocalGameServer(const LocalGameServer&) = delete;
  LocalGameServer& operator=(const LocalGameServer&) = delete;

  // The server listening at that address, or null.
  static LocalGameServer* At(const std::string& host, int port);

  // ---- Scripting and records (tests) ----
  void Script(CallKind kind, ScriptedAnswer answer, int times = 1);
  // Latency of every real answer of that kind from now on.
  void SetLatency(CallKind kind, engine::Duration latency);
  const std::vector<RecordedCall>& Calls() const { return calls_; }
  std::vector<RecordedCall> Calls(CallKind kind) const;
  size_t Count(CallKind kind) const;
  void ClearCalls() { calls_.clear(); }

  // Remote procedures: a handler, or a canned answer. "delete_account" is built in.
  void RegisterRpc(const std::string& id, RpcHandler handler);
  void SetRpcPayload(const std::string& id, const std::string& payload);
  void CreateLeaderboard(const std::string& id, ApiOverrideOperator op);
  // Every later listing of the board answers this list as it is.
  void SetListing(const std::string& leaderboardId, ApiLeaderboardRecordList list);

  std::string AddDeviceAccount(const std::string& deviceId, const std::string& displayName);
  const Account* FindUser(const std::string& userId) const;
  const Account* FindByCustomId(const std::string& customId) const;
  const Account* FindByDeviceId(const std::string& deviceId) const;
  size_t AccountCount() const { return accounts_.size(); }
  std::optional<int64_t> Score(const std::string& leaderboardId, const std::string& userId) const;
  std::vector<std::string> Tokens() const;
  const Options& Settings() const { return options_; }

  // ---- What the client reaches ----
  // Records the call and takes the scripted answer for it.
  ScriptedAnswer Receive(CallKind kind, nlohmann::json args);
  SessionPtr Authenticate(CallKind kind, const std::string& serverKey, const std::string& id,
                          const std::optional<std::string>& username, bool create, const SessionVars& vars);
  void LinkCustom(const Session& session, const std::string& id);
  void UnlinkDevice(const Session& session, const std::string& id);
  void UpdateAccount(const Session& session, const std::optional<std::string>& username,
                     const std::optional<std::string>& displayName, const std::optional<std::string>& avatarUrl,
                     const std::optional<std::string>& langTag, const std::optional<std::string>& location,
                     const std::optional<std::string>& timezone);
  ApiAccount GetAccount(const Session& session);
  ApiRpc Rpc(const Session& session, const std::string& id, const std::optional<std::string>& payload);
  ApiLeaderboardRecord WriteRecord(const Session& session, const std::string& leaderboardId, int64_t score,
                                   int64_t subscore, const std::string& metadata, ApiOverrideOperator op);
  ApiLeaderboardRecordList ListRecords(const Session& session, const std::string& leaderboardId,
                                       const std::vector<std::string>& ownerIds, int limit);
  // The socket upgrade: the account behind the token, or a refusal status.
  void CheckSocket(const Session& session);

 private:
  struct Board {
    ApiOverrideOperator op;
    struct Entry {
      int64_t score, subscore;
      std::string metadata, username;
      uint64_t order;
    };
    std::map<std::string, Entry> entries;
  };
  Account& Caller(const Session& session);
  SessionPtr Issue(Account& account, bool created, const SessionVars& vars);
  Account& NewAccount();
  std::vector<ApiLeaderboardRecord> Ranked(const std::string& leaderboardId, const Board& board) const;
  void DeleteAccount(std::string userId);

  Options options_;
  std::map<std::string, Account> accounts_;  // by user id
  std::map<std::string, std::string> tokens_;  // token text to user id
  std::map<std::string, RpcHandler> rpcs_;
  std::map<std::string, Board> boards_;
  std::map<std::string, ApiLeaderboardRecordList> listings_;
  std::map<CallKind, std::deque<ScriptedAnswer>> script_;
  std::map<CallKind, engine::Duration> latency_;
  std::vector<RecordedCall> calls_;
  uint64_t writes_ = 0;
};

}  // namespace gameserver

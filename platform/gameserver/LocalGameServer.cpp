/*
 * Keeps accounts, session tokens and leaderboards in memory and answers requests on them through
 * plain method calls. A server enters itself in a process-wide table under its address, where
 * clients find it. Receive only records a request and picks its scripted answer; the caller then
 * waits and invokes the method that does the work. Authenticate issues tokens, and the methods
 * that take a session resolve it through Caller before doing anything else. Refusals leave as
 * ApiResponseException.
 */
#include "platform/gameserver/LocalGameServer.h"

#include <algorithm>
#include <random>

#include "platform/engine/Engine.h"
#include "platform/gameserver/ApiResponseException.h"

namespace gameserver {
namespace {

// The table holds plain pointers and owns nothing, so a server must remove itself on destruction.
// It is a function-local static, built on first use, and so is ready even for a server constructed
// during static initialization.
std::map<std::pair<std::string, int>, LocalGameServer*>& Listening() {
  static std::map<std::pair<std::string, int>, LocalGameServer*> servers;
  return servers;
}

// Seeded once per process, so ids, names and tokens differ from run to run and tests can't rely on
// fixed values.
std::mt19937_64& Random() {
  static std::mt19937_64 random{std::random_device{}()};
  return random;
}

std::string RandomHex(size_t digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < digits; ++i) out += kHex[Random()() % 16];
  return out;
}

// Shapes 32 random digits as a version 4 UUID in groups of 8-4-4-4-12. Digits 12 and 16 are
// skipped and replaced by the fixed version digit 4 and variant digit a.
std::string NewUserId() {
  auto hex = RandomHex(32);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-4" + hex.substr(13, 3) + "-a" + hex.substr(17, 3) + "-" +
         hex.substr(20, 12);
}

std::string NewUsername() {
  std::string name;
  for (int i = 0; i < 10; ++i) name += char('A' + Random()() % 26);
  return name;
}

// Marked noreturn so the code after a failed check, such as a dereference of an iterator, is known
// to be reached only when the check passed.
[[noreturn]] void Refuse(int64_t status, const std::string& message) { throw ApiResponseException(status, message); }

}  // namespace

const char* ToString(CallKind kind) {
  switch (kind) {
    case CallKind::AuthenticateCustom: return "AuthenticateCustom";
    case CallKind::AuthenticateDevice: return "AuthenticateDevice";
    case CallKind::LinkCustom: return "LinkCustom";
    case CallKind::UnlinkDevice: return "UnlinkDevice";
    case CallKind::UpdateAccount: return "UpdateAccount";
    case CallKind::GetAccount: return "GetAccount";
    case CallKind::Rpc: return "Rpc";
    case CallKind::WriteRecord: return "WriteRecord";
    case CallKind::ListRecords: return "ListRecords";
    case CallKind::SocketConnect: return "SocketConnect";
    case CallKind::SocketClose: return "SocketClose";
  }
  return "?";
}

LocalGameServer::LocalGameServer(Options options) : options_(std::move(options)) {
  auto& listening = Listening();
  auto address = std::make_pair(options_.host, options_.port);
  // Throws before the table is touched. The destructor doesn't run for an object whose constructor
  // threw, so the first server's entry stays in place.
  if (listening.count(address)) throw std::logic_error("a game server already listens at that address");
  listening[address] = this;
  // A new server starts with this one board, which adds up the scores written to it.
  boards_["global"] = Board{ApiOverrideOperator::Increment, {}};
}

LocalGameServer::~LocalGameServer() { Listening().erase({options_.host, options_.port}); }

LocalGameServer* LocalGameServer::At(const std::string& host, int port) {
  auto& listening = Listening();
  auto it = listening.find({host, port});
  return it == listening.end() ? nullptr : it->second;
}

// Answers queue behind those already scripted for the kind. Scripting a failure with times 2 makes
// the next two calls fail and the third do its real work.
void LocalGameServer::Script(CallKind kind, ScriptedAnswer answer, int times) {
  for (int i = 0; i < times; ++i) script_[kind].push_back(answer);
}

void LocalGameServer::SetLatency(CallKind kind, engine::Duration latency) { latency_[kind] = latency; }

// Returns copies, which stay valid when more calls arrive or the record is cleared.
std::vector<RecordedCall> LocalGameServer::Calls(CallKind kind) const {
  std::vector<RecordedCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [kind](auto& c) { return c.kind == kind; });
  return out;
}

size_t LocalGameServer::Count(CallKind kind) const {
  return std::count_if(calls_.begin(), calls_.end(), [kind](auto& c) { return c.kind == kind; });
}

// Replaces an earlier handler of the same id. Registering "delete_account" also takes the place of
// the built-in procedure.
void LocalGameServer::RegisterRpc(const std::string& id, RpcHandler handler) { rpcs_[id] = std::move(handler); }

void LocalGameServer::SetRpcPayload(const std::string& id, const std::string& payload) {
  rpcs_[id] = [payload](const RpcContext&) { return payload; };
}

// Creating a board under an existing id replaces it, dropping its entries.
void LocalGameServer::CreateLeaderboard(const std::string& id, ApiOverrideOperator op) { boards_[id] = Board{op, {}}; }

void LocalGameServer::SetListing(const std::string& leaderboardId, ApiLeaderboardRecordList list) {
  listings_[leaderboardId] = std::move(list);
}

// Sets up an account as if the device had signed in before, without issuing a token. A later
// device authentication with this id finds it even with create false.
std::string LocalGameServer::AddDeviceAccount(const std::string& deviceId, const std::string& displayName) {
  auto& account = NewAccount();
  account.deviceIds.insert(deviceId);
  account.displayName = displayName;
  return account.userId;
}

// The pointer refers into the map. Adding other accounts doesn't move it, but deleting this
// account invalidates it.
const LocalGameServer::Account* LocalGameServer::FindUser(const std::string& userId) const {
  auto it = accounts_.find(userId);
  return it == accounts_.end() ? nullptr : &it->second;
}

const LocalGameServer::Account* LocalGameServer::FindByCustomId(const std::string& customId) const {
  // An account without a custom id stores an empty string, so without the empty check a search for
  // "" would return the first such account.
  for (auto& [id, account] : accounts_)
    if (!customId.empty() && account.customId == customId) return &account;
  return nullptr;
}

const LocalGameServer::Account* LocalGameServer::FindByDeviceId(const std::string& deviceId) const {
  for (auto& [id, account] : accounts_)
    if (account.deviceIds.count(deviceId)) return &account;
  return nullptr;
}

// An unknown board and a user without an entry both give nullopt, which keeps them apart from a
// real score of 0.
std::optional<int64_t> LocalGameServer::Score(const std::string& leaderboardId, const std::string& userId) const {
  auto board = boards_.find(leaderboardId);
  if (board == boards_.end()) return std::nullopt;
  auto entry = board->second.entries.find(userId);
  if (entry == board->second.entries.end()) return std::nullopt;
  return entry->second.score;
}

std::vector<std::string> LocalGameServer::Tokens() const {
  std::vector<std::string> out;
  for (auto& [token, user] : tokens_) out.push_back(token);
  return out;
}

ScriptedAnswer LocalGameServer::Receive(CallKind kind, nlohmann::json args) {
  // Recorded before the script is consulted, so calls that fail or get no answer are counted too.
  calls_.push_back({kind, std::move(args), engine::Engine::Current().clock().Elapsed()});
  ScriptedAnswer answer;
  auto& queue = script_[kind];
  // One scripted answer is used up per call. With none left, the default-built answer stands: real
  // work and no latency.
  if (!queue.empty()) {
    answer = queue.front();
    queue.pop_front();
  }
  // The kind's latency fills in only for a real answer that brings none of its own. An answer made
  // with After(2 s) keeps its 2 s, and scripted failures and silences are not delayed by it.
  if (answer.kind == ScriptedAnswer::Kind::Real && answer.latency == engine::Duration::zero()) {
    auto it = latency_.find(kind);
    if (it != latency_.end()) answer.latency = it->second;
  }
  return answer;
}

LocalGameServer::Account& LocalGameServer::NewAccount() {
  auto id = NewUserId();
  // References into a std::map survive later insertions, so callers can go on filling in the
  // account.
  auto& account = accounts_[id];
  account.userId = id;
  account.username = NewUsername();
  return account;
}

SessionPtr LocalGameServer::Issue(Account& account, bool created, const SessionVars& vars) {
  auto now = UnixNow();
  // The expiry is the issue time plus the lifetime in seconds: the default of two hours adds 7200.
  // The random digits give two sign-ins of one user in the same second different input.
  auto token = Session::MakeToken(account.userId, account.username, now, now + options_.sessionLifetime.count(), vars,
                                  RandomHex(16));
  // Caller accepts only tokens stored here. Earlier tokens of the user stay in the map, so several
  // sessions can be open at once.
  tokens_[token] = account.userId;
  return std::make_shared<Session>(token, "", created);
}

SessionPtr LocalGameServer::Authenticate(CallKind kind, const std::string& serverKey, const std::string& id,
                                         const std::optional<std::string>& username, bool create,
                                         const SessionVars& vars) {
  // Checks run from the outside in: key, then id, then account. A refusal leaves the server
  // unchanged, since an account is made only after all of them.
  if (serverKey != options_.serverKey) Refuse(401, "Server key invalid");
  if (id.empty()) Refuse(400, "An ID must be supplied.");
  auto* found = kind == CallKind::AuthenticateCustom ? FindByCustomId(id) : FindByDeviceId(id);
  // The finders return const pointers, so the account is fetched again by id for Issue. An
  // existing account keeps its username whatever the request carries.
  if (found) return Issue(accounts_.at(found->userId), false, vars);
  if (!create) Refuse(404, "User account not found.");
  auto& account = NewAccount();
  // Without a usable name the random one from NewAccount stays.
  if (username && !username->empty()) account.username = *username;
  if (kind == CallKind::AuthenticateCustom)
    account.customId = id;
  else
    account.deviceIds.insert(id);
  return Issue(account, true, vars);
}

// Maps a session to its account. An unknown token, an expired session and a missing account all
// give the same 401, and expiry is tested at each call against the current time.
LocalGameServer::Account& LocalGameServer::Caller(const Session& session) {
  auto token = tokens_.find(session.AuthToken());
  if (token == tokens_.end() || session.HasExpired(UnixNow())) Refuse(401, "Auth token invalid");
  auto account = accounts_.find(token->second);
  if (account == accounts_.end()) Refuse(401, "Auth token invalid");
  return account->second;
}

void LocalGameServer::LinkCustom(const Session& session, const std::string& id) {
  auto& account = Caller(session);
  // Linking an id the account already has is allowed, because the owner found is the caller. An
  // account has a single custom id, so a new one replaces the old.
  if (auto* owner = FindByCustomId(id); owner && owner->userId != account.userId)
    Refuse(409, "Custom ID is already in use.");
  account.customId = id;
}

void LocalGameServer::UnlinkDevice(const Session& session, const std::string& id) {
  auto& account = Caller(session);
  // The set's erase returns how many ids it removed; 0 means the device was not linked to this
  // account.
  if (!account.deviceIds.erase(id)) Refuse(404, "Device ID not linked to this account.");
}

void LocalGameServer::UpdateAccount(const Session& session, const std::optional<std::string>& username,
                                    const std::optional<std::string>& displayName,
                                    const std::optional<std::string>& avatarUrl,
                                    const std::optional<std::string>& langTag,
                                    const std::optional<std::string>& location,
                                    const std::optional<std::string>& timezone) {
  auto& account = Caller(session);
  // An absent value keeps the field, while an empty string overwrites it.
  if (username) account.username = *username;
  if (displayName) account.displayName = *displayName;
  if (avatarUrl) account.avatarUrl = *avatarUrl;
  if (langTag) account.langTag = *langTag;
  if (location) account.location = *location;
  if (timezone) account.timezone = *timezone;
}

ApiAccount LocalGameServer::GetAccount(const Session& session) {
  auto& account = Caller(session);
  ApiAccount out;
  out.User = {account.userId, account.username, account.displayName, account.avatarUrl,
              account.langTag, account.location, account.timezone, ""};
  out.CustomId = account.customId;
  // The ids come out in sorted order, as the set keeps them, not in the order they were linked.
  out.DeviceIds.assign(account.deviceIds.begin(), account.deviceIds.end());
  return out;
}

// Takes the id by value because Rpc passes the userId of the very account erased on the next line;
// a reference would dangle in the two steps after it.
void LocalGameServer::DeleteAccount(std::string userId) {
  accounts_.erase(userId);
  // Drops all the user's tokens, so other open sessions of that user are refused from then on.
  std::erase_if(tokens_, [&](auto& t) { return t.second == userId; });
  for (auto& [id, board] : boards_) board.entries.erase(userId);
}

ApiRpc LocalGameServer::Rpc(const Session& session, const std::string& id, const std::optional<std::string>& payload) {
  auto& account = Caller(session);
  if (id == "delete_account" && !rpcs_.count(id)) {
    // The account reference is dead after this call, so the reply must not read from it.
    DeleteAccount(account.userId);
    return {id, ""};
  }
  auto it = rpcs_.find(id);
  if (it == rpcs_.end()) Refuse(404, "RPC function not found");
  // The handler runs synchronously and gets copies of the user id and payload. An exception it
  // throws passes on to the client's call.
  return {id, it->second(RpcContext{account.userId, payload})};
}

ApiLeaderboardRecord LocalGameServer::WriteRecord(const Session& session, const std::string& leaderboardId,
                                                  int64_t score, int64_t subscore, const std::string& metadata,
                                                  ApiOverrideOperator op) {
  auto& account = Caller(session);
  auto board = boards_.find(leaderboardId);
  if (board == boards_.end()) Refuse(404, "Leaderboard not found.");
  // Parsing with exceptions off yields a discarded value for bad text, which is not an object. So
  // both "abc" and "[1]" are refused, and this happens before an entry is created.
  if (!metadata.empty() && !nlohmann::json::parse(metadata, nullptr, false).is_object())
    Refuse(400, "Metadata value must be JSON, if provided.");
  // A caller that names no operator gets the board's own.
  if (op == ApiOverrideOperator::NoOverride) op = board->second.op;
  // An existing entry is left as it is; a new one starts from zero, with fresh set to true.
  auto [entry, fresh] = board->second.entries.try_emplace(account.userId, Board::Entry{0, 0, "", "", 0});
  auto& e = entry->second;
  switch (op) {
    // Writing 5 and then 3 gives 8. The mirrored case below takes a new entry to -5 on a first
    // write of 5.
    case ApiOverrideOperator::Increment: e.score += score; e.subscore += subscore; break;
    case ApiOverrideOperator::Decrement: e.score -= score; e.subscore -= subscore; break;
    case ApiOverrideOperator::Best:
      // Without fresh, a first score of -5 would lose to the initial 0. An equal score changes
      // nothing, even with a higher subscore.
      if (fresh || score > e.score) e.score = score, e.subscore = subscore;
      break;
    default: e.score = score; e.subscore = subscore; break;
  }
  // Metadata, username and order are renewed on each write, including one that didn't beat the
  // best score.
  e.metadata = metadata;
  e.username = account.username;
  e.order = ++writes_;
  // Ranks are not stored, so the whole board is ranked after the write to find the caller's new
  // place.
  for (auto& record : Ranked(leaderboardId, board->second))
    if (record.OwnerId == account.userId) return record;
  return {};
}

std::vector<ApiLeaderboardRecord> LocalGameServer::Ranked(const std::string& leaderboardId, const Board& board) const {
  std::vector<std::pair<std::string, const Board::Entry*>> rows;
  for (auto& [owner, entry] : board.entries) rows.emplace_back(owner, &entry);
  // Higher score first, then higher subscore, then the earlier last write. Scores 50 (write 3), 50
  // (write 1) and 70 rank as 70, 50 (write 1), 50 (write 3). Write numbers are unique within a
  // server, so the order is fully determined.
  std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) {
    if (a.second->score != b.second->score) return a.second->score > b.second->score;
    if (a.second->subscore != b.second->subscore) return a.second->subscore > b.second->subscore;
    return a.second->order < b.second->order;
  });
  std::vector<ApiLeaderboardRecord> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto& e = *rows[i].second;
    out.push_back({leaderboardId, rows[i].first, e.username, std::to_string(e.score), std::to_string(e.subscore),
                   e.metadata, std::to_string(i + 1)});
  }
  return out;
}

ApiLeaderboardRecordList LocalGameServer::ListRecords(const Session& session, const std::string& leaderboardId,
                                                      const std::vector<std::string>& ownerIds, int limit) {
  // Called only for its refusal; the account itself isn't needed.
  Caller(session);
  if (limit < 1 || limit > 100) Refuse(400, "Invalid limit - limit must be between 1 and 100.");
  // A canned list is returned whole, whatever the owners and limit, and its board need not exist.
  // The session and limit checks above still apply.
  if (auto canned = listings_.find(leaderboardId); canned != listings_.end()) return canned->second;
  auto board = boards_.find(leaderboardId);
  if (board == boards_.end()) Refuse(404, "Leaderboard not found.");
  auto ranked = Ranked(leaderboardId, board->second);
  ApiLeaderboardRecordList list;
  // Owners are picked before the list is cut, so an owner ranked 250 still appears with a limit of
  // 100. They come in rank order, not in the order asked for.
  for (auto& record : ranked) {
    if (std::find(ownerIds.begin(), ownerIds.end(), record.OwnerId) != ownerIds.end())
      list.OwnerRecords.push_back(record);
  }
  if (ranked.size() > size_t(limit)) ranked.resize(limit);
  list.Records = std::move(ranked);
  return list;
}

// Returning without an exception means the session is accepted; otherwise the 401 from Caller
// passes through.
void LocalGameServer::CheckSocket(const Session& session) { Caller(session); }

}  // namespace gameserver

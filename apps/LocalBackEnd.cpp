/*
 * Answers the app's back-end calls from an in-process HTTP server whose state sits in one Impl.
 * The constructor loads the kept records, registers the routes, binds a port and only then starts
 * the listener thread, so handlers meet loaded records. A request passes CheckPlayer, then its
 * handler, then Log. Handlers take the mutex around shared state, and the public accessors read
 * the same lists under that lock. Players and deletion requests are saved on each change, while
 * the profile, user tag, sessions and events last only as long as the object.
 */
#include "apps/LocalBackEnd.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <thread>

#include "api/client/ClientUtils.h"
#include "api/client/model/Uuid.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/EngineLog.h"
#include "platform/http/ListenerStart.h"

namespace sudoku {

namespace {
using nlohmann::json;

// Swaps the two characters of standard Base64 that URLs reserve and drops the padding, as the
// parts of a JWT need: "local" encodes to "bG9jYWw=" and comes out as "bG9jYWw".
std::string Base64Url(const std::string& text) {
  std::string out = Velmo::Client::ClientUtils::Base64Encode(text);
  std::replace(out.begin(), out.end(), '+', '-');
  std::replace(out.begin(), out.end(), '/', '_');
  // For an empty string find_last_not_of gives npos, and adding 1 wraps it to 0, so the erase
  // starts at the front and the result stays empty.
  out.erase(out.find_last_not_of('=') + 1);
  return out;
}

std::string NewUuid() {
  std::random_device device;
  std::array<std::uint8_t, 16> bytes{};
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // The top two bits must be 10 for the standard UUID variant: a random 0xFF is masked to 0x3F and
  // becomes 0xBF.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Velmo::Client::Uuid(bytes).ToString();
}

// An unsigned token the app only reads the expiry of; valid until 2100, so a stored one keeps
// working across runs.
std::string AccessToken(const std::string& userId) {
  // A JWT reader splits on the dots, so the third part is present although it is a fixed word and
  // signs nothing.
  return Base64Url(R"({"alg":"none","typ":"JWT"})") + "." +
         Base64Url(json{{"sub", userId}, {"exp", 4102444800}}.dump()) + "." + Base64Url("local");
}

void Answer(httplib::Response& response, int status, const std::string& body, const char* type) {
  response.status = status;
  response.set_content(body, type);
}

void Refuse(httplib::Response& response, int status, const char* message) {
  Answer(response, status, json{{"message", message}}.dump(), "application/json");
}
}  // namespace

// Holds the server and everything its handlers touch, which keeps httplib and the JSON library out
// of the header.
struct LocalBackEnd::Impl {
  httplib::Server server;
  std::thread thread;
  // Guards the mutable state below it. recordsFile needs no lock because it is set before the
  // listener thread starts and only read afterwards.
  mutable std::mutex mutex;
  std::filesystem::path recordsFile;  // empty: nothing kept
  json players = json::array();       // {"id", "deviceId"}
  json deletionRequests = json::array();  // {"id"}
  // LoadRecords fills players but leaves this at 0: with three kept players and one new
  // registration, this reads 1 while players holds 4.
  int registrationsThisRun = 0;
  std::vector<std::string> sessions;        // event-log session ids of this run
  std::vector<std::string> indexedEvents;   // each event's index, "" for the ad events' own
  // Served until a PUT replaces it. It is shared by every token and not written to the records, so
  // a new object starts from these defaults again.
  json profile = {{"displayName", "Player"}, {"avatarIconUrl", ""},   {"gender", "UNKNOWN"},  {"age", 0},
                  {"region", "WORLD_WIDE"},  {"platform", "ANDROID"}, {"avatarIconIndex", 0}, {"backgroundIndex", 0},
                  {"frameIndex", 0},         {"data", json::object()}};
  json userTag = {{"id", NewUuid()}, {"tag", "new_player"}, {"company", "velmo"}};

  static bool HasGameId(const httplib::Request& request) { return !request.get_header_value("X-GAME-ID").empty(); }
  static bool IsPlayer(const httplib::Request& request) {
    // "Bearer " is seven characters long, so a size above 7 means at least one character of token
    // follows it.
    const std::string authorization = request.get_header_value("Authorization");
    return HasGameId(request) && authorization.rfind("Bearer ", 0) == 0 && authorization.size() > 7;
  }

  // The kept records of earlier runs; a file that is not ours in shape is set aside, not trusted.
  void LoadRecords() {
    if (recordsFile.empty()) return;
    auto text = engine::ReadFile(recordsFile);
    if (!text) return;
    // With exceptions turned off, malformed text gives a discarded value, which then fails the
    // is_object check below.
    const json kept = json::parse(*text, nullptr, false);
    auto listOfIds = [](const json& list) {
      return list.is_array() && std::all_of(list.begin(), list.end(), [](const json& item) {
               return item.is_object() && item.contains("id") && item["id"].is_string();
             });
    };
    // A missing list defaults to null, which is not an array, so both lists must be present. Both
    // are checked before either is assigned, so records are never half loaded, and
    // DeletionRequests() can read each id as a string.
    if (!kept.is_object() || !listOfIds(kept.value("players", json())) ||
        !listOfIds(kept.value("deletionRequests", json()))) {
      engine::EngineLog::Warning("LocalBackEnd: records in " + recordsFile.string() + " are unreadable, starting empty");
      return;
    }
    players = kept["players"];
    deletionRequests = kept["deletionRequests"];
  }

  // Under the mutex.
  void SaveRecords() {
    // The callers already hold the mutex, which is not recursive, so taking it here would
    // deadlock.
    if (recordsFile.empty()) return;
    // A failed write is logged and swallowed: the change is already in memory, and the request
    // that caused it still succeeds.
    try {
      std::filesystem::create_directories(recordsFile.parent_path());
      engine::WriteFileAtomic(recordsFile, json{{"players", players}, {"deletionRequests", deletionRequests}}.dump(2),
                              0600);
    } catch (const std::exception& error) {
      engine::EngineLog::Warning(std::string("LocalBackEnd: records not kept: ") + error.what());
    }
  }

  // Creates a new player on each accepted call, without looking for an earlier one with the same
  // device id. A missing or non-string deviceId is kept as an empty string rather than refused.
  void Register(const httplib::Request& request, httplib::Response& response) {
    const json body = json::parse(request.body, nullptr, false);
    if (!HasGameId(request) || !body.is_object()) return Refuse(response, 400, "bad request");
    const json device = body.value("deviceId", json());
    const std::string deviceId = device.is_string() ? device.get<std::string>() : "";
    const std::string userId = NewUuid();
    const std::string token = AccessToken(userId);
    {
      // Saving inside the lock stops two registrations from writing the file at once, or an older
      // list from landing over a newer one.
      std::lock_guard lock(mutex);
      players.push_back({{"id", userId}, {"deviceId", deviceId}});
      ++registrationsThisRun;
      SaveRecords();
    }
    json answer = {
        {"result", "CREATED"},
        {"user",
         {{"id", userId}, {"username", "player-" + userId.substr(0, 8)}, {"deviceId", deviceId}}},
        {"token", {{"access_token", token}, {"refresh_token", token}}}};
    // The key is tested first because operator[] on a const JSON object requires it to exist.
    if (body.contains("vendorAdId")) answer["user"]["vendorAdId"] = body["vendorAdId"];
    Answer(response, 200, answer.dump(), "application/json");
  }

  void Profile(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    if (request.method == "PUT") {
      json body = json::parse(request.body, nullptr, false);
      // Returning before the assignment leaves the stored profile untouched. An accepted body
      // replaces the profile whole, so fields it omits are gone from later reads.
      if (!body.is_object()) return Refuse(response, 400, "bad request");
      profile = std::move(body);
    }
    Answer(response, 200, profile.dump(), "application/json");
  }

  void UserTag(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    if (request.method == "POST") {
      if (!request.has_param("tag")) return Refuse(response, 400, "tag is required");
      // Without a company the player keeps the one they had.
      userTag["tag"] = request.get_param_value("tag");
      // An absent parameter reads as an empty string, so leaving company out and sending it empty
      // have the same effect.
      if (!request.get_param_value("company").empty()) userTag["company"] = request.get_param_value("company");
      return Answer(response, 200, "saved", "text/plain");
    }
    Answer(response, 200, userTag.dump(), "application/json");
  }

  void CreateDeletionRequest(const httplib::Request&, httplib::Response& response) {
    const std::string id = NewUuid();
    {
      std::lock_guard lock(mutex);
      deletionRequests.push_back({{"id", id}});
      SaveRecords();
    }
    Answer(response, 200, json{{"id", id}}.dump(), "application/json");
  }

  void Progress(const httplib::Request& request, httplib::Response& response) {
    // The body only has to be well-formed JSON of any type; nothing from it is stored.
    if (json::accept(request.body))
      Answer(response, 200, "ok", "text/plain");
    else
      Refuse(response, 400, "bad request");
  }

  // An event-log session for the device: its id as the raw body.
  void OpenSession(const httplib::Request& request, httplib::Response& response) {
    const json body = json::parse(request.body, nullptr, false);
    // Only the presence of deviceId matters here; its value is neither checked nor kept with the
    // session.
    if (!body.is_object() || !body.contains("deviceId")) return Refuse(response, 400, "bad request");
    const std::string id = NewUuid();
    {
      std::lock_guard lock(mutex);
      sessions.push_back(id);
    }
    Answer(response, 200, id, "text/plain");
  }

  // One event of an index; the ad events have an index of their own.
  void IndexEvent(const httplib::Request& request, httplib::Response& response) {
    if (!json::parse(request.body, nullptr, false).is_object()) return Refuse(response, 400, "bad request");
    // The plain route has no capture group, so there is no second match and the index stays empty.
    // A post to /v1/eventlog/index/levels gives "levels".
    const std::string index = request.matches.size() > 1 ? request.matches[1].str() : "";
    {
      std::lock_guard lock(mutex);
      indexedEvents.push_back(index);
    }
    Answer(response, 200, json{{"result", "created"}}.dump(), "application/json");
  }

  // No QA account pairs devices on this machine.
  static void PairingStatus(const httplib::Request& request, httplib::Response& response) {
    if (!request.has_param("deviceId")) return Refuse(response, 400, "deviceId is required");
    Answer(response, 200,
           json{{"paired", false}, {"ownerName", ""}, {"deviceAlias", ""}, {"loggingEnabled", false}}.dump(),
           "application/json");
  }

  // The player's calls are refused without a token before any route sees them.
  static httplib::Server::HandlerResponse CheckPlayer(const httplib::Request& request, httplib::Response& response) {
    const std::string& path = request.path;
    // Registration passes because a device has no token yet; Register checks the game id itself
    // and answers 400. The prefix also covers /v1/users/without-ad-ids but not /v1/user-tags,
    // which has a '-' where the prefix has its 's'. Unhandled lets normal routing continue.
    if (path.rfind("/v1/users", 0) == 0 || IsPlayer(request)) return httplib::Server::HandlerResponse::Unhandled;
    Refuse(response, 401, "unauthorized");
    return httplib::Server::HandlerResponse::Handled;
  }

  // Written before the answer goes out, so the line comes before anything the caller does next.
  static void Log(const httplib::Request& request, httplib::Response& response) {
    // The target includes the query string, so a profile read gives "LocalBackEnd: GET
    // /v1/profiles -> 200". The body appended below is the request's, not the answer's.
    std::string line =
        "LocalBackEnd: " + request.method + " " + request.target + " -> " + std::to_string(response.status);
    if (!request.body.empty()) line += " " + request.body;
    engine::EngineLog::Info(line);
  }
};

LocalBackEnd::LocalBackEnd(std::filesystem::path recordsFolder) : impl_(std::make_unique<Impl>()) {
  // Without a folder recordsFile stays empty, which turns both LoadRecords and SaveRecords into
  // no-ops.
  if (!recordsFolder.empty()) impl_->recordsFile = recordsFolder / RecordsFileName;
  impl_->LoadRecords();
  auto& server = impl_->server;
  // Wraps an Impl member function as an httplib handler. The lambdas reach impl_ through this on
  // each request, so the object must keep its address; the deleted copy operations also rule out
  // moves.
  auto route = [this](void (Impl::*handler)(const httplib::Request&, httplib::Response&)) {
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
      (impl_.get()->*handler)(request, response);
    };
  };
  server.set_pre_routing_handler(&Impl::CheckPlayer);
  server.Post("/v1/users", route(&Impl::Register));
  server.Post("/v1/users/without-ad-ids", route(&Impl::Register));
  server.Get("/v1/profiles", route(&Impl::Profile));
  server.Put("/v1/profiles", route(&Impl::Profile));
  server.Get("/v1/user-tags", route(&Impl::UserTag));
  server.Post("/v1/user-tags", route(&Impl::UserTag));
  server.Post("/v1/deletion-requests", route(&Impl::CreateDeletionRequest));
  server.Post("/v2/progress", route(&Impl::Progress));
  server.Post("/v2/progress/without-ad-ids", route(&Impl::Progress));
  server.Post("/v1/eventlog/session", route(&Impl::OpenSession));
  server.Post("/v1/eventlog/session/without-ad-ids", route(&Impl::OpenSession));
  server.Post("/v1/eventlog/index", route(&Impl::IndexEvent));
  server.Post(R"(/v1/eventlog/index/([^/]+))", route(&Impl::IndexEvent));
  server.Get("/v1/qa/pairing", [](const httplib::Request& request, httplib::Response& response) {
    Impl::PairingStatus(request, response);
  });
  server.set_post_routing_handler(&Impl::Log);
  // Each answer closes its connection: a kept one would hold the server's stop for seconds.
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  // Binding is separate from listening so that the chosen port is known, and a failure can be
  // thrown, before any thread exists.
  port_ = server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the local back end could not bind to 127.0.0.1");
  impl_->thread = http::ListenerStart{[&server] { return server.listen_after_bind(); },
                                      [&server] { return server.is_running(); }, [&server] { server.stop(); },
                                      std::chrono::seconds(5), "the local back end"}
                      .Start();
}

LocalBackEnd::~LocalBackEnd() {
  // The stop makes the listen call return, which lets the join finish. Handlers use Impl, so the
  // thread must end before impl_ is destroyed, and destroying a joinable std::thread would
  // terminate the process.
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string LocalBackEnd::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

int LocalBackEnd::RegistrationsThisRun() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->registrationsThisRun;
}

// Counts the players loaded from the records as well as those added since.
int LocalBackEnd::RegisteredPlayers() const {
  std::lock_guard lock(impl_->mutex);
  return static_cast<int>(impl_->players.size());
}

std::vector<std::string> LocalBackEnd::Sessions() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->sessions;
}

std::vector<std::string> LocalBackEnd::IndexedEvents() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->indexedEvents;
}

std::vector<std::string> LocalBackEnd::DeletionRequests() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> ids;
  for (const auto& request : impl_->deletionRequests) ids.push_back(request["id"].get<std::string>());
  return ids;
}

}  // namespace sudoku

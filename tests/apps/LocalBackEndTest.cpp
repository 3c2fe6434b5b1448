/*
 * Drives the local back end over HTTP, both through the whole app's start-up and with single
 * requests sent straight to it. The fixture owns one back end and one HTTP handler, and its send
 * helpers turn the handler's callback into a status and a body that a test can compare. What the
 * back end did is then read from its answers, from its own lists of sessions, events and records,
 * and from the lines it leaves in the fixture's log.
 */
#include <future>
#include <regex>
#include <nlohmann/json.hpp>

#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/VelmoApi.h"
#include "api/settings/ServiceAddresses.h"
#include "apps/AppBootstrap.h"
#include "apps/LocalBackEnd.h"
#include "apps/LocalOnlineServer.h"
#include "apps/LocalStandIns.h"
#include "platform/engine/AtomicFile.h"
#include "platform/http/HttpClientHandler.h"
#include "tests/support/EngineFixture.h"

using testing_support::EngineFixture;

namespace {

class LocalBackEndTest : public EngineFixture {
 protected:
  // Starting the app and choosing a back end change state shared by the whole process. It is put
  // back in the destructor so that this also happens when a failed assertion ends a test early.
  ~LocalBackEndTest() override {
    sudoku::ReleaseMainScene();
    Velmo::VelmoApi::ResetForTesting();
    Velmo::Core::Config::VelmoConfig::ResetForTesting();
    Velmo::Api::ServiceAddresses::Set(Velmo::Api::ServiceAddresses::Defaults());
  }

  // The index of the first log line holding the fragment, or -1.
  int LineOf(const std::string& fragment) const {
    const auto texts = log_.Texts();
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i].find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  // Sends one request (real time: the answer comes from the server's thread).
  std::pair<int, std::string> Send(const std::string& method, const std::string& target,
                                   const http::HeaderList& headers, const std::string& body = "") {
    return SendTo(backEnd_, method, target, headers, body);
  }
  // Sends to the given back end and blocks until the answer arrives. A transport error, a missing
  // response and a wait of over ten seconds all come back as status -1, which no expected status
  // equals.
  std::pair<int, std::string> SendTo(const sudoku::LocalBackEnd& backEnd, const std::string& method,
                                     const std::string& target, const http::HeaderList& headers,
                                     const std::string& body) {
    http::HttpRequestMessage request{method, backEnd.BaseUrl() + target, headers, {}, {}};
    // An empty body sends no content at all, and so no content type either.
    if (!body.empty()) request.Content = http::HttpContent{body, {{"Content-Type", "application/json"}}};
    // The promise is shared with the callback, because the callback may still run after the wait
    // below has given up and this function has returned.
    auto promise = std::make_shared<std::promise<std::pair<int, std::string>>>();
    auto answer = promise->get_future();
    handler_.Send(std::make_shared<http::HttpRequestMessage>(std::move(request)), {},
                  [promise](std::exception_ptr error, std::shared_ptr<http::HttpResponseMessage> response) {
                    promise->set_value(error || !response ? std::make_pair(-1, std::string())
                                                          : std::make_pair(response->StatusCode, response->Body));
                  });
    if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return {-1, "no answer"};
    return answer.get();
  }

  // Members are destroyed in reverse order, so the handler goes before the back end it talks to.
  sudoku::LocalBackEnd backEnd_;
  http::HttpClientHandler handler_;
};

// What a person sees in the app's log: the login, the demo component's progress record (with
// the stand-in ids) and its user-tag calls, in that order.
TEST_F(LocalBackEndTest, TheAppLogsTheLoginAProgressRecordAndTheUserTagCalls) {
  sudoku::LocalOnlineServer online;
  sudoku::RegisterAppBootstrap();
  sudoku::LocalStandIns::Script();
  // The address has to be set before Start, since the calls checked below come from the start-up
  // itself.
  sudoku::UseBackEnd(backEnd_.BaseUrl());
  Engine().Start(sudoku::FirstSceneName());
  // The start-up's back-end step comes after the attribution, a few seconds in.
  for (int frame = 0; frame < 1200 && !log_.Contains("LocalBackEnd: POST /v1/user-tags?tag=sample_tag"); ++frame)
    RunFor(std::chrono::milliseconds(50));
  // The loop gives up after 1200 steps of 50 ms, which is 60 seconds, so a call that never comes
  // fails here with the whole log printed instead of hanging the test.
  ASSERT_TRUE(log_.Contains("LocalBackEnd: POST /v1/user-tags?tag=sample_tag")) << testing::PrintToString(log_.Texts());

  const int registered = LineOf("LocalBackEnd: POST /v1/users -> 200 {");
  const int authenticated = LineOf("Player authenticated!");
  const int progress = LineOf("LocalBackEnd: POST /v2/progress -> 200 {");
  const int tagRead = LineOf("User Tag is : class UserTag {");
  const int tagSaved = LineOf("User Tag Saved : sample_tag");
  // LineOf gives -1 for a line that is absent. This check and the ones that follow from it
  // therefore also prove that all five lines were found.
  EXPECT_LT(-1, registered);
  EXPECT_LT(registered, authenticated);
  EXPECT_LT(authenticated, progress);
  // The progress record is posted without waiting, so its answer may come before or after the
  // tag read's.
  EXPECT_LT(authenticated, tagRead);
  EXPECT_LT(tagRead, tagSaved);
  EXPECT_TRUE(log_.Contains("Authenticated : True"));
  EXPECT_TRUE(log_.Contains("Profile updated: class Profile {"));

  const std::string line = log_.Texts()[static_cast<size_t>(progress)];
  // The record is everything from the first brace to the end of the line; parse throws if other
  // text follows it.
  const auto record = nlohmann::json::parse(line.substr(line.find('{')));
  EXPECT_EQ(record.at("level"), 11);
  EXPECT_EQ(record.at("deviceId"), sudoku::LocalStandIns::AdjustId);
  EXPECT_EQ(record.at("vendorAdId"), sudoku::LocalStandIns::AdvertisingId);
  EXPECT_TRUE(log_.Texts(engine::LogType::Error).empty()) << testing::PrintToString(log_.Texts(engine::LogType::Error));
  // Calls are logged, but the authorization header that goes with them must not show up in any
  // line.
  for (const auto& text : log_.Texts()) EXPECT_EQ(text.find("Bearer"), std::string::npos) << text;
}

TEST_F(LocalBackEndTest, PlayerCallsNeedTheGameIdAndATokenAndASaveKeepsTheCompany) {
  const http::HeaderList game = {{"X-GAME-ID", "sudoku-local"}};
  // This token was not issued by the back end, yet player calls that carry it are answered, so the
  // tests need not register a player first.
  const http::HeaderList player = {{"X-GAME-ID", "sudoku-local"}, {"Authorization", "Bearer abc"}};
  struct Case {
    const char* method;
    const char* target;
    http::HeaderList headers;
    std::string body;
    int status;
  };
  // Most rows break one rule. Registration without a game id is a 400, while a player call without
  // a game id or a token is a 401, and the word Bearer with nothing after it counts as no token. A
  // body that is not JSON or a tag save without a tag is a 400, and an unknown path is a 404 even
  // with good headers. The one row with 200 shows that the variant without ad ids is served as
  // well.
  const std::vector<Case> cases = {
      {"POST", "/v1/users", {}, R"({"deviceId":"d"})", 400},
      {"POST", "/v1/users", game, "not json", 400},
      {"GET", "/v1/profiles", game, "", 401},
      {"GET", "/v1/user-tags", {{"X-GAME-ID", "sudoku-local"}, {"Authorization", "Bearer "}}, "", 401},
      {"POST", "/v2/progress", {{"Authorization", "Bearer abc"}}, "{}", 401},
      {"POST", "/v2/progress", player, "{not json", 400},
      {"POST", "/v2/progress/without-ad-ids", player, R"({"level":1})", 200},
      {"POST", "/v1/user-tags", player, "", 400},
      {"POST", "/v1/deletion-requests", game, "", 401},
      {"GET", "/v1/other", player, "", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.target);
    EXPECT_EQ(Send(c.method, c.target, c.headers, c.body).first, c.status);
  }
  // Refused and unknown calls are logged too.
  EXPECT_TRUE(log_.Contains("LocalBackEnd: GET /v1/profiles -> 401"));
  EXPECT_TRUE(log_.Contains("LocalBackEnd: GET /v1/other -> 404"));

  // Registration takes the game id alone, because the player gets a token only from its answer.
  const auto registration = Send("POST", "/v1/users/without-ad-ids", game, R"({"deviceId":"device-7"})");
  ASSERT_EQ(registration.first, 200);
  const auto answer = nlohmann::json::parse(registration.second);
  EXPECT_EQ(answer.at("user").at("deviceId"), "device-7");
  const std::string token = answer.at("token").at("access_token");
  // Two dots mean three parts, the shape of a signed JSON Web Token.
  EXPECT_EQ(std::count(token.begin(), token.end(), '.'), 2);

  // An empty company in the query does not overwrite the stored one: the tag becomes gold and the
  // company is still velmo. The second save names acme, and that does replace it.
  EXPECT_EQ(Send("POST", "/v1/user-tags?tag=gold&company=", player).first, 200);
  auto tag = nlohmann::json::parse(Send("GET", "/v1/user-tags", player).second);
  EXPECT_EQ(tag.at("tag"), "gold");
  EXPECT_EQ(tag.at("company"), "velmo");
  EXPECT_EQ(Send("POST", "/v1/user-tags?tag=silver&company=acme", player).first, 200);
  tag = nlohmann::json::parse(Send("GET", "/v1/user-tags", player).second);
  EXPECT_EQ(tag.at("company"), "acme");
}

// The runtime's event-log, index and QA calls of a normal run: a new session id as the raw body
// of each session call, every event recorded under its index, and a status that pairs nobody;
// each call a line of the log, refused ones too.
TEST_F(LocalBackEndTest, EventLogSessionsIndexedEventsAndThePairingStatusAreAnswered) {
  const http::HeaderList player = {{"X-GAME-ID", "sudoku-local"}, {"Authorization", "Bearer abc"}};
  const std::string device = R"({"deviceId":"d-1","deviceInfo":{},"gameVersionCode":0,"gameVersionName":"1.0.0","platform":"ANDROID"})";
  // The third group starts with 4 and the fourth with 8, 9, a or b, the version and variant marks
  // of a random UUID. regex_match must fit the whole body, so quotes around the id would fail.
  const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::vector<std::string> opened;
  for (const char* target : {"/v1/eventlog/session", "/v1/eventlog/session/without-ad-ids"}) {
    SCOPED_TRACE(target);
    const auto answer = Send("POST", target, player, device);
    EXPECT_EQ(answer.first, 200);
    EXPECT_TRUE(std::regex_match(answer.second, uuid)) << answer.second;
    opened.push_back(answer.second);
  }
  EXPECT_NE(opened[0], opened[1]);
  // Both targets add to the same list, in call order, and it holds exactly the ids that were
  // handed out.
  EXPECT_EQ(backEnd_.Sessions(), opened);

  const auto ad = Send("POST", "/v1/eventlog/index", player, R"({"type":"impression","session_id":"s"})");
  EXPECT_EQ(ad.first, 200);
  EXPECT_TRUE(nlohmann::json::accept(ad.second)) << ad.second;
  EXPECT_EQ(Send("POST", "/v1/eventlog/index/ad-revenue", player, R"({"value":0.01})").first, 200);
  // An event posted without a name in the path is recorded under the empty name, so the list has
  // an entry for each accepted call.
  EXPECT_EQ(backEnd_.IndexedEvents(), (std::vector<std::string>{"", "ad-revenue"}));

  const auto status = Send("GET", "/v1/qa/pairing?deviceId=d-1", player);
  ASSERT_EQ(status.first, 200);
  const auto paired = nlohmann::json::parse(status.second);
  EXPECT_EQ(paired.at("paired"), false);
  EXPECT_EQ(paired.at("loggingEnabled"), false);
  EXPECT_TRUE(paired.at("ownerName").is_string());
  EXPECT_TRUE(paired.at("deviceAlias").is_string());

  struct Refused {
    const char* method;
    const char* target;
    std::string body;
    http::HeaderList headers;
    int status;
  };
  // The session body lacks its fields, the next call has no token, the event is valid JSON but not
  // an object, and the pairing query names no device.
  const std::vector<Refused> refused = {
      {"POST", "/v1/eventlog/session", "{}", player, 400},
      {"POST", "/v1/eventlog/session", device, {{"X-GAME-ID", "sudoku-local"}}, 401},
      {"POST", "/v1/eventlog/index/ad-revenue", "[1]", player, 400},
      {"GET", "/v1/qa/pairing", "", player, 400},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.method) + " " + c.target + " " + c.body);
    EXPECT_EQ(Send(c.method, c.target, c.headers, c.body).first, c.status);
  }
  // Two sessions and two events were accepted above, so unchanged sizes show that a refused call
  // records nothing.
  EXPECT_EQ(backEnd_.Sessions().size(), 2u);
  EXPECT_EQ(backEnd_.IndexedEvents().size(), 2u);
  // The session answer is a bare id, so the JSON at the end of this line is the request's body.
  EXPECT_TRUE(log_.Contains("LocalBackEnd: POST /v1/eventlog/session -> 200 {\"deviceId\":\"d-1\""));
  EXPECT_TRUE(log_.Contains("LocalBackEnd: POST /v1/eventlog/index/ad-revenue -> 200"));
  EXPECT_TRUE(log_.Contains("LocalBackEnd: GET /v1/qa/pairing?deviceId=d-1 -> 200"));
  EXPECT_TRUE(log_.Contains("LocalBackEnd: GET /v1/qa/pairing -> 400"));
}

// Registered players and deletion requests outlive the back end in its records folder; a records
// file that is not its own starts it empty instead of failing.
TEST_F(LocalBackEndTest, RegistrationsAndDeletionRequestsAreKeptAcrossRuns) {
  // Declared before the back ends, so the folder outlives each of them.
  testing_support::TempFolder records;
  const http::HeaderList game = {{"X-GAME-ID", "sudoku-local"}};
  const http::HeaderList player = {{"X-GAME-ID", "sudoku-local"}, {"Authorization", "Bearer abc"}};
  std::string filed;
  {
    sudoku::LocalBackEnd first(records.Path());
    auto send = [&](const char* method, const char* target, const http::HeaderList& headers, const std::string& body) {
      return SendTo(first, method, target, headers, body);
    };
    ASSERT_EQ(send("POST", "/v1/users", game, R"({"deviceId":"d-1"})").first, 200);
    const auto deletion = send("POST", "/v1/deletion-requests", player, "");
    ASSERT_EQ(deletion.first, 200);
    // The id is kept outside the block, to be compared with what the next back end reads.
    filed = nlohmann::json::parse(deletion.second).at("id");
    EXPECT_EQ(first.RegistrationsThisRun(), 1);
  }
  // The first back end is gone by now, so this one can know the player and the request only from
  // the folder. The count for this run starts at 0 while the total is 1.
  sudoku::LocalBackEnd second(records.Path());
  EXPECT_EQ(second.RegistrationsThisRun(), 0);
  EXPECT_EQ(second.RegisteredPlayers(), 1);
  EXPECT_EQ(second.DeletionRequests(), std::vector<std::string>{filed});

  // One text is not JSON, one has the right keys but a player entry of the wrong shape, and one is
  // JSON with an array where an object belongs.
  for (const char* stored : {"not json", R"({"players":[{"id":7}],"deletionRequests":[]})", "[]"}) {
    SCOPED_TRACE(stored);
    // The file is replaced before the back end is built, because the stored records are expected
    // to be there right after construction.
    engine::WriteFileAtomic(records.Path() / sudoku::LocalBackEnd::RecordsFileName, stored);
    sudoku::LocalBackEnd unreadable(records.Path());
    EXPECT_EQ(unreadable.RegisteredPlayers(), 0);
    EXPECT_TRUE(unreadable.DeletionRequests().empty());
  }
}

}  // namespace

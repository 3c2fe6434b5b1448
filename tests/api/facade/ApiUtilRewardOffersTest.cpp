/*
 * Checks the reward-offer calls of ApiUtil against the fixture's test server: what each call
 * sends, how its answer becomes a value, and which bad input or missing session is refused before
 * a request leaves. Calls run through Await and then Outcome, which turns value or failure into
 * one line of text, so most tests are tables of calls and expected lines. The calls share one
 * process-wide REST client that keeps the game id it was made with, so the base fixture drops it
 * around each test. The last tests look at that client: its making under two threads, and its life
 * across a later Init and before the first one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <latch>
#include <thread>

#include "api/client/ClientErrors.h"
#include "api/facade/ApiUtil.h"
#include "api/rest/RequestException.h"
#include "tests/api/session/SessionTestSupport.h"

namespace {

using session_testing::WriteText;
using testing_support::FailureOf;
using testing_support::Reply;
using Velmo::Api::ApiUtil;
using Velmo::Api::Session::OfferClaimSummary;
using Velmo::Client::Uuid;
using Text = std::optional<std::string>;

// The game id as the game's configuration writes it; requests carry it normalised.
const char kGame[] = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
// The same id as kGame in lower case. Request paths must hold this form, while the X-GAME-ID
// header and the claim page keep kGame as written.
const char kGameGuid[] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
// The fixture stores this user in upper case, so finding it in a request shows that the id was
// parsed and written anew.
const char kUserGuid[] = "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";
const char kSpecGuid[] = "11111111-2222-3333-4444-555555555555";
// A device id with a blank, reserved characters and a non-ASCII letter, and how it goes out.
const char kDevice[] = "dev ice+&/\xC3\xA9=1";
// The blank becomes %20 and not a plus sign, '+' becomes %2B, '&' %26, '/' %2F and '=' %3D. The
// non-ASCII letter is two UTF-8 bytes, C3 and A9, and each is escaped by itself. Letters and the
// digit stay as they are.
const char kDeviceEscaped[] = "dev%20ice%2B%26%2F%C3%A9%3D1";

// How a call ended, as one line: the value, or the kind of error, its message and parameter.
std::string Outcome(const std::function<std::string()>& call) {
  // Just these three kinds of error become text; another exception passes through and fails the
  // test. The leading word keeps a returned text from being taken for an error message.
  try {
    return "value " + call();
  } catch (const Velmo::Client::ArgumentError& error) {
    return std::string("ArgumentError ") + error.what() + " (" + error.ParamName() + ")";
  } catch (const Velmo::Client::InvalidOperationError& error) {
    return std::string("InvalidOperation ") + error.what();
  } catch (const Velmo::Api::Rest::RequestException& error) {
    return std::string("RequestException ") + error.what();
  }
}

// Runs a task to its end and hands back its value. A failure held by the task comes out here as an
// exception, so Await has to be called inside the function given to Outcome.
template <class T>
T Await(engine::Task<T> task) {
  return engine::RunToCompletion(std::move(task));
}

// Gives only the size of the list; the members of a claim are compared in the test of the claim
// summaries.
std::string Summaries(const std::vector<OfferClaimSummary>& list) { return std::to_string(list.size()) + " claims"; }

std::string Offer(const std::optional<Uuid>& offer) { return offer ? offer->ToString() : "none"; }

// The reward client outlives a single test, and so does the game id inside it. The reset in the
// constructor keeps a test from using a client left by an earlier one; the reset in the destructor
// runs before the base fixture is taken down, so no client of this test stays behind for the next.
class RewardOffersFixture : public session_testing::SessionFixture {
 protected:
  RewardOffersFixture() { ApiUtil::ResetRewardRestClientForTesting(); }
  ~RewardOffersFixture() override { ApiUtil::ResetRewardRestClientForTesting(); }

  // Builds the JSON by joining text without escaping, so the id and the device id must hold no
  // quote or backslash. Without a device id the member is left out, not written as null.
  void StoreUser(const std::string& id, const Text& deviceId) {
    std::string user = R"({"id":")" + id + R"(","username":"player")";
    if (deviceId) user += R"(,"deviceId":")" + *deviceId + "\"";
    WriteText(File("user.dat"), user + "}");
  }
  // The token is pasted in unescaped as well, so it must be plain text without quotes or
  // backslashes.
  void StoreAccessToken(const std::string& token) {
    WriteText(File("tokenData.dat"), R"({"access_token":")" + token + R"(","refresh_token":"r"})");
  }
};

// Starts each test with a facade for kGame, a stored user and a stored token. The token is there
// on purpose: a missing Authorization header then means that the call leaves it out, not that
// there was none to send.
class ApiUtilRewardOffersTest : public RewardOffersFixture {
 protected:
  ApiUtilRewardOffersTest() {
    ApiUtil::Init(std::string(kGame), data_.Path().string(), logger_);
    StoreUser("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", std::string(kDevice));
    StoreAccessToken("session-token");
  }
};

TEST_F(ApiUtilRewardOffersTest, RequestsCarryLowerCaseHyphenatedGuidsEscapedDeviceIdsAndOnlyTheGameId) {
  // Routes name the path alone. The query string is compared afterwards, as part of the target the
  // server received.
  server_.Route("GET", std::string("/offer-specs/partner-offer-spec-exist/") + kGameGuid, Reply::Json(200, "true"));
  server_.Route("GET", std::string("/offer-claims/summary/") + kSpecGuid, Reply::Json(200, "[]"));
  server_.Route("GET", std::string("/offer-claims/summary/by-app/") + kGameGuid, Reply::Json(200, "[]"));
  server_.Route("GET", "/offers/by-app-and-device-id", Reply::Json(200, "\"\""));
  // Shared by the five rows about a partner offer: however the id is written, or when it is taken
  // from the facade, the same path must go out.
  const std::string partnerOffer = std::string("/offer-specs/partner-offer-spec-exist/") + kGameGuid;
  const struct {
    const char* call;
    std::function<std::string()> send;
    std::string target;
  } rows[] = {
      {"exists, braces upper case", [] { return Await(ApiUtil::PartnerOfferExistsAsync(Text("{" + std::string(kGame) + "}"))) ? "yes" : "no"; },
       partnerOffer},
      {"exists, 32 digits with blanks around",
       [] { return Await(ApiUtil::PartnerOfferExistsAsync(Text(" \t7C9E6679742540DE944BE07FC1F90AE7 "))) ? "yes" : "no"; },
       partnerOffer},
      {"exists, parentheses",
       [] { return Await(ApiUtil::PartnerOfferExistsAsync(Text("(7c9e6679-7425-40DE-944b-e07fc1f90ae7)"))) ? "yes" : "no"; },
       partnerOffer},
      {"exists, blank: the facade's game",
       [] { return Await(ApiUtil::PartnerOfferExistsAsync(Text(" \t "))) ? "yes" : "no"; }, partnerOffer},
      {"exists, none: the facade's game", [] { return Await(ApiUtil::PartnerOfferExistsAsync(std::nullopt)) ? "yes" : "no"; },
       partnerOffer},
      {"summary of a spec, 32 digits",
       [] { return Summaries(Await(ApiUtil::GetOfferClaimSummaryAsync(Text("11111111222233334444555555555555")))); },
       std::string("/offer-claims/summary/") + kSpecGuid + "?partnerUserId=" + kUserGuid},
      {"summary of a spec, hexadecimal structure",
       [] {
         // The structure form splits the GUID into 0x11111111, 0x2222, 0x3333 and eight single
         // bytes. The bytes 44 44 make the fourth group and the six 55 the last one, which gives
         // kSpecGuid again.
         return Summaries(Await(ApiUtil::GetOfferClaimSummaryAsync(
             Text("{0x11111111,0x2222,0x3333,{0x44,0x44,0x55,0x55,0x55,0x55,0x55,0x55}}"))));
       },
       std::string("/offer-claims/summary/") + kSpecGuid + "?partnerUserId=" + kUserGuid},
      {"summary of the game", [] { return Summaries(Await(ApiUtil::GetOfferClaimSummaryAsync())); },
       std::string("/offer-claims/summary/by-app/") + kGameGuid + "?deviceId=" + kDeviceEscaped +
           "&partnerUserId=" + kUserGuid},
      {"offer of an app on a device",
       [] { return Offer(Await(ApiUtil::GetOfferIdByAppAndDeviceAsync(Text("{11111111-2222-3333-4444-555555555555}"), Text(kDevice)))); },
       std::string("/offers/by-app-and-device-id?app=") + kSpecGuid + "&deviceId=" + kDeviceEscaped},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.call);
    // The count is taken anew for each row, so that the check below proves exactly one request per
    // call.
    const std::size_t before = server_.Count();
    const std::string outcome = Outcome(row.send);
    // Looks for the prefix at position 0 only; on a failure the whole line is printed, with the
    // error that came instead.
    EXPECT_EQ(outcome.rfind("value ", 0), 0u) << outcome;
    // Stops the test here, because without a new request Last() would describe the row before.
    ASSERT_EQ(server_.Count(), before + 1);
    const auto sent = server_.Last();
    EXPECT_EQ(sent.Method, "GET");
    // The target covers path and query together, so the order of the parameters is fixed too:
    // deviceId comes before partnerUserId.
    EXPECT_EQ(sent.Target, row.target);
    EXPECT_EQ(sent.Header("X-GAME-ID"), kGame);
    EXPECT_FALSE(sent.HasHeader("Authorization"));
  }
  // Every call went through the one client made by the first.
  EXPECT_EQ(ApiUtil::RewardRestClient(), ApiUtil::RewardRestClient());
}

TEST_F(ApiUtilRewardOffersTest, AnswersBecomeFlagsClaimListsAndOfferIds) {
  // The three routes below share this one reply by reference and return whatever it holds when a
  // request arrives. It is a local of the test, so no request may reach these routes after the
  // test body has ended.
  Reply answer;
  const auto current = [&answer](const testing_support::ReceivedRequest&) { return answer; };
  server_.Route("GET", std::string("/offer-specs/partner-offer-spec-exist/") + kGameGuid, current);
  server_.Route("GET", std::string("/offer-claims/summary/by-app/") + kGameGuid, current);
  server_.Route("GET", "/offers/by-app-and-device-id", current);
  const auto exists = [] { return std::string(Await(ApiUtil::PartnerOfferExistsAsync(std::nullopt)) ? "true" : "false"); };
  const auto claims = [] { return Summaries(Await(ApiUtil::GetOfferClaimSummaryAsync())); };
  const auto offer = [] {
    return Offer(Await(ApiUtil::GetOfferIdByAppAndDeviceAsync(Text(kSpecGuid), Text("device-1"))));
  };
  // An empty body stands for the default of the type: false, no claims or no offer. The JSON text
  // null is different and is refused for a list. An offer answer that is no GUID, such as "no
  // offer", counts as no offer and is not an error.
  const struct {
    Reply reply;
    std::function<std::string()> call;
    std::string expected;
  } cases[] = {
      {Reply::Json(200, "true"), exists, "value true"},
      {Reply::Json(200, "false"), exists, "value false"},
      {Reply::Json(200, ""), exists, "value false"},
      {Reply::Json(200, ""), claims, "value 0 claims"},
      {Reply::Json(200, "[{},{}]"), claims, "value 2 claims"},
      {Reply::Json(200, "null"), claims, "InvalidOperation Failed to deserialize response of type List`1"},
      {Reply::Json(200, "\"{ABCDEF01-2345-6789-ABCD-EF0123456789}\""), offer,
       "value abcdef01-2345-6789-abcd-ef0123456789"},
      {Reply::Json(200, "\"no offer\""), offer, "value none"},
      {Reply::Json(200, ""), offer, "value none"},
      {Reply::Json(404, R"({"errorCode":"SPEC_NOT_FOUND","message":"No spec"})"), exists,
       "RequestException 404 NotFound [SPEC_NOT_FOUND]: No spec"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Has to be set before the call, since the route copies it while the request is being
    // answered.
    answer = c.reply;
    EXPECT_EQ(Outcome(c.call), c.expected);
  }
}

TEST_F(ApiUtilRewardOffersTest, ClaimSummariesReadEveryGuidFormAndKeepDefaultsForMissingMembers) {
  // The raw strings need the delimiter j because the body holds a closing parenthesis followed by
  // a quote, in the offer id written with parentheses; a plain raw string would end there. The ids
  // come in braces, as 32 digits and in parentheses, to show that all three forms are read.
  server_.Route("GET", std::string("/offer-claims/summary/") + kSpecGuid,
                Reply::Json(200, R"j([{"user":{"id":"{ABCDEF01-2345-6789-ABCD-EF0123456789}","username":"ann","name":"Ann"},)j"
                                 R"j("partnerUserId":"0A1B2C3D4E5F60718293A4B5C6D7E8F9","redeemed":true,"offerCreated":true,)j"
                                 R"j("offerId":"(11111111-2222-3333-4444-555555555555)","taskCompletionRatioPercentage":75},)j"
                                 R"j({"partnerUserId":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9","offerId":null}])j"));
  const auto claims = Await(ApiUtil::GetOfferClaimSummaryAsync(Text(kSpecGuid)));
  ASSERT_EQ(claims.size(), 2u);
  const OfferClaimSummary& full = claims[0];
  // Has to hold before the next lines, which read through the optional user.
  ASSERT_TRUE(full.User);
  EXPECT_EQ(full.User->Id.ToString(), "abcdef01-2345-6789-abcd-ef0123456789");
  EXPECT_EQ(full.User->Username, "ann");
  EXPECT_EQ(full.User->Name, "Ann");
  EXPECT_EQ(full.PartnerUserId.ToString(), kUserGuid);
  EXPECT_TRUE(full.Redeemed);
  EXPECT_TRUE(full.OfferCreated);
  ASSERT_TRUE(full.OfferId);
  EXPECT_EQ(full.OfferId->ToString(), kSpecGuid);
  EXPECT_EQ(full.TaskCompletionRatioPercentage, 75);
  // Written back, the ids are all in the lower-case hyphenated form, whatever form they were read
  // in.
  EXPECT_EQ(full.ToJson(),
            "{\n  \"user\": {\n    \"id\": \"abcdef01-2345-6789-abcd-ef0123456789\",\n    \"username\": \"ann\",\n"
            "    \"name\": \"Ann\"\n  },\n  \"partnerUserId\": \"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\",\n"
            "  \"redeemed\": true,\n  \"offerCreated\": true,\n"
            "  \"offerId\": \"11111111-2222-3333-4444-555555555555\",\n  \"taskCompletionRatioPercentage\": 75\n}");

  // This claim leaves out the user, both flags and the ratio, and gives the offer id as null. A
  // missing member and a null one end alike: empty optionals, false flags and a ratio of 0.
  const OfferClaimSummary& sparse = claims[1];
  EXPECT_FALSE(sparse.User);
  EXPECT_FALSE(sparse.Redeemed);
  EXPECT_FALSE(sparse.OfferCreated);
  EXPECT_FALSE(sparse.OfferId);
  EXPECT_EQ(sparse.TaskCompletionRatioPercentage, 0);
}

TEST_F(ApiUtilRewardOffersTest, ArgumentsGameIdAndSessionAreCheckedBeforeAnythingIsSent) {
  const std::string spec = kSpecGuid;
  // Makes a call for one id, captured by value because the returned function runs after this
  // parameter is gone. An explicit std::nullopt is a spec id that is missing and gets refused,
  // whereas gameSummary below passes no argument at all and asks for the game's own summary.
  const auto summaryOf = [](Text id) { return [id] { return Summaries(Await(ApiUtil::GetOfferClaimSummaryAsync(id))); }; };
  const auto gameSummary = [] { return Summaries(Await(ApiUtil::GetOfferClaimSummaryAsync())); };
  const auto exists = [](Text id) {
    return [id] { return std::string(Await(ApiUtil::PartnerOfferExistsAsync(id)) ? "true" : "false"); };
  };
  const auto offer = [](Text app, Text device) {
    return [app, device] { return Offer(Await(ApiUtil::GetOfferIdByAppAndDeviceAsync(app, device))); };
  };
  const auto claimPage = [] { return ApiUtil::GetClaimOfferUrl(); };
  const std::string claimAuth = "InvalidOperation Authentication failed. Please authenticate before making a claim.";
  const std::string summaryAuth =
      "InvalidOperation Authentication failed. Please authenticate before requesting an offer claim summary.";
  struct Case {
    std::string situation;
    std::function<std::string()> call;
    std::string expected;
  };
  // The message quotes the id with its outer blanks removed, so " game-1 " is reported as
  // 'game-1', and a missing id as ''. In the last row both arguments are unusable, and the app id
  // is the one reported.
  const std::vector<Case> withUser = {
      {"spec id not a GUID", summaryOf(Text("spec-1")), "ArgumentError 'spec-1' is not a valid offer spec id. (offerSpecId)"},
      {"spec id none", summaryOf(std::nullopt), "ArgumentError '' is not a valid offer spec id. (offerSpecId)"},
      {"game id not a GUID", exists(Text(" game-1 ")), "ArgumentError 'game-1' is not a valid game id. (gameId)"},
      {"app id not a GUID", offer(Text("app"), Text("device-1")), "ArgumentError 'app' is not a valid app id. (appId)"},
      {"app id none", offer(std::nullopt, Text("device-1")), "ArgumentError '' is not a valid app id. (appId)"},
      {"device id none", offer(Text(spec), std::nullopt), "ArgumentError A device id is required. (deviceId)"},
      {"device id blank", offer(Text(spec), Text(" \t")), "ArgumentError A device id is required. (deviceId)"},
      {"app checked first", offer(Text("app"), Text("")), "ArgumentError 'app' is not a valid app id. (appId)"},
  };
  // Used twice below, without a user file and with the empty user id, since both must count as not
  // authenticated. The last row shows that a bad spec id is reported even then.
  const std::vector<Case> withoutUser = {
      {"summary of a spec", summaryOf(Text(spec)), summaryAuth},
      {"summary of the game", gameSummary, summaryAuth},
      {"claim page", claimPage, claimAuth},
      {"spec checked before the session", summaryOf(Text("x")), "ArgumentError 'x' is not a valid offer spec id. (offerSpecId)"},
  };
  // Compares the outcome of each case and requires the request count to stay the same, so a call
  // that fails only after sending would be noticed.
  const auto check = [this](const std::vector<Case>& cases, const std::string& setting) {
    for (const auto& c : cases) {
      SCOPED_TRACE(setting + ": " + c.situation);
      const std::size_t before = server_.Count();
      EXPECT_EQ(Outcome(c.call), c.expected);
      EXPECT_EQ(server_.Count(), before);
    }
  };
  check(withUser, "with a user");
  // No new Init follows: the next calls must already notice that the file is gone.
  std::filesystem::remove(File("user.dat"));
  check(withoutUser, "without a user file");
  StoreUser("00000000-0000-0000-0000-000000000000", std::string("device-1"));
  check(withoutUser, "with the empty user id");

  // A game id that is no GUID: the game's summary refuses it before it looks at the session.
  ApiUtil::Init(std::string("game-1"), data_.Path().string(), logger_);
  const std::string noGame =
      "InvalidOperation No valid game id. Call ApiUtil.Init with the game's id before requesting an offer claim summary.";
  // The stored user still has the empty id here, so the missing session could be reported too;
  // getting noGame proves which check comes first. The partner offer call treats the facade's
  // unusable id like one passed in and names its parameter.
  check({{"summary of the game, no user", gameSummary, noGame},
         {"partner offer of the facade's game", exists(std::nullopt), "ArgumentError 'game-1' is not a valid game id. (gameId)"}},
        "with game id game-1");
  // With a usable user the answer stays the same, so the refusal depends on the game id alone.
  StoreUser(kUserGuid, std::string("device-1"));
  check({{"summary of the game, with a user", gameSummary, noGame}}, "with game id game-1");

  // The tasks carry the failures: making one throws nothing.
  EXPECT_NO_THROW(auto task = ApiUtil::GetOfferClaimSummaryAsync(std::nullopt));
  EXPECT_NO_THROW(auto task = ApiUtil::GetOfferIdByAppAndDeviceAsync(std::nullopt, std::nullopt));
}

TEST_F(ApiUtilRewardOffersTest, TheClaimPageCarriesTheGameIdAsGivenAndTheEscapedDeviceId) {
  const std::string base = server_.BaseUrl() + "/offer-claims/create/";
  EXPECT_EQ(ApiUtil::GetClaimOfferUrl(),
            base + kGame + "?deviceId=" + kDeviceEscaped + "&partnerUserId=" + kUserGuid);

  // Without a device id the parameter stays in the address with nothing after the equals sign.
  StoreUser(kUserGuid, std::nullopt);
  EXPECT_EQ(ApiUtil::GetClaimOfferUrl(), base + kGame + "?deviceId=&partnerUserId=" + kUserGuid);

  // The game id goes in neither parsed nor escaped.
  ApiUtil::Init(std::string("game 1/x"), data_.Path().string(), logger_);
  EXPECT_EQ(ApiUtil::GetClaimOfferUrl(), base + "game 1/x?deviceId=&partnerUserId=" + kUserGuid);
  // Making the address is pure text work and must not contact the server.
  EXPECT_EQ(server_.Count(), 0u);
}

TEST_F(ApiUtilRewardOffersTest, TheRewardClientIsMadeOnceAlsoWhenTwoThreadsAskFirst) {
  // A race shows up only under some timings, hence the many rounds. Each one drops the client
  // first, so that both threads meet the moment of its making.
  for (int round = 0; round < 200; ++round) {
    ApiUtil::ResetRewardRestClientForTesting();
    // Each thread writes its own element, and both are read only after the joins, so the array
    // needs no lock.
    std::array<std::shared_ptr<Velmo::Api::Rest::RestClient>, 2> got;
    // Holds both threads until the second has arrived, so that they ask at nearly the same time.
    // The number must match the threads that wait on it; with a larger one they would block
    // forever.
    std::latch start(2);
    std::thread first([&] {
      start.arrive_and_wait();
      got[0] = ApiUtil::RewardRestClient();
    });
    std::thread second([&] {
      start.arrive_and_wait();
      got[1] = ApiUtil::RewardRestClient();
    });
    first.join();
    second.join();
    // Checked first, since two null pointers would also compare equal.
    ASSERT_TRUE(got[0]);
    ASSERT_EQ(got[0], got[1]) << "round " << round;
    ASSERT_EQ(ApiUtil::RewardRestClient(), got[0]) << "round " << round;
  }
}

TEST_F(ApiUtilRewardOffersTest, TheRewardClientKeepsTheGameIdOfItsMaking) {
  // The calls below pass this id explicitly, so their path does not depend on the facade's game
  // and only the header can show which game the client belongs to.
  server_.Route("GET", std::string("/offer-specs/partner-offer-spec-exist/") + kSpecGuid, Reply::Json(200, "true"));
  ASSERT_TRUE(Await(ApiUtil::PartnerOfferExistsAsync(Text(kSpecGuid))));
  EXPECT_EQ(server_.Last().Header("X-GAME-ID"), kGame);

  // The new Init does not replace the client, so the header keeps the first id, while the claim
  // page already uses the new one.
  ApiUtil::Init(std::string("0B7A4C7E-1111-4A2B-9C3D-5E6F7A8B9C0D"), data_.Path().string(), logger_);
  ASSERT_TRUE(Await(ApiUtil::PartnerOfferExistsAsync(Text(kSpecGuid))));
  EXPECT_EQ(server_.Last().Header("X-GAME-ID"), kGame);
  // The calls read the game id of the moment; only the client keeps its own.
  EXPECT_EQ(ApiUtil::GetClaimOfferUrl().find(kGame), std::string::npos);
}

// The facade's state is process-wide, so the time before any Init is looked at in a process
// of its own, which reports on its error stream what went wrong.
class RewardOffersBeforeInitTest : public RewardOffersFixture {
 protected:
  // Runs in the child process, where a failed gtest expectation would not reach the parent;
  // failures are therefore gathered as text, and an empty result means that all held. The order
  // matters: first the refused calls, then the look-up that makes the client, and only then Init.
  std::string CallBeforeAndAfterInit() {
    server_.Route("GET", "/offers/by-app-and-device-id", Reply::Json(200, "\"\""));
    server_.Route("GET", std::string("/offer-specs/partner-offer-spec-exist/") + kGameGuid, Reply::Json(200, "true"));
    std::string wrong;
    const auto expect = [&wrong](bool ok, const std::string& what) {
      if (!ok) wrong += what + "\n";
    };
    const auto exists = [](Text id) {
      return [id] { return std::string(Await(ApiUtil::PartnerOfferExistsAsync(id)) ? "true" : "false"); };
    };
    // A blank id counts as none, and before Init there is no game of the facade to fall back on.
    expect(Outcome(exists(Text(" "))) ==
               "InvalidOperation No game id. Call ApiUtil.Init first, or pass the game id explicitly.",
           "a blank game id before Init");
    expect(Outcome(ApiUtil::GetClaimOfferUrl) ==
               "InvalidOperation Authentication failed. Please authenticate before making a claim.",
           "the claim page before Init");
    expect(server_.Count() == 0, "a refused call sent something");

    // Both ids come from the caller, so this call needs no Init. It is the first to send
    // something, and the client made for it has no game id.
    expect(Outcome([] { return Offer(Await(ApiUtil::GetOfferIdByAppAndDeviceAsync(Text(kSpecGuid), Text("d")))); }) ==
               "value none",
           "the offer look-up before Init");
    // The count is tested first, so Last() is asked only when a request has arrived.
    expect(server_.Count() == 1 && !server_.Last().HasHeader("X-GAME-ID"), "a game id before Init");

    ApiUtil::Init(std::string(kGame), data_.Path().string(), logger_);
    expect(Outcome(exists(std::nullopt)) == "value true", "the partner offer after Init");
    expect(server_.Count() == 2 &&
               server_.Last().Target == std::string("/offer-specs/partner-offer-spec-exist/") + kGameGuid,
           "the facade's game after Init");
    // The path above already names the new game, yet the client made before Init still sends no
    // header for it.
    expect(!server_.Last().HasHeader("X-GAME-ID"), "a game id after Init");
    return wrong;
  }
};

TEST_F(RewardOffersBeforeInitTest, AClientMadeBeforeInitNeverSendsAGameId) {
  // In this style gtest starts the test program again for the child instead of only forking, so
  // the child does not inherit an Init done by an earlier test. It must be set before EXPECT_EXIT
  // is reached.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement has to end the process itself, as merely returning would fail the check. Exit
  // code 0 means that no expectation was broken; otherwise the collected lines on the error stream
  // appear in gtest's report.
  EXPECT_EXIT(
      {
        const std::string wrong = CallBeforeAndAfterInit();
        std::cerr << wrong;
        std::exit(wrong.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

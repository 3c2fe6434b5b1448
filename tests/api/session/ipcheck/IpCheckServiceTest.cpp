/*
 * Runs the IP check service against canned answers from the loopback server and compares three
 * things: the result a caller gets, the lines logged and the requests that arrived. Request counts
 * are how the tests see the cache, since a cached answer adds no request. Time moves only when a
 * test advances the fixture's clock. A check without an address takes two steps, first a redirect
 * from "/v3/" that names the device's public address, then the check of that address.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "api/client/ClientErrors.h"
#include "api/session/ipcheck/IpCheckService.h"
#include "api/settings/ServiceAddresses.h"
#include "tests/api/session/SessionTestSupport.h"

namespace {

using session_testing::RecordingLogger;
using testing_support::Reply;
using Velmo::Api::IpCheck::IpCheckResult;
using Velmo::Api::IpCheck::IpCheckService;
using Level = RecordingLogger::Level;
using namespace std::chrono_literals;

// The reputation service is the loopback server (the fixture points every address at it), so
// the host the log lines name is 127.0.0.1.
class IpCheckServiceTest : public session_testing::SessionFixture {
 protected:
  // The fixture base is built before service_, so the addresses already point at the loopback
  // server when the service is made.
  IpCheckServiceTest() { service_.SetLogger(logger_); }

  // Takes the service as a parameter so that a test can use one with its own empty cache or its
  // own key.
  IpCheckResult Check(IpCheckService& service, std::optional<std::string> address) {
    return Run(service.CheckAsync(std::move(address)));
  }
  IpCheckResult Check(std::optional<std::string> address) { return Check(service_, std::move(address)); }

  // Path is compared unescaped and without the query, while Target is the text as sent:
  // "/v3/2001:db8::1" here matches a Target of "/v3/2001%3Adb8%3A%3A1?short=1".
  std::size_t RequestsFor(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : server_.Received())
      if (request.Path == path) ++count;
    return count;
  }

  // Everything a caller sees of a result.
  static std::string Seen(const IpCheckResult& result) {
    // Completion and the raw network type are appended because ToString() shows neither of them.
    return result.ToString() + (result.Completed() ? " completed" : " not completed") + " network " +
           result.NetworkType().value_or("-");
  }

  // The reputation service moved to a port where nothing listens.
  static void PointAtNothing() {
    // This changes the process-wide addresses for the rest of the test; the fixture's destructor
    // restores them. The tests build the service that is to fail after calling it.
    auto addresses = Velmo::Api::ServiceAddresses::Current();
    addresses.ProxyCheckApi = "http://127.0.0.1:1";
    Velmo::Api::ServiceAddresses::Set(addresses);
  }

  IpCheckService service_;
};

TEST_F(IpCheckServiceTest, AnswersBecomeResultsAndOnlyUsableOnesAreCached) {
  struct Case {
    const char* name;
    Reply reply;
    std::string seen;  // with the address written as A
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    // Says whether a second check is served from the cache, which in this table goes together with
    // "completed" in the expected text.
    bool cached;
  };
  // The rows pin down the defaults and the precedence. Risk is 100 when the check is not answered,
  // 50 when a usable answer has no detections, and 0 when detections are there but give no risk.
  // VPN wins over hosting and over a residential network, proxy over tor, and scraper over
  // compromised. The status and the network type are matched in either case, yet the network type
  // is handed on as it was written.
  const std::vector<Case> cases = {
      {"ok with every part",
       Reply::Json(200, R"({"status":"ok","address":"A","query_time":0.012,"extra":{"x":1},)"
                        R"("network":{"asn":"AS64500","range":"A/24","hostname":"h","provider":"Acme Net",)"
                        R"("organisation":"Acme","type":"Business"},"location":{"country_code":"DE","city":"B"},)"
                        R"("detections":{"proxy":false,"vpn":false,"risk":3,"confidence":97,"first_seen":null}})"),
       "A Business (legitimate: True, risk: 3, confidence: 97, provider: Acme Net, country: DE) completed network "
       "Business",
       {},
       {},
       true},
      {"warning with a message",
       Reply::Json(
           200,
           R"({"status":"warning","message":"Close to the daily limit.","detections":{"risk":10,"confidence":80}})"),
       "A Unknown (legitimate: False, risk: 10, confidence: 80, provider: -, country: -) completed network -",
       {"127.0.0.1 warning while checking A: Close to the daily limit."},
       {},
       true},
      {"status in upper case, no detections, network type in lower case",
       Reply::Json(200, R"({"status":"OK","network":{"type":"residential","provider":"Home ISP"}})"),
       "A Residential (legitimate: True, risk: 50, confidence: 0, provider: Home ISP, country: -) completed network "
       "residential",
       {},
       {},
       true},
      {"hosting and vpn",
       Reply::Json(
           200,
           R"({"status":"ok","network":{"type":"Residential"},"detections":{"hosting":true,"vpn":true,"risk":90,"confidence":99}})"),
       "A Vpn (legitimate: False, risk: 90, confidence: 99, provider: -, country: -) completed network Residential",
       {},
       {},
       true},
      {"proxy and tor",
       Reply::Json(200, R"({"status":"ok","detections":{"tor":true,"proxy":true,"anonymous":true}})"),
       "A Proxy (legitimate: False, risk: 0, confidence: 0, provider: -, country: -) completed network -",
       {},
       {},
       true},
      {"only scraper and compromised",
       Reply::Json(200, R"({"status":"ok","detections":{"compromised":true,"scraper":true}})"),
       "A Scraper (legitimate: False, risk: 0, confidence: 0, provider: -, country: -) completed network -",
       {},
       {},
       true},
      {"another status without a message",
       Reply::Json(403, R"({"status":"denied"})"),
       "A Unknown (legitimate: False, risk: 100, confidence: 0, provider: -, country: -, error: 127.0.0.1 answered 403 "
       "with status 'denied'.) not completed network -",
       {},
       {"IP check for A was not answered: 127.0.0.1 answered 403 with status 'denied'."},
       false},
      {"another status with a message",
       Reply::Json(200, R"({"status":"error","message":"Invalid query."})"),
       "A Unknown (legitimate: False, risk: 100, confidence: 0, provider: -, country: -, error: Invalid query.) not "
       "completed network -",
       {},
       {"IP check for A was not answered: Invalid query."},
       false},
      {"no status",
       Reply::Json(200, R"({"detections":{"vpn":true}})"),
       "A Unknown (legitimate: False, risk: 100, confidence: 0, provider: -, country: -, error: 127.0.0.1 answered 200 "
       "with status ''.) not completed network -",
       {},
       {"IP check for A was not answered: 127.0.0.1 answered 200 with status ''."},
       false},
      {"empty body",
       Reply::Json(200, " "),
       "A Unknown (legitimate: False, risk: 100, confidence: 0, provider: -, country: -, error: 127.0.0.1 answered 200 "
       "with no readable body.) not completed network -",
       {},
       {"IP check for A was not answered: 127.0.0.1 answered 200 with no readable body."},
       false},
      {"JSON null",
       Reply::Json(502, "null"),
       "A Unknown (legitimate: False, risk: 100, confidence: 0, provider: -, country: -, error: 127.0.0.1 answered 502 "
       "with no readable body.) not completed network -",
       {},
       {"IP check for A was not answered: 127.0.0.1 answered 502 with no readable body."},
       false},
  };
  const auto withAddress = [](std::string text, const std::string& address) {
    for (auto at = text.find('A'); at != std::string::npos; at = text.find('A', at + address.size()))
      if ((at == 0 || text[at - 1] == ' ') && (at + 1 == text.size() || text[at + 1] == ' ' || text[at + 1] == ':' ||
                                               text[at + 1] == '"' || text[at + 1] == '/'))
        text.replace(at, 1, address);
    return text;
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string address = "192.0.2." + std::to_string(i + 1);
    // The reply is sent without the replacement, so the first case answers with "address":"A". The
    // expected text still has the requested address, which shows that the result takes it from the
    // request and not from the body.
    server_.Route("GET", "/v3/" + address, c.reply);
    // A new service starts with an empty cache, and the logger is cleared below so that the line
    // lists hold this case alone.
    IpCheckService service;
    service.SetLogger(logger_);
    logger_->Clear();

    const IpCheckResult result = Check(service, address);
    EXPECT_EQ(Seen(result), withAddress(c.seen, address));
    std::vector<std::string> warnings, errors;
    for (const auto& line : c.warnings) warnings.push_back(withAddress(line, address));
    for (const auto& line : c.errors) errors.push_back(withAddress(line, address));
    // The lines are compared before the second check, because an uncached failure would be logged
    // once more by it.
    EXPECT_EQ(logger_->Texts(Level::Warning), warnings);
    EXPECT_EQ(logger_->Texts(Level::Error), errors);

    // The repeated check must give an equal result either way; only the count tells whether it
    // came from the cache (1) or from a second request (2).
    EXPECT_EQ(Check(service, address), result);
    EXPECT_EQ(RequestsFor("/v3/" + address), c.cached ? 1U : 2U);
  }
}

TEST_F(IpCheckServiceTest, InvalidAddressesAreRefusedBeforeAnyRequest) {
  // Refused forms include too few or too many parts, a part above 255, a doubled "::", brackets, a
  // zone suffix, a port and a host name.
  for (const std::string text : {" 192.0.2 ", "300.1.1.1", "1.2.3.4.5", "127.1", "2001:db8:::1", "[::1]", "::1%lo",
                                 "1.2.3.4 5", "example.com", "1.2.3.4:80"}) {
    const auto error = testing_support::ErrorOf<Velmo::Client::ArgumentError>([&] { Check(text); });
    ASSERT_TRUE(error) << text;
    // The message quotes the text as the caller passed it, with the outer blanks of the first
    // entry still there.
    EXPECT_STREQ(error->what(), ("'" + text + "' is not a valid IP address.").c_str());
    EXPECT_EQ(error->ParamName(), "ipAddress");
  }
  EXPECT_EQ(server_.Count(), 0U);
}

TEST_F(IpCheckServiceTest, AddressesAreTrimmedEscapedAndSentWithoutCredentials) {
  const Reply ok = Reply::Json(200, R"({"status":"ok"})");
  server_.Route("GET", "/v3/192.0.2.7", ok);
  server_.Route("GET", "/v3/2001:DB8::1", ok);
  server_.Route("GET", "/v3/::ffff:192.0.2.1", ok);

  EXPECT_EQ(Check(" \t192.0.2.7\n").IpAddress(), "192.0.2.7");
  EXPECT_EQ(server_.Last().Target, "/v3/192.0.2.7?short=1");
  // The service is addressed without the session's own headers, so neither credentials nor the
  // game id leave with the request.
  EXPECT_FALSE(server_.Last().HasHeader("Authorization"));
  EXPECT_FALSE(server_.Last().HasHeader("X-GAME-ID"));
  Check("192.0.2.7");
  EXPECT_EQ(RequestsFor("/v3/192.0.2.7"), 1U) << "the trimmed address is the one cached";

  // The key is trimmed and then escaped for the query: the inner blank becomes %20 and the plus
  // sign %2B, since a bare plus could be read as a blank.
  service_.Configure(std::string(" my key+1 "));
  Check("2001:DB8::1");
  EXPECT_EQ(server_.Last().Target, "/v3/2001%3ADB8%3A%3A1?short=1&key=my%20key%2B1");
  // The same address in lower case misses the entry stored for the upper-case text. No route
  // exists for it, but the request is recorded all the same, and that is what the count looks at.
  Check("2001:db8::1");
  EXPECT_EQ(RequestsFor("/v3/2001:db8::1"), 1U) << "cache keys are exact text";

  // An empty key removes the parameter from the query instead of sending "key=" with nothing after
  // it.
  service_.Configure(std::string(""));
  Check("::ffff:192.0.2.1");
  EXPECT_EQ(server_.Last().Target, "/v3/%3A%3Affff%3A192.0.2.1?short=1");
}

TEST_F(IpCheckServiceTest, FailuresGiveUnknownResultsAndNoLineHoldsTheKey) {
  const std::string key = "secret-key-42";
  service_.Configure(key);
  server_.Route("GET", "/v3/192.0.2.10", Reply::Json(200, "{not json"));
  // The server repeats the key in its message, so this reply shows that the service masks it in
  // text that comes from outside, both in the result and in the log.
  server_.Route("GET", "/v3/192.0.2.11",
                Reply::Json(401, R"({"status":"denied","message":"Key secret-key-42 is not valid."})"));

  const IpCheckResult malformed = Check("192.0.2.10");
  EXPECT_FALSE(malformed.Completed());
  EXPECT_EQ(malformed.Risk(), 100);
  ASSERT_TRUE(malformed.Error());
  // The error text of a parse failure is not fixed here; the test only requires the log line and
  // the result to carry the same one.
  EXPECT_EQ(logger_->Texts(Level::Error),
            std::vector<std::string>{"IP check for 192.0.2.10 failed: " + *malformed.Error()});

  const IpCheckResult echoed = Check("192.0.2.11");
  EXPECT_EQ(echoed.Error(), "Key *** is not valid.");
  EXPECT_EQ(logger_->Texts(Level::Error).back(), "IP check for 192.0.2.11 was not answered: Key *** is not valid.");

  PointAtNothing();
  // It gets the same key, so a connection error that quoted the full request address would be
  // caught by the check at the end.
  IpCheckService unreachable(key);
  unreachable.SetLogger(logger_);
  const IpCheckResult refused = Check(unreachable, "192.0.2.12");
  EXPECT_EQ(refused.Type(), Velmo::Api::IpCheck::IpOwnerType::Unknown);
  ASSERT_TRUE(refused.Error());
  EXPECT_EQ(logger_->Texts(Level::Error).back(), "IP check for 192.0.2.12 failed: " + *refused.Error());

  // Besides the key, parts of the query string are looked for, so a logged request address would
  // fail even with the key masked.
  ExpectNoLineHolds({key, "key=", "short=1"});
  // One request for each address means that neither failure was retried.
  EXPECT_EQ(RequestsFor("/v3/192.0.2.10") + RequestsFor("/v3/192.0.2.11"), 2U);
}

TEST_F(IpCheckServiceTest, TheCacheKeepsAnswersForItsTimeToLiveOnTheUtcClock) {
  server_.Route("GET", "/v3/192.0.2.20", Reply::Json(200, R"({"status":"ok"})"));
  const auto requests = [&] { return RequestsFor("/v3/192.0.2.20"); };

  // The first check stores an answer that lasts 60 minutes by default; the steps below go to one
  // second before that expiry and then onto it.
  Check("192.0.2.20");
  Check("192.0.2.20");
  EXPECT_EQ(requests(), 1U);
  Clock().Advance(59min + 59s);
  Check("192.0.2.20");
  EXPECT_EQ(requests(), 1U);

  // A new time-to-live applies to the next store; the entry keeps its expiry.
  service_.Configure(std::nullopt, 10min);
  // At exactly 60 minutes the old entry is gone. The second request stores its answer with the new
  // lifetime of 10 minutes, so it is still held 9 minutes later.
  Clock().Advance(1s);
  Check("192.0.2.20");
  EXPECT_EQ(requests(), 2U);
  Clock().Advance(9min);
  Check("192.0.2.20");
  EXPECT_EQ(requests(), 2U);

  // A lifetime of zero turns caching off for what is stored from now on. The extra minute lets the
  // 10-minute entry run out, so both checks reach the server and the count goes from 2 to 4.
  service_.Configure(std::nullopt, IpCheckService::Ttl::zero());
  Clock().Advance(1min);
  Check("192.0.2.20");
  Check("192.0.2.20");
  EXPECT_EQ(requests(), 4U);

  // The lifetime must be checked before the key is taken over, or a refused call would leave the
  // service half changed.
  const auto error = testing_support::ErrorOf<Velmo::Client::ArgumentOutOfRangeError>(
      [&] { service_.Configure(std::string("changed"), -1s); });
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(), "The cache TTL cannot be negative.");
  EXPECT_EQ(error->ParamName(), "cacheTtl");
  // The lifetime is still zero, so this check sends a new request whose target shows the key in
  // use.
  Check("192.0.2.20");
  EXPECT_EQ(server_.Last().Target, "/v3/192.0.2.20?short=1") << "the refused call changed no key";
}

TEST_F(IpCheckServiceTest, ThePublicAddressComesFromTheRedirectsLocation) {
  struct Case {
    const char* name;
    Reply reply;
    std::optional<std::string> address;
    std::vector<std::string> warnings;
  };
  // Builds the 302 answer whose Location header carries the address.
  const auto redirect = [](std::string location) {
    Reply reply = Reply::Text(302, "");
    reply.Headers = {{"Location", std::move(location)}};
    return reply;
  };
  // The address is the last part of the Location path, unescaped and trimmed, with the query
  // dropped. An answer without a redirect, or one whose path ends in no address, gives no value
  // and one warning.
  const std::vector<Case> cases = {
      {"absolute, escaped IPv6", redirect("https://ip.example/v3/2001%3Adb8%3A%3A1?short=1"), "2001:db8::1", {}},
      {"relative, escaped blanks", redirect("/v3/%20198.51.100.4%20"), "198.51.100.4", {}},
      {"no location", Reply::Json(200, "{}"), std::nullopt, {"Public IP lookup was not redirected: 200 OK"}},
      {"no address in it",
       redirect("/v3/home?x=1"),
       std::nullopt,
       {"Public IP lookup redirected to '/v3/home?x=1', which names no address."}},
  };
  // One route serves the cases in turn, with the handler picking the reply by this index. It is
  // atomic because the handler may run on another thread than the loop.
  std::atomic<std::size_t> current{0};
  server_.Route("GET", "/v3/", [&](const testing_support::ReceivedRequest&) { return cases[current.load()].reply; });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    current = i;
    logger_->Clear();
    // The same service is used throughout, so a public address remembered from an earlier case
    // would show up here as a wrong value.
    EXPECT_EQ(Run(service_.GetPublicIpAddressAsync()), cases[i].address);
    EXPECT_EQ(logger_->Texts(Level::Warning), cases[i].warnings);
    EXPECT_EQ(server_.Last().Target, "/v3/");
  }

  PointAtNothing();
  IpCheckService unreachable;
  unreachable.SetLogger(logger_);
  logger_->Clear();
  EXPECT_EQ(Run(unreachable.GetPublicIpAddressAsync()), std::nullopt);
  ASSERT_EQ(logger_->Texts(Level::Warning).size(), 1U);
  // A result of 0 means that the line starts with this prefix; the rest depends on the connection
  // error and is left open.
  EXPECT_EQ(logger_->Texts(Level::Warning).front().rfind("Public IP lookup failed: ", 0), 0U);
}

TEST_F(IpCheckServiceTest, WithoutAnAddressTheDevicesPublicAddressIsChecked) {
  Reply redirect = Reply::Text(302, "");
  redirect.Headers = {{"Location", "/v3/2001%3Adb8%3A%3A1"}};
  // Switches the route from redirecting to a plain answer halfway through the test.
  std::atomic<bool> redirects{true};
  server_.Route("GET", "/v3/",
                [&](const testing_support::ReceivedRequest&) { return redirects ? redirect : Reply::Json(200, "{}"); });
  server_.Route("GET", "/v3/2001:db8::1",
                Reply::Json(200, R"({"status":"ok","network":{"type":"Wireless"},"location":{"country_code":"FR"}})"));

  const IpCheckResult result = Check(std::nullopt);
  EXPECT_EQ(result.ToString(),
            "2001:db8::1 Wireless (legitimate: True, risk: 50, confidence: 0, provider: -, country: FR)");
  EXPECT_EQ(server_.Last().Target, "/v3/2001%3Adb8%3A%3A1?short=1");
  // Blank text counts as no address. The public address is looked up again, but its check comes
  // from the cache, so the count below stays at 1.
  EXPECT_TRUE(Run(service_.IsLegitimateAsync(std::string("  "))));
  EXPECT_EQ(RequestsFor("/v3/2001:db8::1"), 1U);

  redirects = false;
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Check(std::string("")),
              IpCheckResult::Unknown("", "The device's public IP address could not be resolved."));
  // Two lookups were redirected and two were not, which makes 4.
  EXPECT_EQ(RequestsFor("/v3/"), 4U) << "an unresolved public address is not cached";
}

}  // namespace

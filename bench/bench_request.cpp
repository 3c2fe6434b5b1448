// One full request through the REST client runtime (build, send, decode, response record)
// against a loopback server, beside the same exchange made with bare libcurl, and beside the
// clients a C++ user would write by hand: libcurl or cpp-httplib with nlohmann::json.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/client/ApiClient.h"
#include "api/client/model/ModelBase.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpClientHandler.h"
#include "platform/http/RecordingHandler.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace bench_client {
struct Traits {
  static constexpr std::string_view kName = "Velmo.Bench";
  static constexpr Velmo::Client::Generation kGeneration = Velmo::Client::Generation::B;
  static constexpr std::string_view kApiVersion = "1.0.0";
  static std::string DefaultBasePath() { return "http://127.0.0.1"; }
};
}  // namespace bench_client

class Score : public Velmo::Client::ModelBase<Score> {
 public:
  explicit Score(Velmo::Client::Text player = {}, std::int64_t points = 0) : Player(std::move(player)), Points(points) {
    CheckRequired();
  }
  explicit Score(Velmo::Client::DecodeKey) {}
  Velmo::Client::Text Player;
  std::int64_t Points{0};
  static const Velmo::Client::ModelDescription<Score>& Describe() {
    static const auto description = Velmo::Client::ModelDescription<Score>("Score")
                                        .Required("player", &Score::Player)
                                        .Required("points", &Score::Points);
    return description;
  }
};

constexpr const char* kAnswer = R"({"player":"ann","points":1234})";
constexpr const char* kBody = R"({"player":"ann","points":1234})";

testing_support::LoopbackServer& Server() {
  static testing_support::LoopbackServer server(true);
  static bool routed = [] {
    server.Route("POST", "/v1/scores", testing_support::Reply::Json(200, kAnswer));
    return true;
  }();
  (void)routed;
  return server;
}

// One runtime exchange: build, encode, send over the kept connection, decode.
class RuntimeCaller {
 public:
  RuntimeCaller() : client_(Server().BaseUrl()), configuration_(std::make_shared<Configuration>()) {
    configuration_->SetAccessToken("token");
  }
  bool Call() {
    Velmo::Client::RequestOptions options;
    options.HeaderParameters.Add("Content-Type", "application/json");
    options.HeaderParameters.Add("Accept", "application/json");
    options.HeaderParameters.Add("Authorization", "Bearer token");
    options.Data = Score("ann", 1234);
    auto response = client_.Post<Score>("/v1/scores", options, configuration_);
    benchmark::DoNotOptimize(response);
    return response.Data() && response.Data()->Points == 1234;
  }

 private:
  using Configuration = Velmo::Client::Configuration<bench_client::Traits>;
  Velmo::Client::ApiClient<bench_client::Traits> client_;
  std::shared_ptr<Configuration> configuration_;
};

// The transport alone: the same request, built once by hand, sent through the HTTP client the
// runtime uses, without building it from options or decoding the answer.
class TransportCaller {
 public:
  TransportCaller() : client_(std::make_shared<http::HttpClientHandler>()), request_(NewRequest()) {}
  bool Call() {
    auto response = client_.SendAndWait(request_, {});
    benchmark::DoNotOptimize(response);
    return response->Body == kAnswer;
  }

 private:
  static std::shared_ptr<const http::HttpRequestMessage> NewRequest() {
    auto request = std::make_shared<http::HttpRequestMessage>();
    request->Method = "POST";
    request->RequestUri = Server().BaseUrl() + "/v1/scores";
    request->Headers = {{"User-Agent", "Velmo-Client-Generator/1.0.0/cpp"},
                        {"Accept", "application/json"},
                        {"Authorization", "Bearer token"}};
    request->Content = http::HttpContent{kBody, {{"Content-Type", "application/json; charset=utf-8"}}};
    return request;
  }
  http::HttpClient client_;
  std::shared_ptr<const http::HttpRequestMessage> request_;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// One libcurl handle configured once for the exchange: the address and the same header lines;
// the connection is kept from call to call.
class CurlHandle {
 public:
  CurlHandle() : url_(Server().BaseUrl() + "/v1/scores"), easy_(curl_easy_init()) {
    headers_ = curl_slist_append(headers_, "User-Agent: Velmo-Client-Generator/1.0.0/cpp");
    headers_ = curl_slist_append(headers_, "Accept: application/json");
    headers_ = curl_slist_append(headers_, "Authorization: Bearer token");
    headers_ = curl_slist_append(headers_, "Content-Type: application/json; charset=utf-8");
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &answer_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  }
  ~CurlHandle() {
    curl_slist_free_all(headers_);
    curl_easy_cleanup(easy_);
  }
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;

  // Posts `body` and collects the answer; true when the exchange ended with status 200.
  bool Post(std::string_view body) {
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.data());
    answer_.clear();
    long status = 0;
    return curl_easy_perform(easy_) == CURLE_OK && curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
           status == 200;
  }
  const std::string& Answer() const { return answer_; }

 private:
  std::string url_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::string answer_;
};

// The same exchange with bare libcurl: the fixed body, the answer compared as text.
class BareCurlCaller {
 public:
  bool Call() {
    const bool ok = curl_.Post(kBody) && curl_.Answer() == kAnswer;
    benchmark::DoNotOptimize(curl_.Answer());
    return ok;
  }

 private:
  CurlHandle curl_;
};

// What a hand-written client decodes the answer into.
struct PlainScore {
  std::string player;
  std::int64_t points = 0;
};

std::string EncodeByHand(const PlainScore& score) {
  return nlohmann::json{{"player", score.player}, {"points", score.points}}.dump();
}

// Checks the members as a careful hand-written client would; false for an answer that does not fit.
bool DecodeByHand(const std::string& body, PlainScore& score) {
  const auto document = nlohmann::json::parse(body, nullptr, false);
  if (!document.is_object()) return false;
  const auto player = document.find("player");
  const auto points = document.find("points");
  if (player == document.end() || !player->is_string() || points == document.end() || !points->is_number_integer())
    return false;
  score.player = player->get<std::string>();
  score.points = points->get<std::int64_t>();
  return true;
}

// A hand-written client over libcurl: the body encoded from a plain struct with nlohmann::json,
// sent on the handle configured once, and the answer decoded into the struct.
class CurlJsonCaller {
 public:
  bool Call() {
    const std::string body = EncodeByHand({"ann", 1234});
    PlainScore score;
    const bool ok = curl_.Post(body) && DecodeByHand(curl_.Answer(), score) && score.points == 1234;
    benchmark::DoNotOptimize(score);
    return ok;
  }

 private:
  CurlHandle curl_;
};

// A hand-written client over cpp-httplib's client, the connection kept and Nagle's delay off,
// with the same encoding and decoding.
class HttplibJsonCaller {
 public:
  HttplibJsonCaller() : client_("127.0.0.1", Server().Port()) {
    client_.set_keep_alive(true);
    client_.set_tcp_nodelay(true);
  }
  bool Call() {
    const std::string body = EncodeByHand({"ann", 1234});
    const httplib::Headers headers = {{"User-Agent", "Velmo-Client-Generator/1.0.0/cpp"},
                                      {"Accept", "application/json"},
                                      {"Authorization", "Bearer token"}};
    const auto result = client_.Post("/v1/scores", headers, body, "application/json; charset=utf-8");
    PlainScore score;
    const bool ok = result && result->status == 200 && DecodeByHand(result->body, score) && score.points == 1234;
    benchmark::DoNotOptimize(score);
    return ok;
  }

 private:
  httplib::Client client_;
};

void BM_RuntimeRequest(benchmark::State& state) {
  RuntimeCaller runtime;
  for (auto _ : state)
    if (!runtime.Call()) state.SkipWithError("wrong answer");
}
BENCHMARK(BM_RuntimeRequest)->UseRealTime()->MinTime(2.0);

void BM_BareCurlRequest(benchmark::State& state) {
  BareCurlCaller bare;
  for (auto _ : state)
    if (!bare.Call()) state.SkipWithError("request failed");
}
BENCHMARK(BM_BareCurlRequest)->UseRealTime()->MinTime(2.0);

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

// Two side by side in one run: each iteration makes a block of exchanges of one and then a
// block of the other (in turns first), so that a busy machine slows both alike; a block keeps
// each connection as warm as a run of its own would. Reports the median time per exchange of
// each and their ratio: the whole runtime, or the transport alone, beside bare libcurl or a
// hand-written client.
template <class Caller, class Peer = BareCurlCaller>
void BesidePeer(benchmark::State& state, const char* label, const char* peerLabel = "curl_us") {
  constexpr int kBlock = 50;
  Caller runtime;
  Peer peer;
  std::vector<double> runtimeTimes;
  std::vector<double> peerTimes;
  bool ok = true;
  auto timed = [&ok](auto& caller, std::vector<double>& times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBlock; ++i) ok = caller.Call() && ok;
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                    kBlock);
  };
  bool runtimeFirst = true;
  for (auto _ : state) {
    if (runtimeFirst) {
      timed(runtime, runtimeTimes);
      timed(peer, peerTimes);
    } else {
      timed(peer, peerTimes);
      timed(runtime, runtimeTimes);
    }
    runtimeFirst = !runtimeFirst;
  }
  if (!ok) state.SkipWithError("request failed");
  const double runtimeMedian = Median(runtimeTimes);
  const double peerMedian = Median(peerTimes);
  state.counters[label] = runtimeMedian;
  state.counters[peerLabel] = peerMedian;
  state.counters["ratio"] = peerMedian > 0 ? runtimeMedian / peerMedian : 0;
}
void BM_RuntimeBesideBareCurl(benchmark::State& state) { BesidePeer<RuntimeCaller>(state, "runtime_us"); }
BENCHMARK(BM_RuntimeBesideBareCurl)->UseRealTime()->MinTime(4.0);

void BM_TransportBesideBareCurl(benchmark::State& state) { BesidePeer<TransportCaller>(state, "transport_us"); }
BENCHMARK(BM_TransportBesideBareCurl)->UseRealTime()->MinTime(4.0);

void BM_RuntimeBesideCurlJson(benchmark::State& state) {
  BesidePeer<RuntimeCaller, CurlJsonCaller>(state, "runtime_us", "curl_json_us");
}
BENCHMARK(BM_RuntimeBesideCurlJson)->UseRealTime()->MinTime(4.0);

void BM_RuntimeBesideHttplibJson(benchmark::State& state) {
  BesidePeer<RuntimeCaller, HttplibJsonCaller>(state, "runtime_us", "httplib_json_us");
}
BENCHMARK(BM_RuntimeBesideHttplibJson)->UseRealTime()->MinTime(4.0);

// The runtime's own work alone (build, encode, decode, response record) over a handler that
// answers at once without a network.
void BM_RuntimeWithoutNetwork(benchmark::State& state) {
  auto handler = std::make_shared<http::RecordingHandler>([](const http::HttpRequestMessage&) {
    http::HttpResponseMessage answer;
    answer.ReasonPhrase = "OK";
    answer.ContentHeaders.push_back({"Content-Type", {"application/json"}});
    answer.Body = kAnswer;
    return answer;
  });
  Velmo::Client::ApiClient<bench_client::Traits> client(std::make_shared<http::HttpClient>(handler),
                                                        std::string("http://127.0.0.1:1"), nullptr);
  auto configuration = std::make_shared<Velmo::Client::Configuration<bench_client::Traits>>();
  for (auto _ : state) {
    Velmo::Client::RequestOptions options;
    options.HeaderParameters.Add("Content-Type", "application/json");
    options.HeaderParameters.Add("Accept", "application/json");
    options.HeaderParameters.Add("Authorization", "Bearer token");
    options.Data = Score("ann", 1234);
    auto response = client.Post<Score>("/v1/scores", options, configuration);
    benchmark::DoNotOptimize(response);
  }
}
BENCHMARK(BM_RuntimeWithoutNetwork);

}  // namespace

BENCHMARK_MAIN();


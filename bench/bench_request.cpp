// One full request through the REST client runtime (build, send, decode, response record)
// against a loopback server, beside the same exchange made with bare libcurl.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "api/client/ApiClient.h"
#include "api/client/model/ModelBase.h"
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

void BM_RuntimeRequest(benchmark::State& state) {
  auto& server = Server();
  Velmo::Client::ApiClient<bench_client::Traits> client(server.BaseUrl());
  auto configuration = std::make_shared<Velmo::Client::Configuration<bench_client::Traits>>();
  configuration->SetAccessToken("token");
  for (auto _ : state) {
    Velmo::Client::RequestOptions options;
    options.HeaderParameters.Add("Content-Type", "application/json");
    options.HeaderParameters.Add("Accept", "application/json");
    options.HeaderParameters.Add("Authorization", "Bearer token");
    options.Data = Score("ann", 1234);
    auto response = client.Post<Score>("/v1/scores", options, configuration);
    if (response.Data()->Points != 1234) state.SkipWithError("wrong answer");
    benchmark::DoNotOptimize(response);
  }
}
BENCHMARK(BM_RuntimeRequest)->UseRealTime()->MinTime(2.0);

size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

void BM_BareCurlRequest(benchmark::State& state) {
  auto& server = Server();
  const std::string url = server.BaseUrl() + "/v1/scores";
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "User-Agent: Velmo-Client-Generator/1.0.0/cpp");
  headers = curl_slist_append(headers, "Accept: application/json");
  headers = curl_slist_append(headers, "Authorization: Bearer token");
  headers = curl_slist_append(headers, "Content-Type: application/json; charset=utf-8");
  headers = curl_slist_append(headers, "Expect:");
  std::string answer;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  for (auto _ : state) {
    answer.clear();
    if (curl_easy_perform(easy) != CURLE_OK || answer != kAnswer) state.SkipWithError("request failed");
    benchmark::DoNotOptimize(answer);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
}
BENCHMARK(BM_BareCurlRequest)->UseRealTime()->MinTime(2.0);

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


#include <gtest/gtest.h>

#include <sstream>

#include "api/client/ApiClient.h"
#include "api/client/model/JsonErrors.h"
#include "platform/http/RecordingHandler.h"
#include "tests/api/client/TestClients.h"

namespace {

using Velmo::Client::FileParameter;
using Velmo::Client::Json;
using Velmo::Client::RequestOptions;
using Velmo::Client::StringMap;
using Velmo::TestB::Client::ApiClient;
using Velmo::TestB::Client::Configuration;
using Velmo::TestB::Model::Profile;

constexpr const char* kBase = "https://api.example.test";

// Builds and "sends" through a recorder, so the exact request can be read back.
class RequestBuildingTest : public ::testing::Test {
 protected:
  RequestBuildingTest()
      : recorder_(std::make_shared<http::RecordingHandler>()),
        client_(std::make_shared<http::HttpClient>(recorder_), kBase, nullptr),
        config_(std::make_shared<Configuration>()) {}

  http::HttpRequestMessage Send(const std::string& path, const RequestOptions& options, const char* method = "POST") {
    if (std::string(method) == "GET") {
      client_.Get<std::string>(path, options, config_);
    } else {
      client_.Post<std::string>(path, options, config_);
    }
    return recorder_->LastRequest();
  }
  static std::string HeaderNames(const http::HeaderList& headers) {
    std::string names;
    for (const auto& [name, value] : headers) names += (names.empty() ? "" : ",") + name;
    return names;
  }

  std::shared_ptr<http::RecordingHandler> recorder_;
  ApiClient client_;
  std::shared_ptr<Configuration> config_;
};

TEST_F(RequestBuildingTest, PathAndQueryValuesArePercentEncodedAndJoinedAsTheyAre) {
  const struct {
    const char* path;
    std::vector<std::pair<std::string, std::string>> pathParameters;
    std::vector<std::pair<std::string, std::string>> query;
    const char* expected;
  } cases[] = {
      {"/v1/eventlog/index/{indexName}", {{"indexName", "a b/c"}}, {}, "/v1/eventlog/index/a%20b%2Fc"},
      {"/v1/user-tags", {}, {{"tag", "x y"}, {"company", "z"}}, "/v1/user-tags?tag=x%20y&company=z"},
      {"/v1/plain", {}, {}, "/v1/plain"},
      // The name goes as it is; the value is a data component (reserved characters escaped).
      {"/q", {}, {{"a[b]", "1&2=3?"}}, "/q?a[b]=1%262%3D3%3F"},
      {"/q", {}, {{"ids", "1"}, {"ids", "2"}}, "/q?ids=1&ids=2"},
      {"/u/{id}/{id}", {{"id", "\xC3\xA9~._-"}}, {}, "/u/%C3%A9~._-/%C3%A9~._-"},
      // A placeholder without a parameter stays as it is.
      {"/u/{missing}", {}, {}, "/u/{missing}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    RequestOptions options;
    for (const auto& [name, value] : c.pathParameters) options.PathParameters.Set(name, value);
    for (const auto& [name, value] : c.query) options.QueryParameters.Add(name, value);
    EXPECT_EQ(Send(c.path, options).RequestUri, std::string(kBase) + c.expected);
  }
}

TEST_F(RequestBuildingTest, DotSegmentPathValuesAreRefusedBeforeSending) {
  for (const char* value : {".", ".."}) {
    RequestOptions options;
    options.PathParameters.Set("key", value);
    EXPECT_THROW(Send("/v1/wallet/{key}", options), Velmo::Client::ArgumentError) << value;
  }
  // Dots inside a value are ordinary characters; an empty value stays allowed.
  RequestOptions dotted;
  dotted.PathParameters.Set("key", "a..b");
  EXPECT_EQ(Send("/v1/wallet/{key}", dotted).RequestUri, std::string(kBase) + "/v1/wallet/a..b");
  RequestOptions empty;
  empty.PathParameters.Set("key", "");
  EXPECT_EQ(Send("/v1/wallet/{key}", empty).RequestUri, std::string(kBase) + "/v1/wallet/");
  EXPECT_EQ(recorder_->Requests().size(), 2u);
}

TEST_F(RequestBuildingTest, HeadersGoOutInOrderWithExactValuesAndTheBodyCarriesItsOwnContentType) {
  config_->SetUserAgent("Agent/1.0");
  StringMap defaults;
  defaults.Set("X-Zeta", "z");
  defaults.Set("X-Alpha", " padded ");
  config_->SetDefaultHeaders(defaults);
  RequestOptions options;
  options.HeaderParameters.Add("Content-Type", "application/json");
  options.HeaderParameters.Add("Accept", "application/json");
  options.HeaderParameters.Add("X-GAME-ID", "G1 ");
  options.HeaderParameters.Add("Authorization", "Bearer t");
  options.Data = Profile("ann", 2);

  http::HttpRequestMessage request = Send("/v1/profiles", options);

  EXPECT_EQ(HeaderNames(request.Headers), "User-Agent,X-Zeta,X-Alpha,Accept,X-GAME-ID,Authorization");
  EXPECT_EQ(request.Headers[2].second, " padded ");
  EXPECT_EQ(request.Headers[4].second, "G1 ");
  ASSERT_TRUE(request.Content.has_value());
  EXPECT_EQ(request.Content->Headers, (http::HeaderList{{"Content-Type", "application/json; charset=utf-8"}}));
  EXPECT_EQ(request.Content->Bytes, R"({"name":"ann","level":2})");
}

TEST_F(RequestBuildingTest, WithoutDataARequestHasNoBodyAndNoContentType) {
  RequestOptions options;
  options.HeaderParameters.Add("Content-Type", "application/json");
  http::HttpRequestMessage request = Send("/v1/deletion-requests", options);
  EXPECT_FALSE(request.Content.has_value());
  for (const auto& [name, value] : request.Headers) EXPECT_NE(name, "Content-Type");
}

TEST_F(RequestBuildingTest, BodiesFollowTheContentTypeParameter) {
  // A file without a Content-Type parameter goes as octet-stream bytes.
  RequestOptions file;
  file.Data = FileParameter("a.bin", std::make_shared<std::istringstream>("\x01\x02raw"));
  http::HttpRequestMessage fileRequest = Send("/upload", file);
  EXPECT_EQ(fileRequest.Content->Bytes, "\x01\x02raw");
  EXPECT_EQ(fileRequest.Content->Headers, (http::HeaderList{{"Content-Type", "application/octet-stream"}}));

  RequestOptions form;
  form.HeaderParameters.Add("Content-Type", "application/x-www-form-urlencoded");
  form.FormParameters.Set("grant_type", "refresh_token");
  form.FormParameters.Set("refresh_token", "a b&c");
  http::HttpRequestMessage formRequest = Send("/token", form);
  EXPECT_EQ(formRequest.Content->Bytes, "grant_type=refresh_token&refresh_token=a+b%26c");
  EXPECT_EQ(formRequest.Content->Headers, (http::HeaderList{{"Content-Type", "application/x-www-form-urlencoded"}}));

  RequestOptions multipart;
  multipart.HeaderParameters.Add("Content-Type", "multipart/form-data");
  multipart.FormParameters.Set("note", "hi");
  multipart.FileParameters.Add("file", FileParameter("r.csv", "text/csv", std::make_shared<std::istringstream>("1,2")));
  http::HttpRequestMessage multipartRequest = Send("/upload", multipart);
  const std::string& contentType = multipartRequest.Content->Headers.at(0).second;
  ASSERT_EQ(contentType.rfind("multipart/form-data; boundary=\"---------", 0), 0u) << contentType;
  const std::string boundary = contentType.substr(contentType.find('"') + 1, 45);
  EXPECT_EQ(boundary.size(), 45u);
  EXPECT_EQ(boundary.find_first_of("abcdef"), std::string::npos) << "the UUID is upper case";
  const std::string& body = multipartRequest.Content->Bytes;
  EXPECT_NE(body.find("name=\"note\"\r\n\r\nhi\r\n"), std::string::npos);
  EXPECT_NE(body.find("Content-Type: text/csv\r\nContent-Disposition: form-data; name=\"file\"; filename=\"r.csv\"\r\n\r\n1,2"),
            std::string::npos);
  EXPECT_EQ(body.substr(body.size() - boundary.size() - 6), "--" + boundary + "--\r\n");

  // Text is a JSON string.
  RequestOptions text;
  text.Data = std::string("say \"hi\"");
  EXPECT_EQ(Send("/t", text).Content->Bytes, R"("say \"hi\"")");
}

TEST_F(RequestBuildingTest, HeadersThatCouldSplitTheHeaderBlockAreRefusedBeforeSending) {
  const struct {
    const char* name;
    std::string value;
  } cases[] = {
      {"X-Evil", "a\r\nInjected: 1"},
      {"X-Evil", "a\nb"},
      {"X-Evil", std::string("a\0b", 3)},
      {"X-Evil\r\nInjected", "1"},
  };
  for (const auto& c : cases) {
    RequestOptions options;
    options.HeaderParameters.Add(c.name, c.value);
    EXPECT_THROW(Send("/v1/x", options), std::invalid_argument);
  }
  config_->SetUserAgent("agent\r\nX: 1");
  EXPECT_THROW(Send("/v1/x", RequestOptions()), std::invalid_argument);
  config_->SetUserAgent("agent");
  StringMap bodyHeader;
  bodyHeader.Set("Content-Type", "text/plain");
  config_->SetDefaultHeaders(bodyHeader);
  EXPECT_THROW(Send("/v1/x", RequestOptions()), std::invalid_argument);
  StringMap badName;
  badName.Set("Bad Name", "v");
  config_->SetDefaultHeaders(badName);
  EXPECT_THROW(Send("/v1/x", RequestOptions()), std::invalid_argument);
  EXPECT_TRUE(recorder_->Requests().empty());
}

// A form or file part's name, file name and content type stand in the part's header lines.
TEST_F(RequestBuildingTest, MultipartPartFieldsThatCouldSplitAPartAreRefusedBeforeSending) {
  const auto content = [] { return std::make_shared<std::istringstream>("1,2"); };
  const struct {
    const char* label;
    std::string formName;
    std::string fileName;
    std::string partName;
    std::string contentType;
  } cases[] = {
      {"form name", "note\r\nX-Injected: 1", "r.csv", "file", "text/csv"},
      {"file part name", "note", "r.csv", "file\n", "text/csv"},
      {"file name", "note", "r.csv\r\n\r\nforged", "file", "text/csv"},
      {"file name with NUL", "note", std::string("r\0.csv", 6), "file", "text/csv"},
      {"content type", "note", "r.csv", "file", "text/csv\r\nContent-Length: 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RequestOptions options;
    options.HeaderParameters.Add("Content-Type", "multipart/form-data");
    options.FormParameters.Set(c.formName, "hi");
    options.FileParameters.Add(c.partName, FileParameter(c.fileName, c.contentType, content()));
    EXPECT_THROW(Send("/upload", options), Velmo::Client::ArgumentError);
    EXPECT_THROW(client_.PostAsync<std::string>("/upload", options, config_), Velmo::Client::ArgumentError);
  }
  EXPECT_TRUE(recorder_->Requests().empty());

  // Quotes and backslashes are ordinary characters there, escaped inside the quoted values; line
  // breaks in a text part's value are content.
  RequestOptions quoted;
  quoted.HeaderParameters.Add("Content-Type", "multipart/form-data");
  quoted.FormParameters.Set("say \"hi\"", "line 1\r\nline 2");
  quoted.FileParameters.Add("file", FileParameter("a\\b\".csv", "text/csv", content()));
  const std::string body = Send("/upload", quoted).Content->Bytes;
  EXPECT_NE(body.find("name=\"say \\\"hi\\\"\"\r\n\r\nline 1\r\nline 2\r\n"), std::string::npos) << body;
  EXPECT_NE(body.find("filename=\"a\\\\b\\\".csv\"\r\n"), std::string::npos) << body;
}

TEST_F(RequestBuildingTest, InvalidUtf8InABodyIsAClearEncodeErrorAndNothingIsSent) {
  RequestOptions options;
  options.HeaderParameters.Add("Content-Type", "application/json");
  options.Data = Profile(std::string("bad \xC3\x28 text"));
  EXPECT_THROW(Send("/v1/profiles", options), Velmo::Client::JsonEncodeError);
  EXPECT_THROW(client_.PostAsync<std::string>("/v1/profiles", options, config_), Velmo::Client::JsonEncodeError);
  EXPECT_TRUE(recorder_->Requests().empty());
}

TEST_F(RequestBuildingTest, CookiesTravelAsARequestPropertyOnlyWhenThereAreSome) {
  auto handler = std::make_shared<http::HttpClientHandler>();
  ApiClient withHandler(std::make_shared<http::HttpClient>(handler), kBase, handler);
  RequestOptions none;
  EXPECT_EQ(withHandler.NewRequest("GET", "/x", none, *config_)->Properties.count("CookieContainer"), 0u);
  RequestOptions some;
  http::Cookie cookie;
  cookie.Name = "s";
  cookie.Value = "1";
  some.Cookies.push_back(cookie);
  auto request = withHandler.NewRequest("GET", "/x", some, *config_);
  ASSERT_EQ(request->Properties.count("CookieContainer"), 1u);
  EXPECT_EQ(std::any_cast<std::vector<http::Cookie>>(request->Properties["CookieContainer"]).size(), 1u);
}

TEST_F(RequestBuildingTest, ClientConstructionChecksItsArguments) {
  EXPECT_THROW(ApiClient(std::optional<std::string>()), Velmo::Client::ArgumentError);
  try {
    ApiClient empty{std::string()};
    ADD_FAILURE();
  } catch (const Velmo::Client::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "basePath cannot be empty");
  }
  try {
    ApiClient(nullptr, std::string(kBase), nullptr);
    ADD_FAILURE();
  } catch (const Velmo::Client::ArgumentNullError& error) {
    EXPECT_EQ(error.ParamName(), "client cannot be null");
  }
  // The default constructor takes the global instance's base path.
  EXPECT_EQ(ApiClient().BaseUrl(), "https://b.example.test");
}

TEST_F(RequestBuildingTest, DisposeClosesOnlyAClientTheApiClientMade) {
  auto owned = std::make_shared<ApiClient>(std::string(kBase));
  owned->Dispose();
  EXPECT_TRUE(owned->HttpClient()->IsDisposed());

  auto callers = std::make_shared<http::HttpClient>(recorder_);
  ApiClient borrowed(callers, kBase, nullptr);
  borrowed.Dispose();
  EXPECT_FALSE(callers->IsDisposed());
  borrowed.Post<std::string>("/still", RequestOptions(), config_);
  EXPECT_EQ(recorder_->LastRequest().RequestUri, std::string(kBase) + "/still");
}

}  // namespace

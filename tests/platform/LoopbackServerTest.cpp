/*
 * Sends more requests than the loopback server keeps, then checks that the count covers them all
 * while the stored list holds just the latest.
 */
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include "platform/http/HttpClientHandler.h"
#include "platform/http/HttpMessages.h"

using testing_support::LoopbackServer;

namespace {

TEST(LoopbackServerTest, KeepsOnlyTheMostRecentRequestsAndCountsThemAll) {
  LoopbackServer server;
  http::HttpClientHandler handler;
  const std::size_t sent = LoopbackServer::KeptRequests + 10;
  for (std::size_t i = 0; i < sent; ++i) {
    auto request = std::make_shared<http::HttpRequestMessage>();
    request->Method = "GET";
    request->RequestUri = server.BaseUrl() + "/n/" + std::to_string(i);
    handler.SendAndWait(request, {});
  }
  EXPECT_EQ(server.Count(), sent);
  // The zero timeout makes this a test of the present count, not a wait.
  EXPECT_TRUE(server.WaitForRequests(sent, std::chrono::milliseconds(0)));
  const auto kept = server.Received();
  ASSERT_EQ(kept.size(), LoopbackServer::KeptRequests);
  // Ten requests over the limit push out /n/0 to /n/9.
  EXPECT_EQ(kept.front().Path, "/n/10");
  EXPECT_EQ(kept.back().Path, "/n/" + std::to_string(sent - 1));
  EXPECT_EQ(server.Last().Path, kept.back().Path);
}

}  // namespace

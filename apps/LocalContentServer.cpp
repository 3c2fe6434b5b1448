/*
 * Serves a fixed set of text lists and placeholder videos over HTTP from this process. The
 * constructor turns each table entry into a GET route, binds a free port and starts the listener
 * thread; the destructor stops and joins it. Each list starts with its number of entries, followed
 * by three lines per entry: title, package name and video file.
 */
#include "apps/LocalContentServer.h"

#include <httplib.h>

#include <map>
#include <stdexcept>
#include <thread>

#include "platform/http/ListenerStart.h"

namespace sudoku {
namespace {

// Each list in every language the server knows; other languages fall back to the plain name.
const std::map<std::string, std::string> kFiles{
    {"/cross/android/sudoku.txt",
     "2\nVelmo Tiles\ncom.velmo.tiles\ntiles.mp4\nVelmo Words\ncom.velmo.words\nwords.mp4\n"},
    {"/cross/android/sudoku_EN.txt",
     "2\nVelmo Tiles\ncom.velmo.tiles\ntiles.mp4\nVelmo Words\ncom.velmo.words\nwords.mp4\n"},
    {"/cross/android/velmo_sdk.txt", "2\nVelmo Blocks\ncom.velmo.blocks\nblocks.mp4\nVelmo Cards\ncom.velmo.cards\ncards.mp4\n"},
    {"/cross/android/velmo_sdk_EN.txt",
     "2\nVelmo Blocks\ncom.velmo.blocks\nblocks.mp4\nVelmo Cards\ncom.velmo.cards\ncards.mp4\n"},
};
// These are the file names that the lists above give as the third line of an entry. A name added
// there needs one here too, or its request finds no route.
const char* kVideos[] = {"tiles.mp4", "words.mp4", "blocks.mp4", "cards.mp4"};

}  // namespace

struct LocalContentServer::Impl {
  httplib::Server server;
  std::thread thread;
};

LocalContentServer::LocalContentServer() : impl_(std::make_unique<Impl>()) {
  auto& server = impl_->server;
  for (const auto& [path, body] : kFiles)
    server.Get(path, [body](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "text/plain; charset=utf-8");
    });
  for (const char* video : kVideos)
    server.Get(std::string("/cross/video/") + video, [name = std::string(video)](const httplib::Request&,
                                                                                 httplib::Response& response) {
      // A few bytes stand for the clip: the player here only needs a file that reads.
      response.set_content("stand-in video " + name, "video/mp4");
    });
  // One request per connection, so that no idle kept-alive connection delays the stop in the
  // destructor.
  server.set_keep_alive_max_count(1);
  port_ = server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the local content server could not bind to 127.0.0.1");
  impl_->thread = http::ListenerStart{[&server] { return server.listen_after_bind(); },
                                      [&server] { return server.is_running(); }, [&server] { server.stop(); },
                                      std::chrono::seconds(5), "the local content server"}
                      .Start();
}

LocalContentServer::~LocalContentServer() {
  // Stopping first ends the listen call; a join without it would wait forever.
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string LocalContentServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace sudoku

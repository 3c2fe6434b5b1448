#pragma once
#include <fstream>
#include <istream>
#include <memory>
#include <string>

namespace Velmo::Client {

// A stream over a file that remembers the file's path (a FileParameter made from it takes the
// path as its name).
class FileStream : public std::fstream {
 public:
  FileStream(std::string path, std::ios::openmode mode);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A file to send or a file received. It holds its stream but does not own its lifetime beyond
// that; whoever consumes it closes the stream.
class FileParameter {
 public:
  static constexpr const char* kDefaultName = "no_name_provided";
  static constexpr const char* kDefaultContentType = "application/octet-stream";

  FileParameter() = default;
  // Name = the file's path when the stream is a FileStream, else the default name. Also the
  // implicit conversion from a stream.
  FileParameter(std::shared_ptr<std::istream> content);  // NOLINT(google-explicit-constructor)
  FileParameter(std::string fileName, std::shared_ptr<std::istream> content);
  FileParameter(std::string fileName, std::string contentType, std::shared_ptr<std::istream> content);

  std::string Name = kDefaultName;
  std::string ContentType = kDefaultContentType;
  std::shared_ptr<std::istream> Content;
};

}  // namespace Velmo::Client

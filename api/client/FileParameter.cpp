/*
 * Pairs a shared input stream with a name, given by the caller or taken from a stream that
 * remembers its path.
 */
#include "api/client/FileParameter.h"

namespace Velmo::Client {

// The base opens the file before path is moved from.
FileStream::FileStream(std::string path, std::ios::openmode mode) : std::fstream(path, mode), path_(std::move(path)) {}

FileParameter::FileParameter(std::shared_ptr<std::istream> content) : Content(std::move(content)) {
  // A null or other kind of stream fails the cast and leaves Name at its default.
  if (const auto* file = dynamic_cast<const FileStream*>(Content.get())) Name = file->Path();
}

FileParameter::FileParameter(std::string fileName, std::shared_ptr<std::istream> content)
    : Name(std::move(fileName)), Content(std::move(content)) {}

FileParameter::FileParameter(std::string fileName, std::string contentType, std::shared_ptr<std::istream> content)
    : Name(std::move(fileName)), ContentType(std::move(contentType)), Content(std::move(content)) {}

}  // namespace Velmo::Client

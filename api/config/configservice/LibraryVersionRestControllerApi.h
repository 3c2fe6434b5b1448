#pragma once
#include <optional>
#include <string>
#include <vector>

#include "api/client/model/Uuid.h"
#include "api/config/configservice/ConfigClient.h"
#include "api/config/configservice/LibraryVersion.h"
#include "platform/engine/Task.h"

namespace Velmo::BConfigApi::Api {

// Lists the version rules of the service runtime's libraries.
class ILibraryVersionRestControllerApiSync : public virtual Client::IApiAccessor {
 public:
  virtual std::vector<Model::LibraryVersion> GetAllLibraryVersions(Velmo::Client::Uuid gameId) = 0;
  virtual Client::ApiResponse<std::vector<Model::LibraryVersion>> GetAllLibraryVersionsWithHttpInfo(
      Velmo::Client::Uuid gameId) = 0;
};

class ILibraryVersionRestControllerApiAsync : public virtual Client::IApiAccessor {
 public:
  virtual engine::Task<std::vector<Model::LibraryVersion>> GetAllLibraryVersionsAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
  virtual engine::Task<Client::ApiResponse<std::vector<Model::LibraryVersion>>> GetAllLibraryVersionsWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) = 0;
};

class ILibraryVersionRestControllerApi : public ILibraryVersionRestControllerApiSync,
                                         public ILibraryVersionRestControllerApiAsync {};

// The version rules of the service runtime's libraries for one game, named by the UUID in the
// path; no game-id header and no bearer token are sent.
class LibraryVersionRestControllerApi : public Client::ApiAccessor, public ILibraryVersionRestControllerApi {
 public:
  using ApiAccessor::ApiAccessor;

  std::vector<Model::LibraryVersion> GetAllLibraryVersions(Velmo::Client::Uuid gameId) override;
  Client::ApiResponse<std::vector<Model::LibraryVersion>> GetAllLibraryVersionsWithHttpInfo(
      Velmo::Client::Uuid gameId) override;
  engine::Task<std::vector<Model::LibraryVersion>> GetAllLibraryVersionsAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) override;
  engine::Task<Client::ApiResponse<std::vector<Model::LibraryVersion>>> GetAllLibraryVersionsWithHttpInfoAsync(
      Velmo::Client::Uuid gameId, engine::CancellationToken token = {}) override;
};

}  // namespace Velmo::BConfigApi::Api

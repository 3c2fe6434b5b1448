/*
 * Strips advertising ids from request records by copying the record and resetting the id members,
 * leaving the caller's record untouched.
 */
#include "api/facade/AdIdExtensions.h"

#include "api/client/ClientErrors.h"

namespace Velmo::Api {
namespace {

// Shared null check, so the overloads all fail alike before touching a member.
template <class Request>
Request Copy(const std::optional<Request>& request) {
  if (!request) throw Client::ArgumentNullError("request");
  return *request;
}

}  // namespace

BAuthServer::Model::UserRegistrationRequest AdIdExtensions::WithoutAdIds(
    const std::optional<BAuthServer::Model::UserRegistrationRequest>& request) {
  auto copy = Copy(request);
  copy.VendorAdId.reset();
  copy.Idfv.reset();
  return copy;
}

// This record names its vendor id VendorId, where the other two use VendorAdId.
BGameApi::Model::SessionCreateRequest AdIdExtensions::WithoutAdIds(
    const std::optional<BGameApi::Model::SessionCreateRequest>& request) {
  auto copy = Copy(request);
  copy.Idfv.reset();
  copy.VendorId.reset();
  return copy;
}

BLevelApi::Model::ProgressLogRequest AdIdExtensions::WithoutAdIds(
    const std::optional<BLevelApi::Model::ProgressLogRequest>& request) {
  auto copy = Copy(request);
  copy.VendorAdId.reset();
  return copy;
}

}  // namespace Velmo::Api

#pragma once
#include "api/client/ApiAccessor.h"
#include "api/client/ApiClient.h"
#include "api/client/ApiException.h"
#include "api/client/Configuration.h"
#include "api/client/EndpointMembers.h"
#include "api/client/WebRequestPathBuilder.h"
#include "api/client/model/OpenAPIDateConverter.h"

// Declares, inside a service's client namespace, the runtime's names for that service's copy:
//   namespace Velmo::BProfileApi::Client {
//   struct Traits { ... };
//   VELMO_CLIENT_COPY_TYPES(Traits)
//   }
#define VELMO_CLIENT_COPY_TYPES(TRAITS)                                        \
  using Configuration = ::Velmo::Client::Configuration<TRAITS>;                \
  using GlobalConfiguration = ::Velmo::Client::GlobalConfiguration<TRAITS>;    \
  using IReadableConfiguration = ::Velmo::Client::IReadableConfiguration<TRAITS>; \
  using ApiException = ::Velmo::Client::ApiException<TRAITS>;                  \
  using ApiClient = ::Velmo::Client::ApiClient<TRAITS>;                        \
  using ApiAccessor = ::Velmo::Client::ApiAccessor<TRAITS>;                    \
  using IApiAccessor = ::Velmo::Client::IApiAccessor<TRAITS>;                  \
  using RetryConfiguration = ::Velmo::Client::RetryConfiguration<TRAITS>;      \
  template <class T>                                                           \
  using ApiResponse = ::Velmo::Client::ApiResponse<T>;                         \
  using ::Velmo::Client::ExceptionFactory;                                     \
  using ::Velmo::Client::FileParameter;                                        \
  using ::Velmo::Client::IApiResponse;                                         \
  using ::Velmo::Client::Multimap;                                             \
  using ::Velmo::Client::OpenAPIDateConverter;                                 \
  using ::Velmo::Client::RequestOptions;                                       \
  using ::Velmo::Client::WebRequestPathBuilder;

// The copy's runtime templates are instantiated once, in the copy's own source, not in every
// endpoint file. At global scope after the copy's namespace, in the copy header:
//   VELMO_CLIENT_COPY_EXTERN(Velmo::BGameApi::Client::Traits)
// and in one source of the copy:
//   VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BGameApi::Client::Traits)
#define VELMO_CLIENT_COPY_TEMPLATES_(PREFIX, TRAITS)                 \
  PREFIX template class ::Velmo::Client::Configuration<TRAITS>;      \
  PREFIX template class ::Velmo::Client::GlobalConfiguration<TRAITS>; \
  PREFIX template class ::Velmo::Client::ApiException<TRAITS>;       \
  PREFIX template class ::Velmo::Client::ApiClient<TRAITS>;          \
  PREFIX template class ::Velmo::Client::ApiAccessor<TRAITS>;
#define VELMO_CLIENT_COPY_EXTERN(TRAITS) VELMO_CLIENT_COPY_TEMPLATES_(extern, TRAITS)
#define VELMO_CLIENT_COPY_INSTANTIATE(TRAITS) VELMO_CLIENT_COPY_TEMPLATES_(, TRAITS)

/*
 * Builds the request options of an endpoint call from a description and the call's arguments.
 * Describe merges an operation's entry with its endpoint's defaults; BuildRequestOptions then
 * checks the arguments, starts from the content headers, puts each argument in its place and adds
 * the identity headers last. Nothing is kept between calls: credentials are read from the
 * configuration each time.
 */
#include "api/client/Operation.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace Velmo::Client {

std::string_view MethodOf(Verb verb) {
  switch (verb) {
    case Verb::Get: return "GET";
    case Verb::Post: return "POST";
    case Verb::Put: return "PUT";
    case Verb::Delete: return "DELETE";
    case Verb::Head: return "HEAD";
    case Verb::Options: return "OPTIONS";
    // Patch leaves the switch so that every path returns a value.
    case Verb::Patch: break;
  }
  return "PATCH";
}

RequestOptions NewRequestOptions(const std::vector<std::string>& contentTypes, const std::vector<std::string>& accepts,
                                 AcceptSelection acceptRule) {
  RequestOptions options;
  // A selection without a value adds no header at all, rather than an empty one.
  if (auto contentType = ClientUtils::SelectHeaderContentType(contentTypes))
    options.HeaderParameters.Add("Content-Type", *contentType);
  if (auto accept = ClientUtils::SelectHeaderAccept(accepts, acceptRule)) options.HeaderParameters.Add("Accept", *accept);
  return options;
}

namespace {

void AddKeyHeader(RequestOptions& options, const std::string& name, const ConfigurationCore& configuration) {
  // The header name is also the name the key is looked up by in the configuration.
  auto value = configuration.GetApiKeyWithPrefix(name);
  if (value && !value->empty()) options.HeaderParameters.Add(name, *value);
}

void AddBearer(RequestOptions& options, const ConfigurationCore& configuration) {
  const auto token = configuration.CurrentAccessToken();
  // An Authorization header already in the options, such as one passed as a header argument, wins
  // over the configured token.
  if (token && !token->empty() && !options.HeaderParameters.ContainsKey("Authorization"))
    options.HeaderParameters.Add("Authorization", "Bearer " + *token);
}

void AddBasic(RequestOptions& options, const ConfigurationCore& configuration) {
  const std::string username = configuration.Username().value_or("");
  const std::string password = configuration.Password().value_or("");
  // One non-empty half is enough: user "ann" without a password is encoded as "ann:".
  if (username.empty() && password.empty()) return;
  options.HeaderParameters.Add("Authorization", "Basic " + ClientUtils::Base64Encode(username + ":" + password));
}

}  // namespace

void AddIdentity(RequestOptions& options, Identity identity, const ConfigurationCore& configuration) {
  switch (identity) {
    case Identity::None: return;
    case Identity::GameId: AddKeyHeader(options, "X-GAME-ID", configuration); return;
    case Identity::GameIdAndBearer:
      AddKeyHeader(options, "X-GAME-ID", configuration);
      AddBearer(options, configuration);
      return;
    case Identity::BuildKey: AddKeyHeader(options, "X-BUILD-KEY", configuration); return;
    case Identity::Basic: AddBasic(options, configuration); return;
  }
}

// The class name, name and path are kept as views, so their text must outlive the operation; the
// parameters are moved in.
Operation Describe(std::string_view className, std::string_view name, Verb verb, std::string_view path,
                   const OperationOverrides& overrides, const EndpointDefaults& defaults,
                   std::vector<Parameter> parameters) {
  const bool hasBody = std::any_of(parameters.begin(), parameters.end(),
                                   [](const Parameter& parameter) { return parameter.place == Place::Body; });
  Operation operation{
      .className = className, .name = name, .verb = verb, .path = path, .parameters = std::move(parameters)};
  // An entry's own content types apply even without a Body parameter, as a form operation needs.
  // The endpoint's defaults apply only with one; otherwise the list stays empty.
  if (!overrides.contentTypes.empty()) {
    operation.contentTypes = overrides.contentTypes;
  } else if (hasBody) {
    operation.contentTypes = defaults.bodyContentTypes;
  }
  // The optional tells "not set" from Identity::None, so an entry can switch identity off.
  operation.identity = overrides.identity.value_or(defaults.identity);
  // With no override the list keeps the Operation's own initial value, application/json; the
  // endpoint defaults have no say in it.
  if (!overrides.accepts.empty()) operation.accepts = overrides.accepts;
  return operation;
}

RequestOptions BuildRequestOptions(const Operation& operation, std::initializer_list<Argument> arguments,
                                   const ConfigurationCore& configuration, AcceptSelection acceptRule,
                                   RaiseApiError raise) {
  // A call that does not match its description would send a request it never meant.
  if (arguments.size() != operation.parameters.size())
    throw std::logic_error(std::string(operation.className) + "->" + std::string(operation.name) + " takes " +
                           std::to_string(operation.parameters.size()) + " arguments, not " +
                           std::to_string(arguments.size()));
  // The counts are equal from here on, so one index serves both lists.
  const std::size_t count = arguments.size();
  // A pass of its own, so the first missing parameter in declaration order is reported before any
  // options exist. `raise` is expected to throw: if it returned, the loop would go on and the
  // missing argument would merely be left out below.
  for (std::size_t i = 0; i < count; ++i) {
    const Parameter& parameter = operation.parameters[i];
    if (parameter.required && !arguments.begin()[i].Present())
      raise(400, "Missing required parameter '" + std::string(parameter.name) + "' when calling " +
                     std::string(operation.className) + "->" + std::string(operation.name));
  }

  RequestOptions options = NewRequestOptions(operation.contentTypes, operation.accepts, acceptRule);
  for (std::size_t i = 0; i < count; ++i) {
    const Parameter& parameter = operation.parameters[i];
    const Argument& argument = arguments.begin()[i];
    // Must come before the switch: the body and file calls dereference an optional or pointer
    // without checking it. An optional parameter left null thus leaves no trace in the request.
    if (!argument.Present()) continue;
    const std::string wireName(parameter.WireName());
    switch (parameter.place) {
      case Place::Path: options.PathParameters.Set(wireName, argument.Text()); break;
      case Place::Query: argument.AddQuery(options.QueryParameters, wireName); break;
      case Place::Header: options.HeaderParameters.Add(wireName, argument.Text()); break;
      case Place::Form: options.FormParameters.Set(wireName, argument.Text()); break;
      case Place::File: argument.AddFile(options, wireName); break;
      // Assigns rather than adds, so with two Body parameters the later present one would replace
      // the earlier.
      case Place::Body: argument.SetBody(options); break;
    }
  }
  // Runs after the arguments are placed, because the bearer step looks for an Authorization header
  // among them.
  AddIdentity(options, operation.identity, configuration);
  return options;
}

}  // namespace Velmo::Client

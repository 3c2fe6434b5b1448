/*
 * Gives RequestOptions its member-by-member construction, copying and moving; copying one shares a
 * model body, held by shared pointer, instead of duplicating it.
 */
#include "api/client/RequestOptions.h"

namespace Velmo::Client {

RequestOptions::RequestOptions() = default;
RequestOptions::~RequestOptions() = default;
RequestOptions::RequestOptions(const RequestOptions&) = default;
RequestOptions::RequestOptions(RequestOptions&&) noexcept = default;
RequestOptions& RequestOptions::operator=(const RequestOptions&) = default;
RequestOptions& RequestOptions::operator=(RequestOptions&&) noexcept = default;

}  // namespace Velmo::Client

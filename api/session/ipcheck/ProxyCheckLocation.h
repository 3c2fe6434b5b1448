#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::Api::IpCheck {

#define VELMO_PROXY_CHECK_LOCATION_MEMBERS(X) X(Text, CountryCode, "country_code", Optional)

// Where the reputation service places an address; only the country is read.
class ProxyCheckLocation : public Client::ModelBase<ProxyCheckLocation> {
 public:
  VELMO_MODEL(ProxyCheckLocation, VELMO_PROXY_CHECK_LOCATION_MEMBERS)
};

}  // namespace Velmo::Api::IpCheck

#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_APP_OPEN_ADS_FIELDS_MEMBERS(X) \
  X(Text, AdUnitId, "adUnitId", Optional)

// The app-open ad unit of one platform.
class AppOpenAdsFields : public Velmo::Client::ModelBase<AppOpenAdsFields> {
 public:
  VELMO_MODEL(AppOpenAdsFields, VELMO_GAME_APP_OPEN_ADS_FIELDS_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model

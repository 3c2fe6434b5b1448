/*
 * Describes the record of a localization file through one member list, which the class body here
 * and the definition in the source file both expand.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BConfigApi::Model {

#define VELMO_CONFIG_LOCALIZATION_DATA_MEMBERS(X) \
  X(Text, Name, "name", Required)                 \
  X(Text, Category, "category", Required)         \
  X(std::int32_t, Level, "level", Required)

// The record of an uploaded localization file.
class LocalizationData : public Velmo::Client::ModelBase<LocalizationData> {
 public:
  VELMO_MODEL(LocalizationData, VELMO_CONFIG_LOCALIZATION_DATA_MEMBERS)
};

}  // namespace Velmo::BConfigApi::Model

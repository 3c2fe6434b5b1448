#pragma once
#include <optional>

#include "api/client/FileParameter.h"
#include "api/client/model/ModelBase.h"

namespace Velmo::BConfigApi::Model {

#define VELMO_CONFIG_SAVE1_REQUEST_MEMBERS(X) \
  X(std::optional<Velmo::Client::FileParameter>, File, "file", Required)

// The localization upload's form as the service describes it: one file. The upload operation
// takes its file as an argument instead, and a file has no JSON form, so writing this model
// with a file, or reading one, fails with the codec's error.
class Save1Request : public Velmo::Client::ModelBase<Save1Request> {
 public:
  VELMO_MODEL(Save1Request, VELMO_CONFIG_SAVE1_REQUEST_MEMBERS)
};

}  // namespace Velmo::BConfigApi::Model

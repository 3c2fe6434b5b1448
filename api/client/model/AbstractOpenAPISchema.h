#pragma once
#include <any>
#include <string>

#include "api/client/model/JsonSettings.h"

namespace Velmo::Client {

// Base of bodies that are one of, or any of, several schemas. The codec writes such a body
// with its own ToJson. No model of the clients derives from it.
class AbstractOpenAPISchema {
 public:
  virtual ~AbstractOpenAPISchema() = default;

  virtual std::any ActualInstance() const = 0;
  virtual void SetActualInstance(std::any instance) = 0;
  virtual std::string ToJson() const = 0;

  bool IsNullable = false;
  std::string SchemaType;

  // Decoder settings that reject members the target does not know.
  static const JsonSettings& SerializerSettings();
  // The same, with unknown members ignored.
  static const JsonSettings& AdditionalPropertiesSerializerSettings();

 protected:
  AbstractOpenAPISchema() = default;
};

}  // namespace Velmo::Client

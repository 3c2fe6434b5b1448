#pragma once
#include <string>
#include <utility>

#include "Runtime/FirebaseService/AnyValue.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/FirebaseDefaultValue.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigParameter.h"

namespace Velmo::FirebaseService::RemoteConfig::Core {

// One declared parameter as the registry sees it: the name of its declaration and the
// parameter, whatever its T. The parameter must outlive the entry (declarations are static).
class RemoteConfigEntry {
 public:
  template <class T>
  RemoteConfigEntry(std::string name, const RemoteConfigParameter<T>& parameter)
      : name_(std::move(name)),
        parameter_(&parameter),
        key_(+[](const void* p) -> const std::string& { return Cast<T>(p).Key; }),
        default_(+[](const void* p) -> const FirebaseDefaultValue& { return Cast<T>(p).FirebaseDefaultValue; }),
        value_(+[](const void* p) { return AnyValue(Cast<T>(p).Value()); }) {}

  const std::string& Name() const { return name_; }
  const std::string& Key() const { return key_(parameter_); }
  const FirebaseDefaultValue& DefaultValue() const { return default_(parameter_); }
  // Asks the SDK, as the parameter's Value does.
  AnyValue CurrentValue() const { return value_(parameter_); }

 private:
  template <class T>
  static const RemoteConfigParameter<T>& Cast(const void* p) {
    return *static_cast<const RemoteConfigParameter<T>*>(p);
  }

  std::string name_;
  const void* parameter_;
  const std::string& (*key_)(const void*);
  const FirebaseDefaultValue& (*default_)(const void*);
  AnyValue (*value_)(const void*);
};

}  // namespace Velmo::FirebaseService::RemoteConfig::Core

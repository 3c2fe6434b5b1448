#pragma once
#include <memory>

#include "Runtime/AdService/Adapters/Max/MaxAdAdapter.h"

namespace Velmo::AdService::Core {
class VelmoAdSettings;
}

namespace Velmo::AdService::Adapters::Max {

// Makes the MAX adapter a strategy drives. The settings are not read: the adapter takes its ids
// from the settings the strategy registered.
class MaxAdapterFactory {
 public:
  // The Orchestrated preset when orchestrated, else Default.
  static std::shared_ptr<MaxAdAdapter> Create(const std::shared_ptr<const Core::VelmoAdSettings>& settings,
                                              bool orchestrated);
  static std::shared_ptr<MaxAdAdapter> Create(const std::shared_ptr<const Core::VelmoAdSettings>& settings,
                                              const MaxAdAdapterOptions& options);
};

}  // namespace Velmo::AdService::Adapters::Max

/*
 * Turns the orchestrated flag into an options preset and builds a shared MaxAdAdapter from it; a
 * caller that brings its own options enters one step later and ends in the same make_shared call.
 */
#include "Runtime/AdService/Adapters/Max/MaxAdapterFactory.h"

namespace Velmo::AdService::Adapters::Max {

std::shared_ptr<MaxAdAdapter> MaxAdapterFactory::Create(const std::shared_ptr<const Core::VelmoAdSettings>& settings,
                                                        bool orchestrated) {
  return Create(settings, orchestrated ? MaxAdAdapterOptions::Orchestrated() : MaxAdAdapterOptions::Default());
}

std::shared_ptr<MaxAdAdapter> MaxAdapterFactory::Create(const std::shared_ptr<const Core::VelmoAdSettings>&,
                                                        const MaxAdAdapterOptions& options) {
  return std::make_shared<MaxAdAdapter>(options);
}

}  // namespace Velmo::AdService::Adapters::Max

/*
 * Stores a waterfall level, its ad unit id and the load state the caller starts it with;
 * construction checks nothing and starts no load.
 */
#include "Runtime/AdService/Adapters/Max/InterstitialAdElement.h"

#include <utility>

namespace Velmo::AdService::Adapters::Max {

InterstitialAdElement::InterstitialAdElement(InterstitialAdLevel adLevel, std::string interstitialAdUnitId,
                                             LoadState interstitialLoadState)
    : AdLevel(adLevel), InterstitialAdUnitId(std::move(interstitialAdUnitId)),
      InterstitialLoadState(interstitialLoadState) {}

}  // namespace Velmo::AdService::Adapters::Max

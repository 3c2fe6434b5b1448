/*
 * Maps the precision of a paid value to a constant name.
 */
#include "platform/adnetwork/AdValue.h"

namespace adnetwork {

const char* ToString(AdValue::PrecisionType precision) {
  switch (precision) {
    case AdValue::PrecisionType::Unknown: return "Unknown";
    case AdValue::PrecisionType::Estimated: return "Estimated";
    case AdValue::PrecisionType::PublisherProvided: return "PublisherProvided";
    case AdValue::PrecisionType::Precise: return "Precise";
  }
  // A number cast from outside the enumerators also reads as Unknown.
  return "Unknown";
}

}  // namespace adnetwork

/*
 * Instantiates the client runtime for the cross-promotion service's traits, the counterpart of the
 * header's extern line.
 */
#include "api/config/crosspromotion/CrossPromotionClient.h"

VELMO_CLIENT_COPY_INSTANTIATE(Velmo::BCrossPromotionApi::Client::Traits)

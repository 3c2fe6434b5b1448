/*
 * Ties each join-request state to its wire text and defines the model from the header's member
 * list.
 */
#include "api/team/ParticipationResponse.h"

namespace Velmo::BGameApi::Model {

// The unnamed argument's value is not used; its type alone picks this overload.
const Velmo::Client::EnumTable<ParticipationResponse::StatusEnum>& DescribeEnum(ParticipationResponse::StatusEnum) {
  using enum ParticipationResponse::StatusEnum;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A new state needs its pair here too.
  static const Velmo::Client::EnumTable<ParticipationResponse::StatusEnum> table("StatusEnum",
                                                                                 {{PENDING, "PENDING"},
                                                                                  {APPROVED, "APPROVED"},
                                                                                  {REJECTED, "REJECTED"},
                                                                                  {BANNED, "BANNED"},
                                                                                  {LEFT, "LEFT"},
                                                                                  {CANCELED, "CANCELED"}});
  return table;
}

VELMO_MODEL_DEFINITION(ParticipationResponse, VELMO_GAME_PARTICIPATION_RESPONSE_MEMBERS)

}  // namespace Velmo::BGameApi::Model

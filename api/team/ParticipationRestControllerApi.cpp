#include "api/team/ParticipationRestControllerApi.h"

namespace Velmo::BGameApi::Api {

VELMO_OPERATION(ParticipationRestControllerApi, CreateRequest, .verb = Verb::Post,
                .path = "/v1/team/participation/{teamId}/join", .parameters = {{"teamId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ParticipationRestControllerApi, GetPendingRequests, .verb = Verb::Get,
                .path = "/v1/team/participation/{teamId}/requests", .parameters = {{"teamId", Place::Path}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ParticipationRestControllerApi, HandleRequest, .verb = Verb::Post,
                .path = "/v1/team/participation/{requestId}/handle",
                .parameters = {{"requestId", Place::Path}, {"status", Place::Query, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ParticipationRestControllerApi, KickMember, .verb = Verb::Post, .path = "/v1/team/participation/kick",
                .parameters = {{"memberId", Place::Query}, {"reason", Place::Query, true}},
                .identity = Identity::GameIdAndBearer);
VELMO_OPERATION(ParticipationRestControllerApi, LeaveTeam, .verb = Verb::Post, .path = "/v1/team/participation/leave",
                .identity = Identity::GameIdAndBearer);
VELMO_ENDPOINT_DEFINITIONS(ParticipationRestControllerApi, VELMO_GAME_PARTICIPATION_REST_CONTROLLER_OPERATIONS)

}  // namespace Velmo::BGameApi::Api

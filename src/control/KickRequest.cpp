/*
 * Only tags the request as KICK; it carries no further data.
 */
#include "control/KickRequest.h"

namespace control {

KickRequest::KickRequest() : MovementRequest(MovementRequestType::KICK) {}

} // namespace control

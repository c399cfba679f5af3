#ifndef CONTROL_KICKREQUEST_H
#define CONTROL_KICKREQUEST_H

#include "control/MovementRequest.h"

namespace control {

// Start the ZMP kick.
class KickRequest : public MovementRequest {
public:
    KickRequest();
    virtual ~KickRequest() = default;
};

} // namespace control

#endif

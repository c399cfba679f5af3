#ifndef ACTION_INITEFFECTOR_H
#define ACTION_INITEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// Registers the player with its uniform number and team.
class InitEffector : public Effector {
public:
    InitEffector(int uniformNumber, const std::string &teamName);

    std::string toString() const override;

private:
    int uniformNumber;
    std::string teamName;
};

} // namespace action

#endif

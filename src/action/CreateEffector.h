#ifndef ACTION_CREATEEFFECTOR_H
#define ACTION_CREATEEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// Asks the server to create the robot body from a scene file.
class CreateEffector : public Effector {
public:
    CreateEffector(const std::string &scene, int robotType);

    std::string toString() const override;

private:
    std::string scene;
    int robotType;
};

} // namespace action

#endif

#ifndef ACTION_SAYEFFECTOR_H
#define ACTION_SAYEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// Team message broadcast through the server; the text is already encoded.
class SayEffector : public Effector {
public:
    explicit SayEffector(const std::string &message);

    std::string toString() const override;

private:
    std::string message;
};

} // namespace action

#endif

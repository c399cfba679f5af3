#ifndef ACTION_EFFECTOR_H
#define ACTION_EFFECTOR_H

#include <string>

namespace action {

// One command of the message sent to the server.
class Effector {
public:
    virtual ~Effector() = default;
    virtual std::string toString() const = 0;
};

} // namespace action

#endif

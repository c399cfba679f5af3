#ifndef DECISION_MAKING_POSITIONING_FORMATIONERROR_H
#define DECISION_MAKING_POSITIONING_FORMATIONERROR_H

#include <stdexcept>
#include <string>

namespace decision_making {
namespace positioning {

// A formation folder or file the player cannot start with. The message names
// the folder, or the file and the line, so that the line printed at start-up
// leads the user to the fault.
class FormationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace positioning
} // namespace decision_making

#endif

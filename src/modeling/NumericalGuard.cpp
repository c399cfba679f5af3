/*
 * Gates publishing on finiteness and reports only the first cycle of each failing run.
 */
#include "modeling/NumericalGuard.h"

#include <utility>

namespace modeling {

NumericalGuard::NumericalGuard(std::string what, std::ostream &errors) : what(std::move(what)), errors(errors) {}

bool NumericalGuard::accept(bool finite) {
    if (finite) {
        // A finite value ends the run, so the next failure is reported again.
        failing = false;
        return true;
    }
    if (!failing) {
        errors << "modeling: the " << what << " is not a number this cycle; keeping the last sound one" << std::endl;
        failing = true;
    }
    return false;
}

} // namespace modeling

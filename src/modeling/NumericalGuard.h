#ifndef MODELING_NUMERICALGUARD_H
#define MODELING_NUMERICALGUARD_H

#include <iostream>
#include <string>

namespace modeling {

// Keeps a numerical accident of one cycle from taking the player out of the
// match: an estimate that is not finite is not published (the caller keeps
// its previous value or resets), and one line goes to standard error when a
// run of such cycles begins; none while it lasts, so a lasting fault cannot
// flood the output.
class NumericalGuard {
public:
    // `what` names the estimate in the line written, e.g. "camera transform".
    explicit NumericalGuard(std::string what, std::ostream &errors = std::cerr);

    // True when the value may be published.
    bool accept(bool finite);

private:
    std::string what;
    std::ostream &errors;
    bool failing = false;
};

} // namespace modeling

#endif

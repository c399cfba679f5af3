#ifndef REPRESENTATIONS_REPRESENTATIONSLOADER_H
#define REPRESENTATIONS_REPRESENTATIONSLOADER_H

#include "representations/NavigationParams.h"

namespace representations {

// Hands the "representations" branch of the configuration to the records it
// configures: the navigation parameter sets.
class RepresentationsLoader {
public:
    static void setParameter(NavigationParams::Parameter &representations);
};

} // namespace representations

#endif

#ifndef CONTROL_KEYFRAME_LINEARKEYFRAMEPAGE_H
#define CONTROL_KEYFRAME_LINEARKEYFRAMEPAGE_H

#include <string>
#include <vector>

#include "control/keyframe/KeyframePage.h"

namespace control {
namespace keyframe {

// Moves in a straight line, joint by joint, from each posture to the next.
class LinearKeyframePage : public KeyframePage {
public:
    LinearKeyframePage() = default;
    explicit LinearKeyframePage(const std::string& name);

    std::vector<double> interpolate() override;
    void createInterpolators() override;
};

} // namespace keyframe
} // namespace control

#endif

#ifndef MODELING_SELFMODEL_H
#define MODELING_SELFMODEL_H

#include "modeling/NumericalGuard.h"
#include "representations/Self.h"
#include "tesmera_lib/math/Pose2D.h"

namespace modeling {

class FieldDescription;

// Where the agent stands on the field: the self-localisation's estimate,
// published as the Self record that decision making reads.
class SelfModel {
public:
    explicit SelfModel(const FieldDescription &field);
    virtual ~SelfModel() = default;

    // Publishes an estimate of the own pose (field frame). One that is not
    // finite is not published: the last sound pose stays, one line goes to
    // standard error, and false tells the caller to start its estimate
    // afresh.
    bool publishEstimate(const tesmera_lib::math::Pose2D &estimate);

    representations::Self &getObject() { return self; }
    const representations::Self &getObject() const { return self; }

private:
    const FieldDescription &field;
    representations::Self self;
    NumericalGuard poseGuard{"own pose estimate"};
};

} // namespace modeling

#endif

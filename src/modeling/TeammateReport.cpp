/*
 * Copies the fields of a decoded team message that the models need into a TeammateReport and
 * judges whether it may be used.
 */
#include "modeling/TeammateReport.h"

#include "representations/HearData.h"

namespace modeling {

using tesmera_lib::math::Pose2D;

TeammateReport TeammateReport::of(const representations::HearData &message) {
    TeammateReport report;
    report.time = message.getTime();
    report.uniformNumber = message.getUniformNumber();
    report.fromSelf = message.isFromSelf();
    report.emptyText = message.getMessage().empty();
    report.senderFallen = message.isFallen();
    // Messages carry only x and y, so the heading of each pose is set to 0.
    report.senderPosition = Pose2D(0.0, message.getHeardAgentXPosition(), message.getHeardAgentYPosition());
    report.ballPosition = Pose2D(0.0, message.getHeardBallXPosition(), message.getHeardBallYPosition());
    return report;
}

bool TeammateReport::isBelievable() const {
    // A foreign or undecodable message keeps uniform number 0 and so fails here.
    return !fromSelf && !emptyText && !senderFallen && uniformNumber >= 1 && uniformNumber <= 11;
}

} // namespace modeling

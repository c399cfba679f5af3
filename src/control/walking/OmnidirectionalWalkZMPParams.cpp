/*
 * Holds the twelve walk-mode parameter records, which stay all zero until the configuration fills
 * them, and the table that pairs each walk-branch key with its record in the order of
 * OmnidirectionalWalkZMParamsType. Lookup by type indexes that table and hands back a copy; lookup
 * by key scans it and hands back the record itself, so setWalkParameters can fill it in place.
 * findProblem and validate both run one check sequence, firstProblem, which stops at the first
 * refused value. A copy taken before the configuration is read is all zero, and it is refused for
 * its zero period.
 */
#include "control/walking/OmnidirectionalWalkZMPParams.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "control/ParameterProblem.h"
#include "tesmera_lib/utils/patterns/LeafReader.h"

namespace control {
namespace walking {

OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::normalParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::preciseParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::conductParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::turnParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::sprintParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::circleParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::conductTurnParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::turnConductParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::sprintTurnParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::turnSprintParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::conductSprintParams;
OmnidirectionalWalkZMPParams OmnidirectionalWalkZMPParams::sprintConductParams;

// Namespace-scope definitions of the constexpr members: before C++17 they are needed wherever
// those members are odr-used, for example when bound to a reference; from C++17 on they are
// redundant but allowed.
constexpr double OmnidirectionalWalkZMPParams::GRAVITY;
constexpr double OmnidirectionalWalkZMPParams::MAX_PERIOD_OVER_TC;

namespace {

// The first refused value in file order; false when the set is usable.
bool firstProblem(const OmnidirectionalWalkZMPParams &p, ParameterProblem &problem) {
    // Finiteness is checked for all six values before any range check, so a NaN period is reported
    // here rather than by the "greater than 0" check below.
    if (ParameterProblem::findNonFinite({{"period", p.period},
                                         {"zCom", p.zCom},
                                         {"zStep", p.zStep},
                                         {"doubleSupportRatio", p.doubleSupportRatio},
                                         {"ySeparation", p.ySeparation},
                                         {"armsCompensationFactor", p.armsCompensationFactor}},
                                        problem)) {
        return true;
    }
    // zStep, ySeparation and armsCompensationFactor only need to be finite; any sign passes.
    if (!(p.period > 0.0)) {
        problem = {"period", p.period, "the step period must be greater than 0"};
        return true;
    }
    if (!(p.zCom > 0.0)) {
        problem = {"zCom", p.zCom, "the pendulum height must be greater than 0"};
        return true;
    }
    if (!(p.doubleSupportRatio >= 0.0 && p.doubleSupportRatio < 1.0)) {
        problem = {"doubleSupportRatio", p.doubleSupportRatio, "must lie in [0, 1)"};
        return true;
    }
    // This runs only after zCom > 0 has passed, so the square root gets a positive argument and tc
    // is never 0. Example: zCom = 0.25 gives tc = sqrt(0.25 / 9.80665) ≈ 0.1597 s, so any period
    // up to about 15.97 s passes, and a period of 0.5 s gives a ratio of about 3.13.
    const double tc = std::sqrt(p.zCom / OmnidirectionalWalkZMPParams::GRAVITY);
    if (!(p.period / tc <= OmnidirectionalWalkZMPParams::MAX_PERIOD_OVER_TC)) {
        problem = {"period", p.period,
                   "too long for the pendulum height zCom = " + ParameterProblem::format(p.zCom) +
                       " (period / sqrt(zCom / " + ParameterProblem::format(OmnidirectionalWalkZMPParams::GRAVITY) +
                       ") must not exceed " +
                       ParameterProblem::format(OmnidirectionalWalkZMPParams::MAX_PERIOD_OVER_TC) + ")"};
        return true;
    }
    return false;
}

// The pointer lets forKey return a writable record rather than a copy.
struct ModeRecord {
    const char *key;
    OmnidirectionalWalkZMPParams *params;
};

// Indexed by OmnidirectionalWalkZMParamsType.
const std::vector<ModeRecord> &modeRecords() {
    // A function-local static is built on the first call, so it never depends on the order in
    // which static objects of different files are initialised; the addresses stay valid because
    // every record has static storage.
    static const std::vector<ModeRecord> records = {
        {"normal", &OmnidirectionalWalkZMPParams::normalParams},
        {"precise", &OmnidirectionalWalkZMPParams::preciseParams},
        {"conduct", &OmnidirectionalWalkZMPParams::conductParams},
        {"turn", &OmnidirectionalWalkZMPParams::turnParams},
        {"sprint", &OmnidirectionalWalkZMPParams::sprintParams},
        {"circle", &OmnidirectionalWalkZMPParams::circleParams},
        {"conduct-turn", &OmnidirectionalWalkZMPParams::conductTurnParams},
        {"turn-conduct", &OmnidirectionalWalkZMPParams::turnConductParams},
        {"sprint-turn", &OmnidirectionalWalkZMPParams::sprintTurnParams},
        {"turn-sprint", &OmnidirectionalWalkZMPParams::turnSprintParams},
        {"conduct-sprint", &OmnidirectionalWalkZMPParams::conductSprintParams},
        {"sprint-conduct", &OmnidirectionalWalkZMPParams::sprintConductParams}};
    return records;
}

} // namespace

OmnidirectionalWalkZMPParams::OmnidirectionalWalkZMPParams(double period, double zCom, double zStep,
                                                           double doubleSupportRatio, double ySeparation,
                                                           double armsCompensationFactor)
    : period(period), zCom(zCom), zStep(zStep), doubleSupportRatio(doubleSupportRatio), ySeparation(ySeparation),
      armsCompensationFactor(armsCompensationFactor) {}

OmnidirectionalWalkZMPParams
OmnidirectionalWalkZMPParams::getOmnidirectionalWalkZMPParams(OmnidirectionalWalkZMParamsType type) {
    const auto &records = modeRecords();
    // Any value outside the table throws before indexing. With twelve records, 12 and -1 both
    // throw, and 11 gives the "sprint-conduct" record.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(records.size())) {
        throw std::out_of_range("no walk parameters for walk parameter type " + std::to_string(index));
    }
    // This returns a copy, so a later configuration read does not change a set that was already
    // handed out.
    return *records[index].params;
}

// The match is exact and case-sensitive, and the first matching key wins.
OmnidirectionalWalkZMPParams *OmnidirectionalWalkZMPParams::forKey(const std::string &key) {
    for (const ModeRecord &record : modeRecords()) {
        if (key == record.key) {
            return record.params;
        }
    }
    return nullptr;
}

// The six fields are written through their addresses and nothing is checked here. A caller needs
// validate or findProblem afterwards to learn whether the filled set can drive the walk.
void OmnidirectionalWalkZMPParams::setWalkParameters(Parameter &leaf, OmnidirectionalWalkZMPParams &params) {
    tesmera_lib::utils::patterns::readLeaf<boost::property_tree::ptree, std::string>(
        leaf, {{"period", &params.period},
               {"zCom", &params.zCom},
               {"zStep", &params.zStep},
               {"doubleSupportRatio", &params.doubleSupportRatio},
               {"ySeparation", &params.ySeparation},
               {"armsCompensationFactor", &params.armsCompensationFactor}});
}

// The problem is read only when firstProblem returns true, so its default state never reaches the
// message.
std::string OmnidirectionalWalkZMPParams::findProblem() const {
    ParameterProblem problem;
    return firstProblem(*this, problem) ? problem.describe() : std::string();
}

// An empty mode adds nothing to the message. Mode "turn" appends ` (walk mode "turn")`.
void OmnidirectionalWalkZMPParams::validate(const std::string &source, const std::string &mode) const {
    ParameterProblem problem;
    if (firstProblem(*this, problem)) {
        throw std::invalid_argument(
            problem.refusal("walk", source, mode.empty() ? std::string() : " (walk mode \"" + mode + "\")"));
    }
}

} // namespace walking
} // namespace control

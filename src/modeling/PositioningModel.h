#ifndef MODELING_POSITIONINGMODEL_H
#define MODELING_POSITIONINGMODEL_H

#include <string>
#include <vector>

namespace representations {
class HearData;
}

namespace modeling {

// The formation roles of the team: this player's own proposal (entry i: the
// slot player i + 1 should take), the last proposal heard from each player,
// and the role vector the team synchronises on.
class PositioningModel {
public:
    static constexpr int TEAM_SIZE = 11;

    // Every heard proposal and the synchronised vector start as [0, 1, ..., 10];
    // the own proposal starts empty.
    PositioningModel();

    // Stores the proposal of a message of our team from player 2 ... 11 when
    // it carries eleven role entries (a short message carries none); the
    // goalkeeper's messages carry no proposal. The first message of player 11
    // starts the synchronisation: from then on decision making votes over the
    // proposals each cycle and sets the synchronised vector.
    void update(const representations::HearData &message, const std::string &teamName);

    std::vector<int> getMyRoleAssignmentVector() const { return myRoleAssignmentVector; }
    void setMyRoleAssignmentVector(const std::vector<int> &roles) { myRoleAssignmentVector = roles; }
    // Entry n - 1: the last proposal of player n.
    std::vector<std::vector<int>> getTeammatesRoleAssignmentVector() const { return teammatesRoleAssignmentVectors; }
    std::vector<int> getSynchronizedRoleAssignmentVector() const { return synchronizedRoleAssignmentVector; }
    void setSynchronizedRoleAssignmentVector(const std::vector<int> &roles) { synchronizedRoleAssignmentVector = roles; }
    bool isSynchronizationStarted() const { return synchronizationStarted; }

private:
    std::vector<int> myRoleAssignmentVector;
    std::vector<std::vector<int>> teammatesRoleAssignmentVectors;
    std::vector<int> synchronizedRoleAssignmentVector;
    bool synchronizationStarted = false;
};

} // namespace modeling

#endif

#ifndef ACTION_EFFECTORFACTORY_H
#define ACTION_EFFECTORFACTORY_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "action/Effector.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/math/Pose2D.h"

namespace action {

// Collects the commands of one message in the order they are added and
// renders them, always closed by "(syn)".
class EffectorFactory {
public:
    EffectorFactory();
    virtual ~EffectorFactory() = default;

    EffectorFactory(const EffectorFactory &) = delete;
    EffectorFactory &operator=(const EffectorFactory &) = delete;
    EffectorFactory(EffectorFactory &&) = default;
    EffectorFactory &operator=(EffectorFactory &&) = default;

    void clear();

    void addSayEffector(const std::string &message);
    void addCreateEffector(const std::string &scene, int robotType);
    void addInitEffector(int uniformNumber, const std::string &teamName);
    void addBeamEffector(const tesmera_lib::math::Pose2D &pose);
    // One command per joint, in joint index order.
    void addJointsEffectors(const representations::NaoJoints &joints);

    std::string toString() const;

private:
    std::vector<std::unique_ptr<Effector>> effectors;
    std::map<representations::NaoJoints::HINGE_JOINTS, std::string> jointsNames;
};

} // namespace action

#endif

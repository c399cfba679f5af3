#ifndef PERCEPTION_HEARPERCEPTOR_H
#define PERCEPTION_HEARPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"
#include "representations/HearData.h"

namespace perception {

// "(hear Tesmera 12.34 -23.61 msg)" or "(hear Tesmera 12.34 self msg)": a
// team message relayed by the server, written flat. The direction arrives in
// degrees and is kept in radians. The message is stored undecoded.
class HearPerceptor : public Perceptor {
public:
    explicit HearPerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~HearPerceptor() = default;

    const std::string &getTeam() const;
    double getTime() const;
    bool isFromSelf() const;
    // Horizontal direction the message came from; 0 for the agent's own.
    double getDirection() const;
    const std::string &getMessage() const;
    const representations::HearData &getHearData() const;

private:
    std::string team;
    double time;
    bool fromSelf;
    double direction;
    std::string message;
    representations::HearData hearData;
};

} // namespace perception

#endif

#ifndef PERCEPTION_GLOBALTIMEPERCEPTOR_H
#define PERCEPTION_GLOBALTIMEPERCEPTOR_H

#include "perception/Perceptor.h"

namespace perception {

// "(time (now 12.34))": the server's clock in seconds.
class GlobalTimePerceptor : public Perceptor {
public:
    explicit GlobalTimePerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~GlobalTimePerceptor() = default;

    double getGlobalTime() const;

private:
    double globalTime;
};

} // namespace perception

#endif

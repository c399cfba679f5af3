#ifndef PERCEPTION_PERCEPTION_H
#define PERCEPTION_PERCEPTION_H

namespace communication {
class Communication;
}

namespace perception {

// The perception front end: turns the current server message into this
// cycle's perception.
class Perception {
public:
    virtual ~Perception() = default;

    void perceive(communication::Communication &communication);
};

} // namespace perception

#endif

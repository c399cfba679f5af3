#include "utils/roboviz/Roboviz.h"

#include "utils/roboviz/RobovizStub.h"

namespace utils {
namespace roboviz {

const std::string Roboviz::ROBOVIZ_HOST = "localhost";
const std::string Roboviz::ROBOVIZ_PORT = "32769";

std::shared_ptr<Roboviz> Roboviz::instance;

std::shared_ptr<Roboviz> Roboviz::getInstance() {
    // The agent has one thread, so no locking.
    if (!instance) {
        instance = std::make_shared<RobovizStub>();
    }
    return instance;
}

} // namespace roboviz
} // namespace utils

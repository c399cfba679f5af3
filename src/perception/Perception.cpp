#include "perception/Perception.h"

#include "communication/Communication.h"

namespace perception {

void Perception::perceive(communication::Communication &) {}

} // namespace perception

#include "decision_making/behavior/set_play/FormationSetPlays.h"

namespace decision_making {
namespace behavior {

void FormationSetPlay::behave(modeling::Modeling &modeling) {
    goToDelaunayPositioning(modeling);
}

} // namespace behavior
} // namespace decision_making

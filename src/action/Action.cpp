/*
 * Defines the scene file path sent in the create command.
 */
#include "action/Action.h"

namespace action {

const std::string Action::NAO_SCENE_STRING = "rsg/agent/nao/nao_hetero.rsg";

} // namespace action

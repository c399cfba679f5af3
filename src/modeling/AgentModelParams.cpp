/*
 * Fills the agent model's settings from one configuration leaf. Each child key is matched by name;
 * only useTorsoObserverAttitude is read, and other keys are skipped. Its text goes through a
 * strict switch parser that accepts exactly four spellings and throws for anything else.
 */
#include "modeling/AgentModelParams.h"

#include "tesmera_lib/utils/patterns/ConfigurationValueError.h"

namespace modeling {

namespace {

bool parseSwitch(const std::string &value, const std::string &key, const std::string &source) {
    if (value == "true" || value == "1") {
        return true;
    }
    if (value == "false" || value == "0") {
        return false;
    }
    // The " in source" part is left out when the leaf carries no source name.
    std::string place = "for key \"" + key + "\"" + (source.empty() ? "" : " in " + source);
    throw tesmera_lib::utils::patterns::InvalidConfigurationValue(
        "\"" + value + "\" is not a switch (true or false) " + place, key, source);
}

} // namespace

void AgentModelParams::read(Parameter &leaf) {
    for (const auto &child : leaf.getContent()) {
        if (child.first == "useTorsoObserverAttitude") {
            useTorsoObserverAttitude = parseSwitch(child.second.data(), child.first, leaf.getSource());
        }
    }
}

} // namespace modeling

#ifndef TESMERA_LIB_UTILS_PATTERNS_CONFIGURABLE_H
#define TESMERA_LIB_UTILS_PATTERNS_CONFIGURABLE_H

namespace tesmera_lib {
namespace utils {
namespace patterns {

// Marks an object that takes its settings from the parameter tree; T is the
// deriving class. The reading itself is the deriving class's setParameter.
template <typename T>
class Configurable {
public:
    virtual ~Configurable() = default;
};

} // namespace patterns
} // namespace utils
} // namespace tesmera_lib

#endif

#ifndef TESMERA_LIB_MATH_INTERPOLATOR_H
#define TESMERA_LIB_MATH_INTERPOLATOR_H

namespace tesmera_lib {
namespace math {

// A value that depends on one real parameter (a progress fraction or a time).
template <typename T>
class Interpolator {
public:
    virtual ~Interpolator() = default;

    virtual T interpolate(double x) = 0;
};

} // namespace math
} // namespace tesmera_lib

#endif

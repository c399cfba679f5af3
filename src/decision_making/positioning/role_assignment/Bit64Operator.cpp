/*
 * Sets the fixed-width value either to a single signed power of two or to its upper limit,
 * checking the bit index first.
 */
#include "decision_making/positioning/role_assignment/Bit64Operator.h"

#include <limits>
#include <stdexcept>

namespace decision_making {
namespace positioning {
namespace role_assignment {

void Bit64Operator::setBit(int bit, bool negative) {
    if (bit < 0 || bit >= MAGNITUDE_BITS) {
        throw std::out_of_range("bit " + std::to_string(bit) + " lies outside the 256-bit magnitude");
    }
    // The value is cleared first so that exactly one bit remains; setBit(3, true) gives -8.
    value = 0;
    boost::multiprecision::bit_set(value, static_cast<unsigned>(bit));
    if (negative) {
        value = -value;
    }
}

void Bit64Operator::setMax() {
    // This maximum serves as the starting minimum for the relabel search in the Hungarian method.
    value = std::numeric_limits<boost::multiprecision::checked_int256_t>::max();
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

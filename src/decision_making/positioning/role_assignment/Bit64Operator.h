#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_BIT64OPERATOR_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_BIT64OPERATOR_H

#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace decision_making {
namespace positioning {
namespace role_assignment {

// A signed integer with 256 bits of magnitude, the number type of the
// Hungarian method's weights and labels: a weight is -2^rank with a rank up
// to 15 x 15 - 1 = 224, far beyond 64 bits. The storage is
// boost::multiprecision's fixed-width checked integer (sign and magnitude);
// a result that leaves the range throws std::overflow_error instead of
// wrapping round. Zero when built.
class Bit64Operator {
public:
    static constexpr int MAGNITUDE_BITS = 256;

    Bit64Operator() = default;
    explicit Bit64Operator(long long value) : value(value) {}

    // +2^bit, or -2^bit when negative; bit in 0 ... 255, std::out_of_range
    // otherwise.
    void setBit(int bit, bool negative = false);
    void setZero() { value = 0; }
    // The largest value: every magnitude bit set, positive.
    void setMax();

    bool isZero() const { return value.is_zero(); }
    bool isEqual(const Bit64Operator &other) const { return value == other.value; }
    bool isLessThan(const Bit64Operator &other) const { return value < other.value; }

    void assignValue(const Bit64Operator &other) { value = other.value; }
    void addValue(const Bit64Operator &other) { value += other.value; }
    void subtractValue(const Bit64Operator &other) { value -= other.value; }

    // Decimal, with a leading '-' when negative.
    std::string toString() const { return value.str(); }

private:
    boost::multiprecision::checked_int256_t value = 0;
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif

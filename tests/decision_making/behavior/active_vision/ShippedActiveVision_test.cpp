#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"

namespace decision_making::behavior::active_vision {
namespace {

using Grid = ActiveVisionFileParser;

const std::string SHIPPED = std::string(TESMERA_SOURCE_DIR) + "/configuration/core/active_vision/default_active_vision.txt";
const double PI = 3.141592653589793;

// The generator divides every place's values by their best.
TEST(ShippedActiveVision, LoadsWithValuesFromZeroToOneAndTheBestOfEveryPlaceOne) {
    const ActiveVisionFileParser table(SHIPPED);
    for (int i = 0; i < Grid::N_X; ++i) {
        for (int j = 0; j < Grid::N_Y; ++j) {
            double best = 0.0;
            for (int k = 0; k < Grid::N_PAN; ++k) {
                for (int l = 0; l < Grid::N_TILT; ++l) {
                    const double value = table.getValue(i, j, k, l);
                    ASSERT_GE(value, 0.0);
                    ASSERT_LE(value, 1.0);
                    best = std::max(best, value);
                }
            }
            EXPECT_EQ(1.0, best) << "at x = " << Grid::xOf(i) << ", y = " << Grid::yOf(j);
        }
    }
}

// From a corner the landmarks are all on the field's side: looking out of
// the field must be worth less than looking in. A mirrored or turned table
// would have it the other way round.
TEST(ShippedActiveVision, FromACornerLookingIntoTheFieldBeatsLookingOut) {
    const ActiveVisionFileParser table(SHIPPED);
    const int level = Grid::tiltIndex(0.0);
    const struct {
        int x, y;
        double in;
    } corners[] = {{1, 1, PI / 4}, {29, 1, 3 * PI / 4}, {29, 19, -3 * PI / 4}, {1, 19, -PI / 4}};
    for (const auto &c : corners) {
        const double in = table.getValue(c.x, c.y, Grid::panIndex(c.in), level);
        const double out = table.getValue(c.x, c.y, Grid::panIndex(c.in > 0 ? c.in - PI : c.in + PI), level);
        EXPECT_GT(in, out) << "at x = " << Grid::xOf(c.x) << ", y = " << Grid::yOf(c.y);
    }
}

} // namespace
} // namespace decision_making::behavior::active_vision

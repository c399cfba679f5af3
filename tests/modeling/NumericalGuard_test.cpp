/*
 * Checks that the guard reports a run of failed cycles with one error line when the run begins and
 * stays quiet for the rest of it, then reports again once a sound cycle has ended the run.
 */
#include "modeling/NumericalGuard.h"

#include <sstream>

#include <gtest/gtest.h>

using modeling::NumericalGuard;

TEST(NumericalGuardTest, OneLinePerRunOfBadCycles) {
    std::ostringstream errors;
    NumericalGuard guard("camera transform", errors);
    EXPECT_TRUE(guard.accept(true));
    EXPECT_FALSE(guard.accept(false));
    EXPECT_FALSE(guard.accept(false));
    EXPECT_FALSE(guard.accept(false));
    // Three failed cycles in a row leave a single line, which names the quantity given to the
    // constructor.
    EXPECT_EQ(errors.str(), "modeling: the camera transform is not a number this cycle; keeping the last sound one\n");
    EXPECT_TRUE(guard.accept(true));
    EXPECT_FALSE(guard.accept(false));
    const std::string text = errors.str();
    // The sound cycle ended the first run, so this failure opens a second run and writes the
    // second line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "a new run of bad cycles is reported again";
}

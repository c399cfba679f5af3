/*
 * Turns a recording of set-play samples into figures: when and how the mode ended, how near the
 * robot came to the ball, and how often the server moved the robot. judge scans from setAt for the
 * first run of the mode and takes the first later sample of another mode as its end. It then
 * follows the ball for FOLLOW_SECONDS. The other two functions look only at samples in the mode
 * and skip those that lack a needed position.
 */
#include "SetPlayFigures.h"

#include <algorithm>

namespace motion_lab {

using tesmera_lib::math::Vector2;

SetPlayFigures::Taken SetPlayFigures::judge(const std::vector<SetPlaySample> &samples, int mode, double setAt) {
    Taken taken;
    bool seen = false;
    std::size_t end = samples.size();
    // Samples before setAt are skipped. Samples of another mode are also skipped until the mode
    // has been seen.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].time < setAt) {
            continue;
        }
        // Until the server shows the mode, the one before is still on.
        if (samples[i].playMode == mode) {
            seen = true;
        } else if (seen) {
            end = i;
            break;
        }
    }
    if (end == samples.size()) {
        // An empty result covers two cases: the mode never showed, or it lasted to the last
        // sample.
        return taken;
    }
    taken.endedAfter = samples[end].time - setAt;
    taken.nextMode = samples[end].playMode;
    // An end 4.2 s after setAt is under 15 s, so it counts as legal. An end at 15.02 s is the drop
    // ball, so it does not.
    taken.legal = *taken.endedAfter < DROP_BALL_SECONDS;

    // Where the ball lay as the mode ended: the first exact position from
    // then on, and whether it rolls on from there.
    std::optional<Vector2<double>> from;
    // The window runs up to and including the end sample's time plus FOLLOW_SECONDS. With no ball
    // position in the window, rolledOn stays false.
    for (std::size_t i = end; i < samples.size() && samples[i].time <= samples[end].time + FOLLOW_SECONDS; ++i) {
        if (!samples[i].ball) {
            continue;
        }
        if (!from) {
            from = samples[i].ball;
        } else if ((*samples[i].ball - *from).abs() >= ROLLED_ON) {
            taken.rolledOn = true;
            break;
        }
    }
    return taken;
}

std::optional<double> SetPlayFigures::minDistance(const std::vector<SetPlaySample> &samples, int mode) {
    std::optional<double> nearest;
    for (const SetPlaySample &sample : samples) {
        if (sample.playMode != mode || !sample.robot || !sample.ball) {
            continue;
        }
        const double distance = (*sample.robot - *sample.ball).abs();
        // The first distance seeds the minimum. Each later one can only lower it.
        nearest = nearest ? std::min(*nearest, distance) : distance;
    }
    return nearest;
}

int SetPlayFigures::timesCarried(const std::vector<SetPlaySample> &samples, int mode) {
    int times = 0;
    std::optional<Vector2<double>> last;
    for (const SetPlaySample &sample : samples) {
        if (sample.playMode != mode) {
            // Leaving the mode forgets the last position, so a jump across a mode change is not
            // counted. Samples without a robot keep it, so the jump is measured between
            // consecutive vision cycles.
            last.reset();
            continue;
        }
        if (!sample.robot) {
            continue;
        }
        // For example, heads 0.2 m apart on two vision cycles in a row count once, while 0.04 m
        // counts nothing.
        if (last && (*sample.robot - *last).abs() >= CARRIED) {
            ++times;
        }
        last = sample.robot;
    }
    return times;
}

} // namespace motion_lab

#!/usr/bin/env python3
"""Writes the mirror image of a keyframe page: what the left side does, the
right side does, and the other way round.

    tools/motion-search/mirror_page.py \\
        configuration/core/control/keyframe/kick-left-leg.json \\
        configuration/core/control/keyframe/kick-right-leg.json --name kickRightLeg

Pitch joints keep their angle. Rolls and yaws change sign, because the two
sides' joints turn the same way about mirrored axes: a left leg moved
outwards by +0.2 becomes a right leg moved outwards by -0.2. The neck's yaw
changes sign, its pitch stays. Everything else (interpolator, speed rate,
deltas, step times) is copied. The player mirrors a page at run time by the
same rule (NaoJoints::getSimetricPositions, which leaves the neck alone); a
configuration test checks that the shipped right kick agrees with it.
"""

import argparse
import json
import sys

# Joint names after "left"/"right": these change sign in the mirror, the
# pitches keep their angle.
NEGATED = {"ShoulderYaw", "ArmRoll", "ArmYaw", "HipYawpitch", "HipRoll", "FootRoll"}
PITCHES = {"ShoulderPitch", "HipPitch", "KneePitch", "FootPitch"}
OTHER_SIDE = {"left": "right", "right": "left"}


def mirrored_entry(key, value):
    """The key and value that `key: value` becomes in the mirror image."""
    for side, other in OTHER_SIDE.items():
        joint = key[len(side):]
        if key.startswith(side) and joint in NEGATED | PITCHES:
            return other + joint, -value if joint in NEGATED else value
    return key, -value if key == "neckYaw" else value


def mirror_step(step):
    mirrored = dict(mirrored_entry(key, value) for key, value in step.items())
    # Keep the page's own key order, which readers of the files are used to.
    return {key: mirrored[key] for key in step}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--name", required=True, help="name of the mirrored page")
    arguments = parser.parse_args()
    with open(arguments.source) as stream:
        page = json.load(stream)
    if "steps" not in page:
        print("%s has no steps: only pages of joint steps can be mirrored" % arguments.source, file=sys.stderr)
        return 2
    page["name"] = arguments.name
    page["steps"] = [mirror_step(step) for step in page["steps"]]
    with open(arguments.target, "w") as stream:
        json.dump(page, stream, indent=4)
        stream.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

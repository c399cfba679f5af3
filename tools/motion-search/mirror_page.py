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
deltas, step times) is copied.
"""

import argparse
import json
import sys

# Joint names after "left"/"right" whose angle changes sign in the mirror.
NEGATED = {"ShoulderYaw", "ArmRoll", "ArmYaw", "HipYawpitch", "HipRoll", "FootRoll"}


def mirror_step(step):
    mirrored = {}
    for key, value in step.items():
        for side, other in (("left", "right"), ("right", "left")):
            if key.startswith(side) and key[len(side):] in NEGATED | {"ShoulderPitch", "HipPitch", "KneePitch",
                                                                       "FootPitch"}:
                joint = key[len(side):]
                mirrored[other + joint] = -value if joint in NEGATED else value
                break
        else:
            mirrored[key] = -value if key == "neckYaw" else value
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

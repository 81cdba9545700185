#!/usr/bin/env python3
"""Writes the default head-control table (default_active_vision.txt).

Each cell holds the worth of looking with gaze direction theta (field frame:
head pan plus the agent's heading) and head tilt from a place (x, y) of the
field: the share of the eight landmarks (four corner flags, four goal posts)
that fall inside the Nao camera's 120 x 120 degree view (with a margin), times
a preference for tilts below the horizon, which keep the ground in front of
the feet, where a ball near the agent lies, in view while the landmarks stay
in the picture. Values lie in (0, 1], so every head pose scores above zero.

Grid: x -15..15 m (31 cells), y -10..10 m (21), gaze -pi..pi in steps of
pi/32 (65 cells, the last one the same direction as the first), tilt -38.5 to
29.5 degrees in 7 steps (8 cells). Records: x, y, pan and tilt cell indices,
then the value; x varies fastest, then y, then pan, tilt slowest.
"""
import math
import sys

N_X, N_Y, N_PAN, N_TILT = 31, 21, 65, 8
CAMERA_HEIGHT = 0.505
HALF_VIEW = math.radians(60.0 - 5.0)
PREFERRED_TILT = math.radians(-20.0)
TILT_SPREAD = math.radians(30.0)
LANDMARKS = [(-15, 10, 0), (-15, -10, 0), (15, 10, 0), (15, -10, 0),
             (-15, 1.05, 0.8), (-15, -1.05, 0.8), (15, 1.05, 0.8), (15, -1.05, 0.8)]


def wrap(a):
    return (a + math.pi) % (2 * math.pi) - math.pi


def value(x, y, gaze, tilt):
    seen = 0
    for lx, ly, lz in LANDMARKS:
        dx, dy = lx - x, ly - y
        planar = math.hypot(dx, dy)
        if planar < 0.3:
            continue
        if abs(wrap(math.atan2(dy, dx) - gaze)) > HALF_VIEW:
            continue
        if abs(math.atan2(lz - CAMERA_HEIGHT, planar) - tilt) > HALF_VIEW:
            continue
        seen += 1
    preference = math.exp(-((tilt - PREFERRED_TILT) / TILT_SPREAD) ** 2)
    return preference * (0.1 + 0.9 * seen / len(LANDMARKS))


def main(path):
    d_tilt = math.radians(29.5 + 38.5) / 7
    with open(path, "w") as out:
        out.write("# head-control table: nX nY nPan nTilt, then records xIndex yIndex panIndex tiltIndex value\n")
        out.write("%d %d %d %d\n" % (N_X, N_Y, N_PAN, N_TILT))
        for t in range(N_TILT):
            tilt = math.radians(-38.5) + t * d_tilt
            for p in range(N_PAN):
                gaze = -math.pi + p * math.pi / 32
                for j in range(N_Y):
                    y = min(-10 + j + 0.5, 10.0)
                    row = []
                    for i in range(N_X):
                        x = min(-15 + i + 0.5, 15.0)
                        row.append("%d %d %d %d %.2f" % (i, j, p, t, value(x, y, gaze, tilt)))
                    out.write("\n".join(row) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "default_active_vision.txt")

#!/usr/bin/env python3
"""Rewrites the default formation's samples with the ball in the attacking third.

Usage: attack-formation.py IN.conf OUT.conf

For every sample whose ball lies at x >= 7 m (on the 30 x 20 field) the ten
outfield places are computed from the ball position; the goalkeeper's place
and every other sample are copied unchanged. Samples beyond the field (the
ball is clamped to it before interpolating) get the places that make a ball
on the field's edge land exactly on the shape below.
"""
import sys

SX = 30.0 / 105.0  # file coordinates are on a 105 x 68 pitch
SY = 20.0 / 68.0


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def attack(bx, by):
    """Places 1 to 10 (metres of the 30 x 20 field) for a ball at (bx, by)."""
    s = 1.0 if by > 0.01 else (-1.0 if by < -0.01 else 0.0)
    p = {9: (bx - 1.6, by),                            # behind the ball
         10: (min(13.8, bx + 3.0), -0.8 * s if s else 1.2),  # far post, in front of the goal mouth
         6: (bx - 3.0, by * 0.5),                      # farther behind, toward the middle
         4: (bx - 5.0, 3.0 + by * 0.3),                # holding midfielders
         5: (bx - 5.0, -3.0 + by * 0.3),
         1: (bx - 11.0, by * 0.15),                    # back line
         2: (bx - 10.0, 4.5 + by * 0.15),
         3: (bx - 10.0, -4.5 + by * 0.15)}
    for i, side in ((7, 1.0), (8, -1.0)):              # beside the ball
        y = by + side * 2.4
        p[i] = (bx - 1.8, clamp(y, -9.3, 9.3)) if abs(y) > 9.3 else (bx - 1.2, y)
    return {i: (clamp(x, -14.8, 14.8), clamp(y, -9.6, 9.6)) for i, (x, y) in p.items()}


def beyond(inner, edge, sample):
    """The sample value that interpolates to `edge` at the field's edge."""
    k = (sample - inner[0]) / (edge[0] - inner[0])
    return {i: tuple(a + (b - a) * k for a, b in zip(inner[1][i], edge[1][i])) for i in inner[1]}


def column(bx, by):
    if abs(by) > 10.0:
        g = 1.0 if by > 0 else -1.0
        return beyond((6.0 * g, attack(bx, 6.0 * g)), (10.0 * g, attack(bx, 10.0 * g)), by)
    return attack(bx, by)


def places(bx, by):
    if bx > 15.0:
        return beyond((11.0, column(11.0, by)), (15.0, column(15.0, by)), bx)
    return column(bx, by)


def main(src, dst):
    # shape: the places of the sample being read, None outside an attacking-third sample.
    out, in_sample, shape, index = [], False, None, 0
    for line in open(src):
        line = line.rstrip('\n')
        fields = line.split(' ')
        if not in_sample:
            if fields[0] == 'Ball':
                bx, by = float(fields[1]) * SX, float(fields[2]) * SY
                in_sample, index = True, 0
                shape = places(bx, by) if bx >= 7.0 - 1e-6 else None
        elif fields[0] in ('-----', 'End'):
            in_sample = False
        else:
            if shape is not None and 1 <= index <= 10:
                x, y = shape[index]
                line = '%s %.4f %.4f' % (fields[0], x / SX, y / SY)
            index += 1
        out.append(line)
    with open(dst, 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])

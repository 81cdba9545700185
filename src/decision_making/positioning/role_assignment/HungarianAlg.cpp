#include "decision_making/positioning/role_assignment/HungarianAlg.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

void HungarianAlg::reducedCost(Number& r, int row, int column) const {
    Number::sumMinus(r, rowLabel[row], columnLabel[column], weights[row][column]);
}

void HungarianAlg::hungarianLarge() {
    if (n < 0) {
        n = 0;
    }
    if (n > MAX_SIZE) {
        n = MAX_SIZE;
    }
    for (int i = 0; i < MAX_SIZE; ++i) {
        matchedColumn[i] = -1;
        matchedRow[i] = -1;
    }
    matchedCount = 0;
    initLabelsLarge();
    // Every augmentation matches one more row, so n + 1 calls always suffice;
    // the bound only guards against a broken invariant.
    for (int step = 0; step <= n; ++step) {
        if (augmentLarge()) {
            break;
        }
    }
    completeMatching();
}

void HungarianAlg::initLabelsLarge() {
    for (int x = 0; x < n; ++x) {
        rowLabel[x] = Number::zero();
        for (int y = 0; y < n; ++y) {
            weights[x][y] = Number::powerOfTwo(weightExponent[x][y]);
            if (rowLabel[x].isLessThan(weights[x][y])) {
                rowLabel[x] = weights[x][y];
            }
        }
    }
    for (int y = 0; y < n; ++y) {
        columnLabel[y] = Number::zero();
    }
}

void HungarianAlg::updateLabelsLarge() {
    Number delta = Number::largest();
    for (int y = 0; y < n; ++y) {
        if (!columnInTree[y] && slack[y].isLessThan(delta)) {
            delta = slack[y];
        }
    }
    for (int x = 0; x < n; ++x) {
        if (rowInTree[x]) {
            rowLabel[x].subtract(delta);
        }
    }
    for (int y = 0; y < n; ++y) {
        if (columnInTree[y]) {
            columnLabel[y].add(delta);
        } else {
            slack[y].subtract(delta);
        }
    }
}

void HungarianAlg::addToTreeLarge(int row, int parent) {
    rowInTree[row] = true;
    parentRow[row] = parent;
    Number r;
    for (int y = 0; y < n; ++y) {
        reducedCost(r, row, y);
        if (r.isLessThan(slack[y])) {
            slack[y] = r;
            slackRow[y] = row;
        }
    }
}

bool HungarianAlg::augmentLarge() {
    if (matchedCount >= n) {
        return true;
    }
    int queue[MAX_SIZE];
    int write = 0;
    int read = 0;
    for (int i = 0; i < MAX_SIZE; ++i) {
        rowInTree[i] = false;
        columnInTree[i] = false;
        parentRow[i] = -1;
    }
    int root = -1;
    for (int x = 0; x < n; ++x) {
        if (matchedColumn[x] == -1) {
            root = x;
            break;
        }
    }
    if (root < 0) {
        return true;
    }
    queue[write++] = root;
    parentRow[root] = -2;
    rowInTree[root] = true;
    for (int y = 0; y < n; ++y) {
        reducedCost(slack[y], root, y);
        slackRow[y] = root;
    }

    int pathRow = -1;
    int pathColumn = -1;
    Number r;
    // Each pass of the label update brings at least one more column into the
    // tree, so at most n passes are needed before a path is found.
    for (int pass = 0; pass <= n && pathColumn < 0; ++pass) {
        while (read < write && pathColumn < 0) {
            const int x = queue[read++];
            for (int y = 0; y < n; ++y) {
                if (columnInTree[y]) {
                    continue;
                }
                reducedCost(r, x, y);
                if (!r.isZero()) {
                    continue;
                }
                if (matchedRow[y] == -1) {
                    pathRow = x;
                    pathColumn = y;
                    break;
                }
                columnInTree[y] = true;
                if (!rowInTree[matchedRow[y]] && write < MAX_SIZE) {
                    queue[write++] = matchedRow[y];
                    addToTreeLarge(matchedRow[y], x);
                }
            }
        }
        if (pathColumn >= 0) {
            break;
        }
        updateLabelsLarge();
        write = 0;
        read = 0;
        for (int y = 0; y < n; ++y) {
            if (columnInTree[y] || !slack[y].isZero()) {
                continue;
            }
            if (matchedRow[y] == -1) {
                pathRow = slackRow[y];
                pathColumn = y;
                break;
            }
            columnInTree[y] = true;
            if (!rowInTree[matchedRow[y]] && write < MAX_SIZE) {
                queue[write++] = matchedRow[y];
                addToTreeLarge(matchedRow[y], slackRow[y]);
            }
        }
    }
    if (pathColumn < 0) {
        // Cannot happen with exact labels; stop rather than loop.
        return true;
    }

    ++matchedCount;
    int x = pathRow;
    int y = pathColumn;
    for (int steps = 0; x >= 0 && steps <= n; ++steps) {
        const int previousColumn = matchedColumn[x];
        matchedRow[y] = x;
        matchedColumn[x] = y;
        const int parent = parentRow[x];
        if (parent == -2) {
            break;
        }
        x = parent;
        y = previousColumn;
        if (y < 0) {
            break;
        }
    }
    return false;
}

void HungarianAlg::completeMatching() {
    // Repair any inconsistency first: keep only mutually agreeing pairs.
    for (int x = 0; x < n; ++x) {
        const int y = matchedColumn[x];
        if (y < 0 || y >= n || matchedRow[y] != x) {
            matchedColumn[x] = -1;
        }
    }
    for (int y = 0; y < n; ++y) {
        const int x = matchedRow[y];
        if (x < 0 || x >= n || matchedColumn[x] != y) {
            matchedRow[y] = -1;
        }
    }
    int freeColumn = 0;
    for (int x = 0; x < n; ++x) {
        if (matchedColumn[x] != -1) {
            continue;
        }
        while (freeColumn < n && matchedRow[freeColumn] != -1) {
            ++freeColumn;
        }
        if (freeColumn < n) {
            matchedColumn[x] = freeColumn;
            matchedRow[freeColumn] = x;
        }
    }
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

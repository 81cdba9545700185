/*
 * Gives each of n rows its own column so that the sum of the weights, powers of two built from
 * weightExponent, is greatest, by the Hungarian method with row and column labels. Each
 * augmentation matches one more row along edges of zero reduced cost, changing the labels when no
 * such path is at hand. The narrow number type is tried first when the exponents permit, and the
 * wide one repeats the run if that overflows. Both runs share the matching arrays, while labels,
 * weights and slacks belong to the number type.
 */
#include "decision_making/positioning/role_assignment/HungarianAlg.h"

#include <type_traits>

namespace decision_making {
namespace positioning {
namespace role_assignment {

// Zero marks an edge the matching may use; valid labels keep the result from going negative. The
// two overflow results are taken separately so that the subtraction runs even when the sum has
// overflowed.
template <typename Number>
void HungarianAlg::reducedCost(Labels<Number>& labels, Number& r, int row, int column) const {
    r = labels.rowLabel[row];
    const bool sumOverflow = r.add(labels.columnLabel[column]);
    const bool differenceOverflow = r.subtract(labels.weights[row * n + column]);
    labels.overflow = labels.overflow || sumOverflow || differenceOverflow;
}

void HungarianAlg::hungarianLarge() {
    // The size is forced into 0 to MAX_SIZE first, because the arrays are fixed and the loops run
    // to n.
    if (n < 0) {
        n = 0;
    }
    if (n > MAX_SIZE) {
        n = MAX_SIZE;
    }
    if (exponentsFitNarrow()) {
        solve(narrowLabels);
        if (!narrowLabels.overflow) {
            completeMatching();
            return;
        }
    }
    // solve resets the matching, so nothing of an overflowed narrow run is carried over.
    solve(wideLabels);
    completeMatching();
}

template <typename Number>
void HungarianAlg::solve(Labels<Number>& labels) {
    for (int i = 0; i < MAX_SIZE; ++i) {
        matchedColumn[i] = -1;
        matchedRow[i] = -1;
    }
    matchedCount = 0;
    initLabels(labels);
    // Every augmentation matches one more row, so n + 1 calls always suffice;
    // the bound only guards against a broken invariant.
    for (int step = 0; step <= n; ++step) {
        if (augment(labels) || labels.overflow) {
            break;
        }
    }
}

void HungarianAlg::initLabelsLarge() {
    if (exponentsFitNarrow()) {
        initLabels(narrowLabels);
    } else {
        initLabels(wideLabels);
    }
}

// Uses the number type chosen by the last label initialisation, so that has to run first.
void HungarianAlg::updateLabelsLarge() {
    if (narrow) {
        updateLabels(narrowLabels);
    } else {
        updateLabels(wideLabels);
    }
}

void HungarianAlg::addToTreeLarge(int row, int parent) {
    if (narrow) {
        addToTree(narrowLabels, row, parent);
    } else {
        addToTree(wideLabels, row, parent);
    }
}

bool HungarianAlg::augmentLarge() {
    return narrow ? augment(narrowLabels) : augment(wideLabels);
}

bool HungarianAlg::exponentsFitNarrow() const {
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            if (weightExponent[x][y] > NARROW_EXPONENT_LIMIT || weightExponent[x][y] < -NARROW_EXPONENT_LIMIT) {
                return false;
            }
        }
    }
    return true;
}

template <typename Number>
void HungarianAlg::initLabels(Labels<Number>& labels) {
    narrow = std::is_same<Number, NarrowInteger>::value;
    labels.overflow = false;
    for (int x = 0; x < n; ++x) {
        labels.rowLabel[x] = Number::zero();
        for (int y = 0; y < n; ++y) {
            Number& weight = labels.weights[x * n + y];
            weight = Number::powerOfTwo(weightExponent[x][y]);
            // The row label ends at the row's largest weight, or zero if none is above it, so with
            // zero column labels no reduced cost is negative. Weights 8 and 2 give the label 8 and
            // reduced costs 0 and 6.
            if (labels.rowLabel[x].isLessThan(weight)) {
                labels.rowLabel[x] = weight;
            }
        }
    }
    for (int y = 0; y < n; ++y) {
        labels.columnLabel[y] = Number::zero();
    }
}

// Shifts the labels by the smallest slack outside the tree. Edges inside the tree keep their
// reduced cost, as the row loses what the column gains, while at least one outside column reaches
// zero. Slacks 6 and 2 give delta 2 and become 4 and 0.
template <typename Number>
void HungarianAlg::updateLabels(Labels<Number>& labels) {
    Number delta = Number::largest();
    for (int y = 0; y < n; ++y) {
        if (!columnInTree[y] && labels.slack[y].isLessThan(delta)) {
            delta = labels.slack[y];
        }
    }
    for (int x = 0; x < n; ++x) {
        if (rowInTree[x]) {
            // The subtraction stands before the || so that it runs even after an earlier overflow.
            labels.overflow = labels.rowLabel[x].subtract(delta) || labels.overflow;
        }
    }
    for (int y = 0; y < n; ++y) {
        if (columnInTree[y]) {
            labels.overflow = labels.columnLabel[y].add(delta) || labels.overflow;
        } else {
            labels.overflow = labels.slack[y].subtract(delta) || labels.overflow;
        }
    }
}

// A slack is the smallest reduced cost between its column and a tree row, and slackRow names that
// row. Refreshing both for the new row spares updateLabels a search through the tree.
template <typename Number>
void HungarianAlg::addToTree(Labels<Number>& labels, int row, int parent) {
    rowInTree[row] = true;
    parentRow[row] = parent;
    Number r;
    for (int y = 0; y < n; ++y) {
        reducedCost(labels, r, row, y);
        if (r.isLessThan(labels.slack[y])) {
            labels.slack[y] = r;
            slackRow[y] = row;
        }
    }
}

// Grows a tree of alternating zero-cost and matched edges from one free row, breadth first, until
// it meets a free column. Returns false after matching one more row and true when it can do
// nothing further.
template <typename Number>
bool HungarianAlg::augment(Labels<Number>& labels) {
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
    // -2 marks the root and ends the walk back along the path; -1 means not in the tree.
    parentRow[root] = -2;
    rowInTree[root] = true;
    for (int y = 0; y < n; ++y) {
        reducedCost(labels, labels.slack[y], root, y);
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
                reducedCost(labels, r, x, y);
                if (!r.isZero()) {
                    continue;
                }
                if (matchedRow[y] == -1) {
                    pathRow = x;
                    pathColumn = y;
                    break;
                }
                // A matched column does not end the path; the row holding it joins the tree and
                // may yet move to another column.
                columnInTree[y] = true;
                if (!rowInTree[matchedRow[y]] && write < MAX_SIZE) {
                    queue[write++] = matchedRow[y];
                    addToTree(labels, matchedRow[y], x);
                }
            }
        }
        if (pathColumn >= 0) {
            break;
        }
        updateLabels(labels);
        // The queued rows have all been scanned; only rows that join after the label change still
        // need it.
        write = 0;
        read = 0;
        for (int y = 0; y < n; ++y) {
            if (columnInTree[y] || !labels.slack[y].isZero()) {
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
                addToTree(labels, matchedRow[y], slackRow[y]);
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
        // Saved before it is overwritten, as the parent row takes over this column. If row 1 holds
        // column 0 and free row 0 reaches column 1 through it, row 1 moves to column 1 and row 0
        // gets column 0.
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
    // The kept pairs are one to one, so free rows and free columns are equal in number. The index
    // never moves back because the columns it has passed are taken.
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

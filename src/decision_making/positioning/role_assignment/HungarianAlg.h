#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_HUNGARIANALG_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_HUNGARIANALG_H

#include <cstdint>

#include "decision_making/positioning/role_assignment/WideInteger.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * Maximum-weight perfect matching of an n x n table (n at most 15) with the
 * Hungarian (Kuhn-Munkres) algorithm. Weight (x, y) is 2^|e|, negative when
 * e < 0, e being weightExponent[x][y] (|e| cut to 255); labels and slacks are
 * exact wide integers. The caller writes the exponents and n, then calls
 * hungarianLarge(); afterwards matchedColumn[x] is the column of row x for
 * x = 0 .. n - 1. initLabelsLarge() reads the exponents into the weight table
 * that the later steps use.
 */
class HungarianAlg {
public:
    static constexpr int MAX_SIZE = 15;
    typedef WideInteger Number;

    std::int64_t weightExponent[MAX_SIZE][MAX_SIZE] = {};
    int matchedColumn[MAX_SIZE] = {};
    int matchedRow[MAX_SIZE] = {};
    int n = 0;
    int matchedCount = 0;
    Number rowLabel[MAX_SIZE] = {};
    Number columnLabel[MAX_SIZE] = {};
    bool rowInTree[MAX_SIZE] = {};
    bool columnInTree[MAX_SIZE] = {};
    Number slack[MAX_SIZE] = {};
    int slackRow[MAX_SIZE] = {};
    int parentRow[MAX_SIZE] = {};
    /** 2^|e| with the sign of e for every exponent of the table. */
    Number weights[MAX_SIZE][MAX_SIZE];

    /** Solves the matching; an n outside 0 .. 15 is taken as the nearest bound. */
    void hungarianLarge();
    void initLabelsLarge();
    void updateLabelsLarge();
    void addToTreeLarge(int row, int parent);
    /** One augmenting path; true once all n rows are matched. */
    bool augmentLarge();

private:
    /** rowLabel[x] + columnLabel[y] - w(x, y). */
    void reducedCost(Number& r, int row, int column) const;
    /** Pairs any rows still unmatched with the free columns, so the result is always a permutation. */
    void completeMatching();
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif

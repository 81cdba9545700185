#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_HUNGARIANALG_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_HUNGARIANALG_H

#include <cstdint>

#include "decision_making/positioning/role_assignment/Bit64Operator.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * Maximum-weight perfect matching of an n x n table (n at most 15) with the
 * Hungarian (Kuhn-Munkres) algorithm. Weight (x, y) is 2^|e|, negative when
 * e < 0, e being weightExponent[x][y]; labels and slacks are exact 256-bit
 * numbers. The caller writes the exponents and n, then calls hungarianLarge();
 * afterwards matchedColumn[x] is the column of row x for x = 0 .. n - 1.
 */
class HungarianAlg {
public:
    static constexpr int MAX_SIZE = 15;
    typedef Bit64Operator::Number Number;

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

    /** Solves the matching; an n outside 0 .. 15 is taken as the nearest bound. */
    void hungarianLarge();
    void initLabelsLarge();
    void updateLabelsLarge();
    void addToTreeLarge(int row, int parent);
    /** One augmenting path; true once all n rows are matched. */
    bool augmentLarge();

private:
    void weight(Number& w, int row, int column) const;
    /** rowLabel[x] + columnLabel[y] - w(x, y). */
    void reducedCost(Number& r, int row, int column) const;
    /** Pairs any rows still unmatched with the free columns, so the result is always a permutation. */
    void completeMatching();
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif

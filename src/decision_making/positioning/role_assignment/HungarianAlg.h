#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_HUNGARIANALG_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_HUNGARIANALG_H

#include <cstdint>

#include "decision_making/positioning/role_assignment/NarrowInteger.h"
#include "decision_making/positioning/role_assignment/WideInteger.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * Maximum-weight perfect matching of an n x n table (n at most 15) with the
 * Hungarian (Kuhn-Munkres) algorithm. Weight (x, y) is 2^|e|, negative when
 * e < 0, e being weightExponent[x][y] (|e| cut to 255); labels and slacks are
 * exact integers. The caller writes the exponents and n, then calls
 * hungarianLarge(); afterwards matchedColumn[x] is the column of row x for
 * x = 0 .. n - 1. initLabelsLarge() reads the exponents into the weight table
 * that the later steps use.
 *
 * Labels stay between the smallest weight and the largest minus the smallest,
 * and slacks and reduced costs within four times the largest weight: with
 * every |e| at most NARROW_EXPONENT_LIMIT (a table of up to 11 x 11 ranks, a
 * whole team) all of them fit a 128-bit integer, and the matching computes
 * in NarrowInteger. Should an operation not fit all the same, the matching
 * is computed again in WideInteger, so the result is always the exact one.
 */
class HungarianAlg {
public:
    static constexpr int MAX_SIZE = 15;
    static constexpr std::int64_t NARROW_EXPONENT_LIMIT = 120;

    std::int64_t weightExponent[MAX_SIZE][MAX_SIZE] = {};
    int matchedColumn[MAX_SIZE] = {};
    int matchedRow[MAX_SIZE] = {};
    int n = 0;
    int matchedCount = 0;
    bool rowInTree[MAX_SIZE] = {};
    bool columnInTree[MAX_SIZE] = {};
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
    /** Labels, slacks and weights in one number type. */
    template <typename Number>
    struct Labels {
        Number rowLabel[MAX_SIZE];
        Number columnLabel[MAX_SIZE];
        Number slack[MAX_SIZE];
        /**
         * 2^|e| with the sign of e, for the n x n exponents in use: weight
         * (x, y) at x * n + y, so that a smaller table uses only the front.
         */
        Number weights[MAX_SIZE * MAX_SIZE];
        /** An operation did not fit the type. */
        bool overflow;
    };

    template <typename Number>
    void initLabels(Labels<Number>& labels);
    template <typename Number>
    void updateLabels(Labels<Number>& labels);
    template <typename Number>
    void addToTree(Labels<Number>& labels, int row, int parent);
    template <typename Number>
    bool augment(Labels<Number>& labels);
    /** rowLabel[x] + columnLabel[y] - w(x, y). */
    template <typename Number>
    void reducedCost(Labels<Number>& labels, Number& r, int row, int column) const;
    /** The matching from no pairs at all, in one number type. */
    template <typename Number>
    void solve(Labels<Number>& labels);
    /** Every exponent in use within NARROW_EXPONENT_LIMIT. */
    bool exponentsFitNarrow() const;
    /** Pairs any rows still unmatched with the free columns, so the result is always a permutation. */
    void completeMatching();

    /** The steps compute in narrowLabels (else wideLabels); set by initLabels. */
    bool narrow = false;
    Labels<NarrowInteger> narrowLabels;
    Labels<WideInteger> wideLabels;
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif

/*
 * Tests the solver that gives each agent one place so that the largest distance is as small as
 * possible, then the second largest, and so on, together with the wide integers and the matching
 * beneath it. Callers fill agents and places, may set role priorities, and then call mmdrSolve.
 * Small worked cases pin down exact answers, and random cases are compared with an exhaustive
 * search. The two number types are run side by side, because one stores sign and magnitude and the
 * other two's complement.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "decision_making/positioning/role_assignment/Bit64Operator.h"
#include "decision_making/positioning/role_assignment/HungarianAlg.h"
#include "decision_making/positioning/role_assignment/SCRAMByMMDR.h"
#include "decision_making/positioning/role_assignment/WideInteger.h"

using decision_making::positioning::role_assignment::Bit64Operator;
using decision_making::positioning::role_assignment::HungarianAlg;
using decision_making::positioning::role_assignment::SCRAMByMMDR;
using decision_making::positioning::role_assignment::WideInteger;

namespace {

// Words 0 to 3 hold the magnitude with the most significant word first, and word 4 holds the sign,
// 1 for negative. The tests index these words directly, so they depend on this order and on a
// 64-bit unsigned long.
typedef Bit64Operator::Number Number;

// Suits small test values only: the magnitude goes into the lowest word, and negating the smallest
// long would overflow.
void setSmall(Number& a, long value) {
    Bit64Operator::setZero(a);
    a[3] = static_cast<unsigned long>(value < 0 ? -value : value);
    a[4] = value < 0 ? 1 : 0;
}

// Every agent has exactly one place, every place at most one agent.
void expectPermutation(const std::vector<SCRAMByMMDR::Assignment>& result, int n) {
    // The size is checked first because the loop indexes result up to n - 1.
    ASSERT_EQ(static_cast<int>(result.size()), n);
    std::set<int> places;
    for (int i = 0; i < n; ++i) {
        // Entries come back in agent order: second.first is the agent and second.second its place.
        EXPECT_EQ(result[i].second.first, i);
        EXPECT_GE(result[i].second.second, 0);
        EXPECT_LT(result[i].second.second, n);
        places.insert(result[i].second.second);
    }
    // With every place in 0 to n - 1, n distinct values mean that each place is used exactly once.
    EXPECT_EQ(static_cast<int>(places.size()), n);
}

} // namespace

TEST(Bit64Operator, SignedAdditionAndSubtraction) {
    struct Case {
        long a;
        long b;
        bool subtract;
        long expected;
    };
    // The cases cover equal and different signs, either operand being larger, and results of zero.
    // For 3 - 5 the magnitudes have to be subtracted the other way round, 5 - 3 = 2, and the sign
    // set to 1.
    const std::vector<Case> cases = {
        {5, 3, true, 2}, {5, -3, true, 8}, {3, 5, true, -2}, {5, 5, true, 0},
        {5, -3, false, 2}, {-5, 3, false, -2}, {-5, -3, false, -8}, {0, -4, false, -4},
        {0, 4, true, -4}, {-4, -4, true, 0}, {-4, 4, false, 0}, {7, 0, true, 7},
    };
    for (const Case& c : cases) {
        Number a;
        Number b;
        Number expected;
        setSmall(a, c.a);
        setSmall(b, c.b);
        setSmall(expected, c.expected);
        if (c.subtract) {
            Bit64Operator::subtractValue(a, b);
        } else {
            Bit64Operator::addValue(a, b);
        }
        EXPECT_TRUE(Bit64Operator::isEqual(a, expected)) << c.a << (c.subtract ? " - " : " + ") << c.b;
        // isEqual accepts a zero with sign 1 as equal to zero, so the sign word needs its own
        // check.
        EXPECT_EQ(a[4], expected[4]) << "zero must carry sign 0: " << c.a << " " << c.b;
    }
}

TEST(Bit64Operator, CarryAndBorrowAcrossWords) {
    Number a;
    Number one;
    Bit64Operator::setZero(a);
    // The value is 2^64 - 1. Adding 1 empties the lowest word and carries into a[2]; subtracting 1
    // again has to borrow it back.
    a[3] = ~0UL;
    Bit64Operator::setBit(one, 0);
    Bit64Operator::addValue(a, one);
    EXPECT_EQ(a[2], 1UL);
    EXPECT_EQ(a[3], 0UL);
    Bit64Operator::subtractValue(a, one);
    EXPECT_EQ(a[2], 0UL);
    EXPECT_EQ(a[3], ~0UL);

    Number big;
    Number small;
    // Bit 224 lies in a[0], as 224 = 3 * 64 + 32. Subtracting it from 8 gives the magnitude 2^224
    // - 8, so the borrow runs through all four magnitude words.
    Bit64Operator::setBit(big, 224);
    Bit64Operator::setBit(small, 3);
    Bit64Operator::subtractValue(small, big);  // 8 - 2^224, negative
    EXPECT_EQ(small[4], 1UL);
    // The sign has to decide before the magnitude does, since the magnitude of small is far
    // greater than 1.
    EXPECT_TRUE(Bit64Operator::isLessThan(small, one));
    Bit64Operator::addValue(small, big);
    Number eight;
    setSmall(eight, 8);
    EXPECT_TRUE(Bit64Operator::isEqual(small, eight));
}

// setBit replaces the whole number, so reusing a also shows that no bit of the earlier value
// remains.
TEST(Bit64Operator, BitsAndComparisons) {
    Number a;
    Bit64Operator::setBit(a, 64);
    EXPECT_EQ(a[2], 1UL);
    EXPECT_EQ(a[3], 0UL);
    EXPECT_EQ(a[4], 0UL);
    // The sign of the exponent becomes the sign of the number: k = -1 gives -(2^1) = -2, not one
    // half. Exponent 0 gives +1, so -1 cannot be made this way.
    Bit64Operator::setBit(a, -1);
    Number minusTwo;
    setSmall(minusTwo, -2);
    EXPECT_TRUE(Bit64Operator::isEqual(a, minusTwo));
    Bit64Operator::setBit(a, 0);
    Number plusOne;
    setSmall(plusOne, 1);
    EXPECT_TRUE(Bit64Operator::isEqual(a, plusOne));
    Bit64Operator::setBit(a, 255);
    EXPECT_EQ(a[0], 1UL << 63);
    // The smallest int64 has no positive counterpart in that type, so its magnitude cannot be
    // found by plain negation. It must end up at the highest bit with sign 1.
    Bit64Operator::setBit(a, std::numeric_limits<std::int64_t>::min());  // cut to 2^255, negative
    EXPECT_EQ(a[0], 1UL << 63);
    EXPECT_EQ(a[4], 1UL);

    Number m2, m1, zero, max;
    setSmall(m2, -2);
    setSmall(m1, -1);
    Bit64Operator::setZero(zero);
    Bit64Operator::setMax(max);
    // For two negative numbers the order of the magnitudes is reversed: 2 > 1, yet -2 < -1.
    EXPECT_TRUE(Bit64Operator::isLessThan(m2, m1));
    EXPECT_FALSE(Bit64Operator::isLessThan(m1, m2));
    EXPECT_FALSE(Bit64Operator::isLessThan(zero, zero));
    EXPECT_TRUE(Bit64Operator::isLessThan(m1, zero));
    EXPECT_TRUE(Bit64Operator::isLessThan(plusOne, max));
    Number negativeZero;
    Bit64Operator::setZero(negativeZero);
    // The sign is set by hand because setZero leaves it 0. Comparisons still have to treat both
    // forms as the same number.
    negativeZero[4] = 1;
    EXPECT_TRUE(Bit64Operator::isEqual(zero, negativeZero));
    EXPECT_TRUE(Bit64Operator::isZero(negativeZero));
}

// Keeping the order costs 1 and 2.5, swapping costs 5 and 1.5. The first has the smaller maximum,
// so it wins although agent 1 is nearer to place 0.
TEST(SCRAMByMMDR, WorkedExampleWithTwoAgents) {
    SCRAMByMMDR solver;
    solver.places = {{0, 0}, {4, 0}};
    solver.agents = {{-1, 0}, {1.5, 0}};
    solver.solvePriority({0, 1});
    const auto result = solver.mmdrSolve();
    ASSERT_EQ(result.size(), 2u);
    EXPECT_DOUBLE_EQ(result[0].first, 1.0);
    EXPECT_EQ(result[0].second, std::make_pair(0, 0));
    EXPECT_DOUBLE_EQ(result[1].first, 2.5);
    EXPECT_EQ(result[1].second, std::make_pair(1, 1));
}

TEST(SCRAMByMMDR, MarkingPenaltyBeyondThreeMetres) {
    // Place 1 is a marking point (role value 12). Agent 0 stands 3.5 m from it
    // and about 9 m from place 0, agent 1 2.9 m from it and about 5 m from
    // place 0. By plain distance agent 0 should mark (largest cost 5 against 9);
    // with the penalty its 3.5 m cost 103.5 and agent 1 marks instead.
    SCRAMByMMDR solver;
    solver.places = {{-4.075, 4.86}, {0, 0}};
    solver.agents = {{3.5, 0}, {-2.9, 0}};
    // Solving before solvePriority shows the result without penalties: the costs 5 and 3.5 beat 9
    // and 2.9.
    auto plain = solver.mmdrSolve();
    expectPermutation(plain, 2);
    EXPECT_EQ(plain[0].second.second, 1);
    // The solver keeps its agents and places, so new priorities can be applied and solved again.
    // Now agent 0 as marker would cost 103.5 and 5, and the pairing with 9 and 2.9 wins.
    solver.solvePriority({0, 12});
    auto result = solver.mmdrSolve();
    expectPermutation(result, 2);
    EXPECT_EQ(result[1].second.second, 1);
    EXPECT_DOUBLE_EQ(result[1].first, 2.9);  // plain distance, no penalty

    // The penalty never applies to place 0, whatever its priority.
    solver.solvePriority({15, 0});
    EXPECT_DOUBLE_EQ(solver.penalties[0], 0.0);
    EXPECT_DOUBLE_EQ(solver.penalties[1], 0.0);
    // Role value 11 is the first that brings a penalty, while 10 is still a formation place. No
    // solve follows, so three priorities for two places do no harm.
    solver.solvePriority({0, 11, 10});
    EXPECT_DOUBLE_EQ(solver.penalties[1], 100.0);
    EXPECT_DOUBLE_EQ(solver.penalties[2], 0.0);
}

// The size of the problem is the smaller of the two list lengths, so one agent without places
// leaves nothing to assign.
TEST(SCRAMByMMDR, EmptyInputGivesEmptyResult) {
    SCRAMByMMDR solver;
    EXPECT_TRUE(solver.mmdrSolve().empty());
    solver.agents = {{0, 0}};
    EXPECT_TRUE(solver.mmdrSolve().empty());
}

// The result must be the assignment whose costs, sorted from largest down,
// are lexicographically smallest: check that against all permutations.
TEST(SCRAMByMMDR, MatchesBruteForceOnRandomInstances) {
    // The fixed seed repeats the same instances on each run of a build, so a reported trial number
    // can be reproduced.
    std::mt19937 generator(20240611u);
    std::uniform_real_distribution<double> x(-15.0, 15.0);
    std::uniform_real_distribution<double> y(-10.0, 10.0);
    // Values above 10 turn a place into a marking point, so penalised and plain places are mixed
    // within one instance.
    std::uniform_int_distribution<int> role(0, 21);
    for (int trial = 0; trial < 300; ++trial) {
        // Sizes run from 1 to 7. The search tries every permutation, and 7 already means 5040 of
        // them per trial.
        const int n = 1 + trial % 7;
        SCRAMByMMDR solver;
        std::vector<int> priorities;
        for (int k = 0; k < n; ++k) {
            solver.agents.push_back({x(generator), y(generator)});
            solver.places.push_back({x(generator), y(generator)});
            priorities.push_back(role(generator));
        }
        solver.solvePriority(priorities);
        const auto result = solver.mmdrSolve();
        expectPermutation(result, n);

        // Works out the cost apart from the solver. The comparison is strict, so a distance equal
        // to the threshold carries no penalty; with threshold 3 and penalty 100, 3.5 costs 103.5.
        auto cost = [&](int i, int j) {
            const double d = std::hypot(solver.agents[i].first - solver.places[j].first,
                                        solver.agents[i].second - solver.places[j].second);
            return d > solver.thresholds[j] ? d + solver.penalties[j] : d;
        };
        auto profile = [&](const std::vector<int>& placeOf) {
            std::vector<double> costs;
            for (int i = 0; i < n; ++i) {
                costs.push_back(cost(i, placeOf[i]));
            }
            // Reverse iterators sort from largest to smallest. Comparing two such vectors then
            // compares the largest costs first and the next ones only on a tie, so {2.5, 1} is
            // less than {5, 1.5}.
            std::sort(costs.rbegin(), costs.rend());
            return costs;
        };
        std::vector<int> permutation(n);
        // next_permutation reaches every order only when it starts from the ascending one, and it
        // returns false after the last.
        std::iota(permutation.begin(), permutation.end(), 0);
        std::vector<double> best = profile(permutation);
        do {
            best = std::min(best, profile(permutation));
        } while (std::next_permutation(permutation.begin(), permutation.end()));

        std::vector<int> chosen(n);
        for (int i = 0; i < n; ++i) {
            chosen[i] = result[i].second.second;
            // The reported distance is the plain one even where the solver weighed the place with
            // a penalty.
            EXPECT_DOUBLE_EQ(result[i].first, std::hypot(solver.agents[i].first - solver.places[chosen[i]].first,
                                                         solver.agents[i].second - solver.places[chosen[i]].second));
        }
        // Costs are compared instead of places, because with ties several assignments can be
        // equally good. Exact equality is fair here, as both sides get their costs from the same
        // lambda.
        EXPECT_EQ(profile(chosen), best) << "trial " << trial << " n " << n;
    }
}

// Ties, coincident points, undefined positions and oversized inputs must all
// end with a valid assignment.
TEST(SCRAMByMMDR, DegenerateInputsStillGiveAPermutation) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    {
        SCRAMByMMDR solver;
        for (int k = 0; k < 15; ++k) {
            solver.agents.push_back({1.0, 1.0});
            solver.places.push_back({1.0, 1.0});
        }
        // Every cost is zero, so all assignments tie, and 15 is the largest size the solver
        // handles.
        expectPermutation(solver.mmdrSolve(), 15);
    }
    {
        SCRAMByMMDR solver;
        for (int k = 0; k < 11; ++k) {
            // Odd agents have an undefined x, and places whose index is not a multiple of 3 an
            // infinite one. Only six agents and four places are finite, so no complete assignment
            // avoids undefined or infinite distances.
            solver.agents.push_back({k % 2 ? nan : 0.0, static_cast<double>(k)});
            solver.places.push_back({k % 3 ? inf : 1.0, -static_cast<double>(k)});
        }
        expectPermutation(solver.mmdrSolve(), 11);
    }
    {
        // Grid points: many exactly equal distances.
        SCRAMByMMDR solver;
        // Agents and places cover the same 4 x 3 grid, with the places shifted by one column.
        // Every place except 0 is then made a marking point, so penalties meet ties.
        for (int k = 0; k < 12; ++k) {
            solver.agents.push_back({static_cast<double>(k % 4), static_cast<double>(k / 4)});
            solver.places.push_back({static_cast<double>((k + 1) % 4), static_cast<double>(k / 4)});
        }
        solver.solvePriority({0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
        expectPermutation(solver.mmdrSolve(), 12);
    }
    {
        SCRAMByMMDR solver;
        for (int k = 0; k < 20; ++k) {
            solver.agents.push_back({static_cast<double>(k), 0.0});
            solver.places.push_back({0.0, static_cast<double>(k)});
        }
        // Twenty of each are cut to the first 15, so the result must contain agents 0 to 14 and
        // places 0 to 14 only.
        expectPermutation(solver.mmdrSolve(), 15);
    }
    {
        SCRAMByMMDR solver;
        solver.agents = {{0, 0}, {1, 0}, {2, 0}};
        solver.places = {{2, 0}, {0, 0}};
        const auto result = solver.mmdrSolve();
        // Agent 2 stands exactly on place 0 but is left out, because the first two agents are
        // taken, not the best two. Of these, agent 0 is on place 1 at cost 0, and agent 1 goes to
        // place 0 at cost 1.
        expectPermutation(result, 2);
        EXPECT_EQ(result[0].second.second, 1);
    }
}

// The matching computes in two's complement; every step must give the
// number the sign-magnitude operations give, across word boundaries and signs.
TEST(WideInteger, AgreesWithBit64Operator) {
    std::mt19937 generator(7u);
    std::uniform_int_distribution<int> exponent(-255, 255);
    for (int trial = 0; trial < 2000; ++trial) {
        Number a;
        Number b;
        Bit64Operator::setZero(a);
        Bit64Operator::setZero(b);
        WideInteger wideA = WideInteger::zero();
        WideInteger wideB = WideInteger::zero();
        // Sums of a few powers of two up to 2^254 stay below 2^256 in magnitude.
        for (int step = 0; step < 4; ++step) {
            // The division leaves -127 to 127. Even trials use that range, so powers of both signs
            // occur; odd trials add 126 and get -1 to 253, which reaches the highest word.
            const std::int64_t k = exponent(generator) / 2 + (trial % 2 == 0 ? 0 : 126);
            Number power;
            Bit64Operator::setBit(power, k);
            const WideInteger widePower = WideInteger::powerOfTwo(k);
            // One step in three subtracts. a and wideA keep running totals over the four steps,
            // while b and wideB hold just the latest power for the comparisons.
            if ((trial + step) % 3 == 0) {
                Bit64Operator::subtractValue(a, power);
                wideA.subtract(widePower);
            } else {
                Bit64Operator::addValue(a, power);
                wideA.add(widePower);
            }
            Bit64Operator::assignValue(b, power);
            wideB = widePower;
            ASSERT_EQ(Bit64Operator::isZero(a), wideA.isZero()) << trial << " " << step;
            ASSERT_EQ(Bit64Operator::isLessThan(a, b), wideA.isLessThan(wideB)) << trial << " " << step;
            ASSERT_EQ(Bit64Operator::isLessThan(b, a), wideB.isLessThan(wideA)) << trial << " " << step;
            // Same magnitude words and sign.
            WideInteger magnitude = wideA;
            // negate works in place, so it is applied to a copy; wideA must keep its value for the
            // next step.
            if (magnitude.isNegative()) {
                magnitude.negate();
            }
            for (int w = 0; w < Bit64Operator::MAGNITUDE_WORDS; ++w) {
                // The two types store their words in opposite order: word[0] is the lowest and
                // matches a[3].
                ASSERT_EQ(a[Bit64Operator::MAGNITUDE_WORDS - 1 - w], magnitude.word[w]) << trial << " " << step;
            }
            // A zero total must carry sign 0 here, since the two's complement zero is not
            // negative.
            ASSERT_EQ(a[Bit64Operator::SIGN_WORD] != 0, wideA.isNegative()) << trial << " " << step;
        }
    }
    Number max;
    Bit64Operator::setMax(max);
    const WideInteger largest = WideInteger::largest();
    for (int w = 0; w < Bit64Operator::MAGNITUDE_WORDS; ++w) {
        EXPECT_EQ(max[w], largest.word[Bit64Operator::MAGNITUDE_WORDS - 1 - w]);
    }
    EXPECT_FALSE(largest.isNegative());
    WideInteger cut = WideInteger::powerOfTwo(std::numeric_limits<std::int64_t>::min());
    // The exponent is negative, so the number is too. Negating it yields the plain magnitude,
    // whose single set bit can be read from the top word.
    cut.negate();
    EXPECT_EQ(cut.word[3], 1UL << 63);  // cut to 2^255, negative
}

// n is an input that the call itself corrects: 40 becomes 15 and -3 becomes 0.
TEST(HungarianAlg, SizeOutsideTheTableIsBounded) {
    HungarianAlg hungarian;
    hungarian.n = 40;
    hungarian.hungarianLarge();
    EXPECT_EQ(hungarian.n, 15);
    // Distinct entries show that a full matching of 15 rows was still made, although this test
    // sets no costs.
    std::set<int> columns(hungarian.matchedColumn, hungarian.matchedColumn + 15);
    EXPECT_EQ(columns.size(), 15u);
    HungarianAlg negative;
    negative.n = -3;
    negative.hungarianLarge();
    EXPECT_EQ(negative.n, 0);
}

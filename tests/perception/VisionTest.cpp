// The "See" expression: object kinds, polar to Cartesian camera coordinates,
// players and their body parts, and moving objects into another frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "PerceptionTestSupport.h"
#include "perception/VisibleBall.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "perception/VisiblePlayer.h"
#include "perception/VisionPerceptor.h"

using namespace perception;
using korvane_lib::math::Vector3;
using perception_test::ParsedMessage;
using perception_test::rad;

namespace {

// Owns the objects of a vision perceptor the way the percept record does.
struct View {
    std::vector<std::unique_ptr<VisibleObject>> objects;

    // The perceptor hands out raw pointers, and each is wrapped exactly once, since a second owner
    // would delete it again. The tree and the perceptor end with this constructor, while the
    // objects live on in the view.
    explicit View(const std::string& message) {
        ParsedMessage parsed(message);
        VisionPerceptor vision(parsed.node());
        for (VisibleObject* object : vision.getVisibleObjects()) {
            objects.emplace_back(object);
        }
    }
    // The cast to a reference throws std::bad_cast when the object is of another kind, so a wrong
    // order in the message fails the test at once.
    template <typename T>
    T& as(std::size_t i) {
        return dynamic_cast<T&>(*objects.at(i));
    }
};

// The small tolerance absorbs rounding in the trigonometry; the cosine of 90 degrees, for example,
// does not come out as exactly 0.
void expectNear(const Vector3<double>& actual, double x, double y, double z) {
    EXPECT_NEAR(actual.x, x, 1e-12);
    EXPECT_NEAR(actual.y, y, 1e-12);
    EXPECT_NEAR(actual.z, z, 1e-12);
}

} // namespace

// d is the distance, h the horizontal and v the vertical angle in degrees: x = d cos(h) cos(v), y
// = d sin(h) cos(v), z = d sin(v). For 10, 30, -10 this gives about 8.53, 4.92, -1.74.
TEST(VisionPerceptorTest, PolarToCartesian) {
    struct Case {
        double d, h, v;
        double x, y, z;
    };
    const std::vector<Case> cases = {
        {2, 90, 0, 0, 2, 0},
        {5, 0, 90, 0, 0, 5},
        {10, 30, -10, 10 * std::cos(rad(30)) * std::cos(rad(10)),
         10 * std::sin(rad(30)) * std::cos(rad(10)), -10 * std::sin(rad(10))},
        {3, -45, 0, 3 * std::cos(rad(45)), -3 * std::sin(rad(45)), 0},
    };
    for (const Case& c : cases) {
        std::ostringstream text;
        text << "(See (B (pol " << c.d << " " << c.h << " " << c.v << ")))";
        View view(text.str());
        ASSERT_EQ(view.objects.size(), 1u);
        expectNear(view.objects[0]->getPosition(), c.x, c.y, c.z);
        // The tolerance is wider than for positions because the distance is computed in single
        // precision.
        EXPECT_NEAR(view.objects[0]->getDistance(), c.d, 1e-6);
    }
}

// Seven expressions give five objects: lower-case "b" and the unknown "XYZ" are skipped without
// disturbing the order of the others.
TEST(VisionPerceptorTest, KindsInMessageOrder) {
    View view("(See (B (pol 1 0 0)) (F2R (pol 2 0 0)) (L (pol 3 0 0) (pol 4 90 0)) "
              "(b (pol 9 0 0)) (G1L (pol 5 0 0)) (XYZ (pol 1 1 1)) (P (team Rival) (id 4)))");
    ASSERT_EQ(view.objects.size(), 5u);
    EXPECT_EQ(view.objects[0]->getVisibleObjectType(), VisibleObjectType::BALL);
    EXPECT_EQ(view.objects[0]->getName(), "B");
    EXPECT_EQ(view.objects[0]->getPerceptorType(), 11);
    EXPECT_EQ(view.as<VisibleFlag>(1).getFlagType(), representations::FlagType::F2R);
    EXPECT_EQ(view.objects[1]->getVisibleObjectType(), VisibleObjectType::FLAG);
    VisibleLine& line = view.as<VisibleLine>(2);
    EXPECT_EQ(line.getName(), "L");
    expectNear(line.getPosition(), 3, 0, 0);
    expectNear(line.getPosition2(), 0, 4, 0);
    EXPECT_EQ(view.as<VisibleGoalPost>(3).getGoalPostType(), representations::GoalPostType::G1L);
    VisiblePlayer& player = view.as<VisiblePlayer>(4);
    EXPECT_EQ(player.getVisibleObjectType(), VisibleObjectType::PLAYER);
    EXPECT_EQ(player.getTeamName(), "Rival");
    EXPECT_EQ(player.getId(), 4);
    // Team and id do not feed the name, and with no body part reported the position stays at the
    // origin.
    EXPECT_EQ(player.getName(), "unknown");
    expectNear(player.getPosition(), 0, 0, 0);
}

// A distance that does not convert counts as 0, which collapses the point to the origin whatever
// its angles are; "2xyz" still gives 2.
TEST(VisionPerceptorTest, LenientObjectNumbers) {
    View view("(See (F1L (pol abc 10 10)) (B (pol 2xyz 0 0)))");
    ASSERT_EQ(view.objects.size(), 2u);
    expectNear(view.objects[0]->getPosition(), 0, 0, 0);
    expectNear(view.objects[1]->getPosition(), 2, 0, 0);
}

TEST(VisionPerceptorTest, PlayerBodyParts) {
    View view("(See (P (team Korvane) (id 2) (head (pol 2 0 0)) (head (pol 9 0 0)) "
              "(rlowerarm (pol 4 90 0))) (P (id 3)))");
    ASSERT_EQ(view.objects.size(), 2u);
    VisiblePlayer& player = view.as<VisiblePlayer>(0);
    const auto parts = player.getAllBodyParts();
    ASSERT_EQ(parts.size(), 2u);
    expectNear(parts.at("head"), 2, 0, 0);  // the first report of a part wins
    expectNear(parts.at("rlowerarm"), 0, 4, 0);
    // The parts are (2, 0, 0) and (0, 4, 0), so the mean is (1, 2, 0); the repeated head does not
    // enter it.
    expectNear(player.getPosition(), 1, 2, 0);  // the mean of the parts

    VisiblePlayer& anonymous = view.as<VisiblePlayer>(1);
    EXPECT_EQ(anonymous.getTeamName(), "");
    EXPECT_EQ(anonymous.getId(), 3);

    // A part that was not reported reads as the zero vector, and setting it has no effect: the
    // setter does not add parts.
    expectNear(player.getBodyPartPosition("lfoot"), 0, 0, 0);
    player.setBodyPartPosition("lfoot", Vector3<double>(1, 1, 1));
    expectNear(player.getBodyPartPosition("lfoot"), 0, 0, 0);
}

TEST(VisionPerceptorTest, DistanceInSinglePrecision) {
    VisibleObject pythagoras("B", VisibleObjectType::BALL, Vector3<double>(3, 4, 0));
    EXPECT_EQ(pythagoras.getDistance(), 5.0);
    VisibleObject diagonal("B", VisibleObjectType::BALL, Vector3<double>(1, 1, 1));
    // The root is taken as a float and then widened, so it differs from the double result. 3, 4, 0
    // gives exactly 5 either way.
    EXPECT_EQ(diagonal.getDistance(), static_cast<double>(std::sqrt(3.0f)));
    EXPECT_NE(diagonal.getDistance(), std::sqrt(3.0));
    EXPECT_NEAR(diagonal.getHorizontalAngleDeg(), 45.0, 1e-12);
}

TEST(VisionPerceptorTest, TransformMovesEveryPoint) {
    View view("(See (B (pol 1 0 0)) (L (pol 1 0 0) (pol 2 0 0)) "
              "(P (id 1) (head (pol 1 0 0)) (lfoot (pol 3 0 0))))");
    ASSERT_EQ(view.objects.size(), 3u);
    korvane_lib::math::Pose3D shift(Vector3<double>(1, 0, 0));
    for (auto& object : view.objects) {
        object->transformPosition(shift);
    }
    expectNear(view.objects[0]->getPosition(), 2, 0, 0);
    expectNear(view.as<VisibleLine>(1).getPosition(), 2, 0, 0);
    expectNear(view.as<VisibleLine>(1).getPosition2(), 3, 0, 0);
    VisiblePlayer& player = view.as<VisiblePlayer>(2);
    // The mean moves along with the parts: head 1 and lfoot 3 have mean 2, which becomes 3 after
    // the shift by 1.
    expectNear(player.getPosition(), 3, 0, 0);
    expectNear(player.getAllBodyParts().at("head"), 2, 0, 0);
    expectNear(player.getAllBodyParts().at("lfoot"), 4, 0, 0);
}

TEST(VisionPerceptorTest, UnreadableObjectsAreDroppedAlone) {
    // Short triples, a line without its second end, a player whose id or
    // body-part number does not convert: each costs only its own object.
    View view("(See (B (pol 1 2)) (F1L (pol 1 0 0)) (L (pol 1 0 0)) (G2R) "
              "(P (id zz) (head (pol 1 0 0))) (P (id 1) (head (pol 1 x 0))) (P (id 1) (head)) "
              "(P (id 7) (head (pol 1  0 0))) (B (pol 2 0 0)))");
    // Nine objects are sent and two remain. Numbers inside a player are strict, unlike those of a
    // ball or flag: an "x" or a doubled blank in one body part drops the whole player.
    ASSERT_EQ(view.objects.size(), 2u);
    EXPECT_EQ(view.as<VisibleFlag>(0).getFlagType(), representations::FlagType::F1L);
    expectNear(view.objects[1]->getPosition(), 2, 0, 0);
}

// One cycle of the self-localisation filter with 300 particles: a typical
// view (two corner flags, two goal posts, two long lines and a short one)
// and, for comparison, a cycle that sees nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector2.h"
#include "korvane_lib/math/Vector3.h"
#include "modeling/FieldDescription.h"
#include "modeling/state_estimation/Localizer.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "representations/NaoJoints.h"
#include "utils/parser/ParserTreeNode.h"

namespace {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using korvane_lib::math::Vector3;

constexpr double PI = 3.14159265358979323846;
const Pose2D TRUTH(0.3, 5.0, 1.0);

// Turns a field point into the frame of an agent standing at TRUTH: subtract its position, then
// rotate by -psi. The flag at (15, 10) lies (14.7, 5) away, which becomes about (12.15, -9.67);
// the distance of about 15.53 is unchanged.
Vector2<double> toAgent(const Vector2<double>& field) {
    const double dx = field.x - TRUTH.translation.x;
    const double dy = field.y - TRUTH.translation.y;
    const double c = std::cos(TRUTH.psi);
    const double s = std::sin(TRUTH.psi);
    return Vector2<double>(c * dx + s * dy, -s * dx + c * dy);
}

// A seen object as perception builds it from "(NAME (pol d h v) ...)".
template <typename T>
std::unique_ptr<T> seen(const std::string& name, const std::vector<Vector2<double>>& fieldPoints) {
    // The node is filled as the parser would leave it: the object's name as text, and one child
    // per point. The constructor of T reads it before it goes out of scope.
    utils::parser::ParserTreeNode node;
    node.text = name;
    for (const Vector2<double>& p : fieldPoints) {
        const Vector2<double> a = toAgent(p);
        char text[128];
        // Distance and bearing, the latter turned from radians into degrees, with an elevation of
        // 0. The post at (15, 1.05) gives a distance of about 15.22 and a bearing of about -72.3.
        // 17 significant digits keep the doubles exact, and the text stays well below 128
        // characters.
        std::snprintf(text, sizeof text, "pol %.17g %.17g 0", a.length(), std::atan2(a.y, a.x) * 180.0 / PI);
        auto* child = new utils::parser::ParserTreeNode();
        child->text = text;
        node.children.push_back(child);
    }
    return std::make_unique<T>(node);
}

// One fixed view from TRUTH. The first three vectors own the objects; the last three hold plain
// pointers to them, in the form Localizer::update takes, and are valid only as long as the View
// lives.
struct View {
    std::vector<std::unique_ptr<perception::VisibleFlag>> flagObjects;
    std::vector<std::unique_ptr<perception::VisibleGoalPost>> postObjects;
    std::vector<std::unique_ptr<perception::VisibleLine>> lineObjects;
    std::vector<perception::VisibleFlag*> flags;
    std::vector<perception::VisibleGoalPost*> posts;
    std::vector<perception::VisibleLine*> lines;

    View() {
        for (auto type : {representations::FlagType::F1R, representations::FlagType::F2R}) {
            const Vector2<double> a = toAgent(type == representations::FlagType::F1R ? Vector2<double>(15, 10)
                                                                                      : Vector2<double>(15, -10));
            // Flags take their position directly as Cartesian coordinates, so they need no message
            // text.
            flagObjects.push_back(std::make_unique<perception::VisibleFlag>(type, Vector3<double>(a.x, a.y, 0.0)));
        }
        postObjects.push_back(seen<perception::VisibleGoalPost>("G1R", {{15, 1.05}}));
        postObjects.push_back(seen<perception::VisibleGoalPost>("G2R", {{15, -1.05}}));
        // Lines are given by the two end points seen. This one covers y from -6 to 7, only part of
        // the side between the corner flags at y = 10 and -10.
        lineObjects.push_back(seen<perception::VisibleLine>("L", {{15, -6}, {15, 7}}));
        lineObjects.push_back(seen<perception::VisibleLine>("L", {{13.2, 3}, {13.2, -3}}));
        lineObjects.push_back(seen<perception::VisibleLine>("L", {{13.2, 3}, {14.2, 3}}));
        // The pointers lead to the objects themselves, not to the vector slots.
        for (auto& f : flagObjects) flags.push_back(f.get());
        for (auto& p : postObjects) posts.push_back(p.get());
        for (auto& l : lineObjects) lines.push_back(l.get());
    }
};

void BM_FilterUpdateTypicalView(benchmark::State& state) {
    modeling::FieldDescription field;
    modeling::state_estimation::Localizer localizer(field, 300,
                                                    modeling::state_estimation::LocalizerParams());
    // Built once, outside the timed loop, so that the trigonometry and text formatting in seen()
    // do not count. Each update gets the same objects.
    View view;
    representations::NaoJoints joints;
    const Pose2D odometry(0.0, 0.001, 0.0);
    // Converge first: a playing agent spends its cycles near its pose.
    for (int i = 0; i < 50; ++i) {
        localizer.update(0.0, view.flags, view.posts, view.lines, odometry, joints);
    }
    for (auto _ : state) {
        localizer.update(0.0, view.flags, view.posts, view.lines, odometry, joints);
        // Reading the estimate is part of the timed work here and in the blind benchmark, so it
        // does not distort the comparison.
        benchmark::DoNotOptimize(localizer.getPoseEstimate());
    }
}
BENCHMARK(BM_FilterUpdateTypicalView)->Unit(benchmark::kMicrosecond);

// Uses the same particle count, parameters and odometry as the typical view, so the difference
// between the two comes from handling the observations. With empty lists nothing can draw the
// particles to a pose, so there is no converging phase before the loop.
void BM_FilterUpdateNothingSeen(benchmark::State& state) {
    modeling::FieldDescription field;
    modeling::state_estimation::Localizer localizer(field, 300,
                                                    modeling::state_estimation::LocalizerParams());
    const std::vector<perception::VisibleFlag*> flags;
    const std::vector<perception::VisibleGoalPost*> posts;
    const std::vector<perception::VisibleLine*> lines;
    representations::NaoJoints joints;
    const Pose2D odometry(0.0, 0.001, 0.0);
    for (auto _ : state) {
        localizer.update(0.0, flags, posts, lines, odometry, joints);
        benchmark::DoNotOptimize(localizer.getPoseEstimate());
    }
}
BENCHMARK(BM_FilterUpdateNothingSeen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Builds a parent with children c0, c1 and so on, runs VelkorTransformExtension::ClearChild on it
 * and checks which children go. Destruction is deferred to the end of a frame, so a test first
 * reads the destroy marks with Marked, then steps the driver and compares the names that are left.
 * The range tests take both checks from one mask string.
 */
#include "LogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/core/VelkorTransformExtension.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ClearChildTest : public ::testing::Test {
protected:
    Transform* MakeParent(int children) {
        Transform* parent = GameObject::Create("parent")->transform();
        for (int i = 0; i < children; ++i)
            GameObject::Create("c" + std::to_string(i), parent);
        return parent;
    }
    static std::string Names(const Transform* parent) {
        std::string out;
        for (const Transform* c : parent->children())
            out += (out.empty() ? "" : " ") + c->name();
        return out;
    }
    // Gives one character per child in child order, so five children cleared from index 2 read
    // ..xxx. Call it before driver.Frame(), because the frame drops the marked children from the
    // list and the positions shift.
    static std::string Marked(const Transform* parent) {
        std::string out;
        for (const Transform* c : parent->children())
            out += c->gameObject()->markedForDestroy() ? 'x' : '.';
        return out;
    }
    HeadlessDriver driver;
};

TEST_F(ClearChildTest, EmptyParentAndNullAreLeftAlone) {
    Transform* parent = MakeParent(0);
    VelkorTransformExtension::ClearChild(parent);
    VelkorTransformExtension::ClearChild(nullptr);
    VelkorTransformExtension::ClearChild(nullptr, 1);
    VelkorTransformExtension::ClearChild(nullptr, 0, 2);
    driver.Frame();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_FALSE(parent->gameObject()->markedForDestroy());
}

TEST_F(ClearChildTest, AllChildrenStayCountedUntilTheFrameEnds) {
    Transform* parent = MakeParent(5);
    VelkorTransformExtension::ClearChild(parent);
    EXPECT_EQ(parent->childCount(), 5);
    EXPECT_EQ(Marked(parent), "xxxxx");
    // A rebuild right after the call lands behind the doomed children.
    GameObject::Create("new", parent);
    EXPECT_EQ(parent->GetChild(5)->name(), "new");
    driver.Frame();
    EXPECT_EQ(Names(parent), "new");
}

struct RangeCase {
    int start;
    // Exclusive: start 1 and end 3 mark c1 and c2, while 3 and 3 mark nothing.
    int end; // -1: the two-argument form
    const char* marked;
};

class ClearChildRange : public ClearChildTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ClearChildRange, DestroysTheChildrenOfTheRangeOnly) {
    const RangeCase& c = GetParam();
    Transform* parent = MakeParent(5);
    if (c.end < 0)
        VelkorTransformExtension::ClearChild(parent, c.start);
    else
        VelkorTransformExtension::ClearChild(parent, c.start, c.end);
    EXPECT_EQ(Marked(parent), c.marked);
    driver.Frame();
    std::string survivors;
    // The mask also gives the expected names: ..xxx leaves c0 and c1. The bound 5 must match
    // MakeParent(5) and the mask length, or the loop reads past the string.
    for (int i = 0; i < 5; ++i)
        if (c.marked[i] == '.') survivors += (survivors.empty() ? "c" : " c") + std::to_string(i);
    EXPECT_EQ(Names(parent), survivors);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ClearChildRange,
                         ::testing::Values(RangeCase{2, -1, "..xxx"}, RangeCase{0, -1, "xxxxx"},
                                           RangeCase{4, -1, "....x"}, RangeCase{5, -1, "....."},
                                           RangeCase{9, -1, "....."}, RangeCase{1, 3, ".xx.."},
                                           RangeCase{0, 5, "xxxxx"}, RangeCase{3, 3, "....."}));

TEST_F(ClearChildTest, EndPastTheCountIsLoggedAndTheRestIsCleared) {
    frameworktest::LogCapture log;
    Transform* parent = MakeParent(3);
    VelkorTransformExtension::ClearChild(parent, 1, 5);
    EXPECT_EQ(Marked(parent), ".xx");
    // Indexes 3 and 4 lie inside the range but three children end at index 2, which accounts for
    // two errors.
    EXPECT_EQ(log.errors.size(), 2u);
}

} // namespace

/*
 * Checks helpers that search, re-parent, layer, measure and clear a tree of scene nodes. Tests
 * share a small four-level body whose nodes are owned by their parents, and most compare world
 * positions before and after a change. The attachment test is one long sequence in which later
 * expectations depend on the parents and scales left by earlier steps.
 */
#include "game/legacy/publisher/object_util.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace legacy::publisher {
namespace {

// Rotations and scale divisions leave small rounding errors, so vectors are compared per component
// within a tolerance.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

/// root holding Arm (with Hand and Finger below) and Leg.
struct Body {
    Body() {
        SceneNode& arm = root.AddChild("Arm");
        arm.AddChild("Hand").AddChild("Finger");
        root.AddChild("Leg");
    }
    // These accessors go by child index, so they hold only while the first children keep their
    // place. Moving Leg is harmless, as it comes after them.
    SceneNode& arm() { return *root.Children()[0]; }
    SceneNode& hand() { return *arm().Children()[0]; }
    SceneNode& finger() { return *hand().Children()[0]; }

    SceneNode root{"Body"};
};

TEST(ObjectUtil, FindsByNameAndDepth) {
    Body body;
    // Without a depth the name ignores case; with a depth the case has to match, so "ARM" fails at
    // depth 1 and "Arm" is found. The root itself takes part in the search, and an empty name
    // finds nothing.
    EXPECT_EQ(ObjectUtil::FindChildObject(body.root, "ARM"), &body.arm());
    EXPECT_EQ(ObjectUtil::FindChildObject(body.root, "ARM", 1), nullptr);
    EXPECT_EQ(ObjectUtil::FindChildObject(body.root, "Arm", 1), &body.arm());
    EXPECT_EQ(ObjectUtil::FindChildObject(body.root, "body"), &body.root);
    EXPECT_EQ(ObjectUtil::FindChildObject(body.root, ""), nullptr);
    EXPECT_EQ(ObjectUtil::GetChildObjectsByDepth(body.root, 0), std::vector<SceneNode*>{&body.root});
    EXPECT_EQ(ObjectUtil::GetChildObjectsByDepth(body.root, 1).size(), 2u);
    EXPECT_EQ(ObjectUtil::GetChildObjectsByDepth(body.root, 3), std::vector<SceneNode*>{&body.finger()});

    // A second match in another case and at another depth shows that the search covers the whole
    // tree.
    body.hand().AddChild("arm");
    EXPECT_EQ(ObjectUtil::FindChildObjects(body.root, "aRm").size(), 2u);
    EXPECT_TRUE(ObjectUtil::FindChildObjects(body.root, "").empty());

    EXPECT_EQ(ObjectUtil::GetTransformDepth(body.root), 0u);
    EXPECT_EQ(ObjectUtil::GetTransformDepth(body.finger()), 3u);
    EXPECT_EQ(ObjectUtil::GetTransRootPath(body.finger()), "Body/Arm/Hand/Finger");
    EXPECT_EQ(ObjectUtil::GetTransRootPath(body.root), "Body");
}

TEST(ObjectUtil, AttachingKeepsOrResetsWhatEachFormNames) {
    Body body;
    // The shifted, turned and scaled root makes local and world values differ, so keeping the
    // wrong one would show.
    body.root.localPosition = {10, 0, 0};
    body.root.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    body.root.localScale = glm::vec3(2);
    SceneNode& leg = *body.root.Children()[1];
    leg.localPosition = {1, 2, 3};
    leg.localScale = {3, 3, 3};
    body.hand().localPosition = {0, 0, 1};

    auto loose = std::make_unique<SceneNode>("Ball");
    // The reference is taken first because the pointer is moved away. A loose node has no parent
    // owning it, so its owner is passed along.
    SceneNode& ball = *loose;
    ball.localPosition = {5, 5, 5};
    ObjectUtil::AttachToParentAndKeepWorldTrans(leg, ball, std::move(loose));
    EXPECT_EQ(ball.Parent(), &leg);
    EXPECT_TRUE(Near(ball.WorldPosition(), {5, 5, 5}));

    const glm::vec3 legWorld = leg.WorldPosition();
    ObjectUtil::AttachToParentAndKeepLocalTrans(body.hand(), leg);
    EXPECT_EQ(leg.Parent(), &body.hand());
    EXPECT_TRUE(Near(leg.localPosition, {1, 2, 3}));
    // With the local values kept under a different parent, the world position has to change.
    EXPECT_FALSE(Near(leg.WorldPosition(), legWorld));

    ObjectUtil::AttachToParentAndResetLocalPosAndRotation(body.root, leg);
    // With position and rotation reset, Leg sits exactly at the root's origin.
    EXPECT_TRUE(Near(leg.WorldPosition(), {10, 0, 0}));
    // Plain adoption kept the world scale of 6, so the local scale is 6 over the root's 2.
    EXPECT_TRUE(Near(leg.localScale, {3, 3, 3}));
    // This form resets the scale too, unlike the one before.
    ObjectUtil::AttachToParentAndResetLocalTrans(body.arm(), leg);
    EXPECT_TRUE(Near(leg.localScale, {1, 1, 1}));

    ObjectUtil::AttachToParent(body.root, leg, {0, 0, 1}, glm::quat(1, 0, 0, 0));
    // A quarter turn about y carries +z to +x, scaled by 2.
    EXPECT_TRUE(Near(leg.WorldPosition(), {12, 0, 0}));

    // Ball hangs below Leg, so its local values must be worked out through its parents to reach
    // Finger's world position.
    ObjectUtil::UnifyWorldTrans(body.finger(), ball);
    EXPECT_TRUE(Near(ball.WorldPosition(), body.finger().WorldPosition()));
    // Arm is an ancestor of Hand, so this would close a loop in the tree and is refused.
    EXPECT_THROW(ObjectUtil::AttachToParentAndKeepLocalTrans(body.hand(), body.arm()), std::invalid_argument);
}

TEST(ObjectUtil, LayersDestructionAndBounds) {
    Body body;
    // The layer passes down to descendants but not up to the root.
    ObjectUtil::SetObjectLayer(body.arm(), 8);
    EXPECT_EQ(body.finger().Layer(), 8);
    EXPECT_EQ(body.root.Layer(), 0);

    body.root.localPosition = {1, 2, 3};
    // With no renderer the result is a box of zero size at the node's world position.
    EXPECT_EQ(ObjectUtil::GetMaxBounds(body.root), (Bounds{{1, 2, 3}, {0, 0, 0}}));
    // The flag excludes this renderer, so the result below is still the empty box.
    body.hand().renderers.push_back({Bounds::FromMinMax({0, 0, 0}, {2, 2, 2}), true});
    EXPECT_EQ(ObjectUtil::GetMaxBounds(body.root), (Bounds{{1, 2, 3}, {0, 0, 0}}));
    body.hand().renderers.push_back({Bounds::FromMinMax({-1, 0, 0}, {1, 1, 1})});
    body.finger().renderers.push_back({Bounds::FromMinMax({0, -2, 0}, {4, 0, 2})});
    // The two remaining boxes are joined by taking the lowest and highest value per axis: x runs
    // from -1 to 4, y from -2 to 1 and z from 0 to 2.
    EXPECT_EQ(ObjectUtil::GetMaxBounds(body.root), Bounds::FromMinMax({-1, -2, 0}, {4, 1, 2}));

    ObjectUtil::DestroyChildObjects(body.root);
    EXPECT_TRUE(body.root.Children().empty());
    EXPECT_EQ(body.root.Name(), "Body");

    // A negative first component negates the second, so -1 with 3 gives -3 and -1 with -2 gives 2.
    // Zero is treated like a positive one: -4 comes out as 4.
    EXPECT_EQ(ObjectUtil::KeepSign({1, -1, 0}, {-2, 3, -4}), glm::vec3(2, -3, 4));
    EXPECT_EQ(ObjectUtil::KeepSign({-1, -1, -1}, {-2, 2, 5}), glm::vec3(2, -2, -5));
}

}  // namespace
}  // namespace legacy::publisher

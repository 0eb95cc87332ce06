/*
 * Tests a static scene of objects: placing children through their parents, ray hits on colliders,
 * and immediate or delayed destruction. A second hierarchy of SceneNode objects is given the same
 * transforms, and both must agree on world positions. Objects are owned by the scene and handled
 * here by reference, so a reference must not be used once its object is destroyed.
 */
#include "game/legacy/publisher/scene_3d.h"

#include "game/legacy/publisher/scene_graph.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace legacy::publisher::scene {
namespace {

// The scene is shared by the whole process, so it is cleared before and after a test; leftovers
// would change the root counts and ray hits below.
class Scene3DTest : public testing::Test {
protected:
    Scene3DTest() { Scene3D::Clear(); }
    ~Scene3DTest() override { Scene3D::Clear(); }
};

TEST_F(Scene3DTest, PlacesChildrenThroughTheirParentsTransforms) {
    SceneObject& parent = Scene3D::Create("parent");
    parent.localPosition = {10, 0, 0};
    parent.localRotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    parent.localScale = glm::vec3(2);
    SceneObject& child = parent.AddChild("child");
    child.localPosition = {0, 0, 1};
    const glm::vec3 at = child.Position();
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned a quarter about the y axis to (2, 0,
    // 0), then moved by the parent's 10, giving x = 12.
    EXPECT_NEAR(at.x, 12, 1e-4);
    EXPECT_NEAR(at.z, 0, 1e-4);
    EXPECT_EQ(Scene3D::Find("parent/child"), &child);
    EXPECT_EQ(Scene3D::Find("parent/other"), nullptr);

    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    // Detaching keeps the local position, not the world position, so the child jumps from x = 12
    // to (0, 0, 1). It is then a root and is found by its bare name.
    EXPECT_EQ(child.Position(), glm::vec3(0, 0, 1));
    EXPECT_EQ(Scene3D::Find("child"), &child);
    child.SetParent(&parent);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

// Compares component by component with an absolute tolerance, which suits the small coordinates
// used here.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-4f)));
}

TEST_F(Scene3DTest, BothHierarchiesPlaceAChainAlikeEvenWhenScalesAreUneven) {
    SceneObject& top = Scene3D::Create("top");
    SceneNode root("top");
    SceneNode& node = root.AddChild("middle");
    SceneObject& object = top.AddChild("middle");
    top.localPosition = root.localPosition = {1, 2, 3};
    top.localRotation = root.localRotation = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 1, 0)));
    // Uneven scale above a rotated child skews its space. A hierarchy that merely multiplied
    // separate scales and rotations could drift from one that uses full matrices, so this is the
    // case worth comparing.
    top.localScale = root.localScale = {1, 2, 3};
    object.localPosition = node.localPosition = {4, -1, 2};
    object.localRotation = node.localRotation = glm::angleAxis(0.3f, glm::vec3(0, 0, 1));
    EXPECT_TRUE(Near(object.Position(), node.WorldPosition()));

    // Setting a world position below a skewing parent lands exactly there.
    node.SetWorldPosition({5, 5, 5});
    EXPECT_TRUE(Near(node.WorldPosition(), {5, 5, 5}));
    object.SetWorldPosition({5, 5, 5});
    EXPECT_TRUE(Near(object.localPosition, node.localPosition));
}

TEST_F(Scene3DTest, RaysMeetTheCollidersOfActiveObjectsOnTheirLayers) {
    SceneObject& box = Scene3D::Create("box");
    box.localPosition = {0, 0, 5};
    box.collider.emplace();
    const Ray ahead{{0, 0, 0}, {0, 0, 1}};
    const auto hit = Scene3D::Raycast(ahead);
    ASSERT_TRUE(hit);
    // A freshly made collider reaches half a unit from its object's centre: the box at z = 5 is
    // met at 4.5, on the face that looks back along the ray.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5);
    EXPECT_EQ(hit->normal, glm::vec3(0, 0, -1));
    // The limit of 4.0 ends short of the face at 4.5.
    EXPECT_FALSE(Scene3D::Raycast(ahead, 4.0f));
    box.layer = Scene3D::IGNORE_RAYCAST_LAYER;
    EXPECT_FALSE(Scene3D::Raycast(ahead));
    // The layer is put back first, so that being inactive is the sole reason for the miss that
    // follows.
    box.layer = 0;
    box.active = false;
    EXPECT_TRUE(Scene3D::RaycastAll(ahead).empty());
}

TEST_F(Scene3DTest, DestroysAtOnceOrAtTheEndOfTheFrame) {
    SceneObject& later = Scene3D::Create("later");
    SceneObject& now = Scene3D::Create("now");
    Scene3D::Destroy(later);
    Scene3D::DestroyImmediate(now);
    // The object given to Destroy still counts as a root until EndOfFrame; the other one is gone
    // already.
    EXPECT_EQ(Scene3D::Roots().size(), 1u);
    Scene3D::EndOfFrame();
    EXPECT_TRUE(Scene3D::Roots().empty());
    EXPECT_EQ(Scene3D::Instantiate("Nothing/Here"), nullptr);
}

}  // namespace
}  // namespace legacy::publisher::scene

#include "game/legacy/publisher/scene_3d.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace legacy::publisher::scene {
namespace {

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
    EXPECT_NEAR(at.x, 12, 1e-4);
    EXPECT_NEAR(at.z, 0, 1e-4);
    EXPECT_EQ(Scene3D::Find("parent/child"), &child);
    EXPECT_EQ(Scene3D::Find("parent/other"), nullptr);

    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(child.Position(), glm::vec3(0, 0, 1));
    EXPECT_EQ(Scene3D::Find("child"), &child);
    child.SetParent(&parent);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(Scene3DTest, RaysMeetTheCollidersOfActiveObjectsOnTheirLayers) {
    SceneObject& box = Scene3D::Create("box");
    box.localPosition = {0, 0, 5};
    box.collider.emplace();
    const Ray ahead{{0, 0, 0}, {0, 0, 1}};
    const auto hit = Scene3D::Raycast(ahead);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5);
    EXPECT_EQ(hit->normal, glm::vec3(0, 0, -1));
    EXPECT_FALSE(Scene3D::Raycast(ahead, 4.0f));
    box.layer = Scene3D::IGNORE_RAYCAST_LAYER;
    EXPECT_FALSE(Scene3D::Raycast(ahead));
    box.layer = 0;
    box.active = false;
    EXPECT_TRUE(Scene3D::RaycastAll(ahead).empty());
}

TEST_F(Scene3DTest, DestroysAtOnceOrAtTheEndOfTheFrame) {
    SceneObject& later = Scene3D::Create("later");
    SceneObject& now = Scene3D::Create("now");
    Scene3D::Destroy(later);
    Scene3D::DestroyImmediate(now);
    EXPECT_EQ(Scene3D::Roots().size(), 1u);
    Scene3D::EndOfFrame();
    EXPECT_TRUE(Scene3D::Roots().empty());
    EXPECT_EQ(Scene3D::Instantiate("Nothing/Here"), nullptr);
}

}  // namespace
}  // namespace legacy::publisher::scene

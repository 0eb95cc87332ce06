/*
 * Checks dotted line drawing, picking objects with a ray through a screen point, and small helpers
 * for scene objects. The tests build a scene of boxes and cameras, call the helpers and read the
 * results from the objects returned. The scene is global, so the fixture empties it before and
 * after each test and supplies the main camera that SceneQueryUtil looks through.
 */
#include "game/legacy/publisher/dotted_lines.h"

#include <gtest/gtest.h>

#include "game/legacy/publisher/help_util_scene.h"

namespace legacy::publisher {
namespace {

using scene::Scene3D;
using scene::SceneObject;

/// A main camera at the origin looking along +z, a 100 x 100 screen, 90 degrees of view.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        Scene3D::Clear();
        SceneObject& camera = Scene3D::Create("Main");
        camera.tag = SceneObject::MAIN_CAMERA_TAG;
        camera.camera.emplace();
        camera.camera->fieldOfView = 90;
        camera.camera->pixelWidth = camera.camera->pixelHeight = 100;
    }
    ~SceneTest() override { Scene3D::Clear(); }

    /// A unit box on the camera's axis at distance `z`.
    static SceneObject& Target(const std::string& name, float z,
                               const std::string& tag = SceneObject::UNTAGGED) {
        SceneObject& object = Scene3D::Create(name);
        object.localPosition = {0.0f, 0.0f, z};
        object.collider.emplace();
        object.tag = tag;
        return object;
    }
    static constexpr glm::vec3 CENTRE{50.0f, 50.0f, 0.0f};
};

TEST_F(SceneTest, RingsHaveAPointPerStepAndCloseWhenTheStepDividesTheTurn) {
    const struct {
        int degSpace;
        size_t points;
        float lastDegrees;
    } cases[] = {{90, 5, 360}, {7, 52, 357}};
    // A ring has 360 / step + 1 points, rounded down. A step of 90 gives 5, the last lying on the
    // first at 360 degrees; a step of 7 gives 51 + 1 = 52 and ends at 51 x 7 = 357, leaving a gap
    // of 3 degrees.
    for (const auto& c : cases) {
        const SceneObject& ring = GraphicsTools::DrawDottedCircle({1, 2, 3}, 2, c.degSpace, 0.1f, 0.2f);
        ASSERT_TRUE(ring.line);
        ASSERT_EQ(ring.line->positions.size(), c.points) << c.degSpace;
        const glm::vec3 last = ring.line->positions.back();
        EXPECT_NEAR(last.x, 1 + 2 * std::cos(glm::radians(c.lastDegrees)), 1e-4);
        EXPECT_NEAR(last.z, 3 + 2 * std::sin(glm::radians(c.lastDegrees)), 1e-4);
        // The ring lies flat in x and z, so y stays that of the centre.
        EXPECT_EQ(last.y, 2);
        EXPECT_EQ(ring.name, "LineInst");
        EXPECT_FALSE(ring.line->useWorldSpace);
        EXPECT_EQ(ring.line->startColor, scene::Colour(1.0f));
    }
    // A step of 0 would never get round the circle and is refused.
    EXPECT_THROW(GraphicsTools::DrawDottedCircle({}, 1, 0, 1, 1), std::invalid_argument);
}

TEST_F(SceneTest, AllDottedLinesShareTheRepeatOfTheLastOne) {
    SceneObject& first =
        GraphicsTools::DrawDottedLine({{0, 0, 0}, {1, 0, 0}}, 0.1f, 0.2f, {1, 0, 0, 1}, {0, 0, 1, 1});
    const SceneObject& second =
        GraphicsTools::DrawDottedLine({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, 1, {}, {});
    EXPECT_EQ(first.line->startWidth, 0.1f);
    EXPECT_EQ(first.line->endColor, (scene::Colour{0, 0, 1, 1}));
    EXPECT_EQ(first.line->sharedMaterial, second.line->sharedMaterial);
    // The second line has three points and sets the repeat to 3. As both lines use one material,
    // the first now shows that repeat too.
    EXPECT_EQ(first.line->sharedMaterial->textures.at(GraphicsTools::MAIN_TEXTURE).scale, glm::vec2(3, 1));
    EXPECT_TRUE(first.dontDestroyOnLoad);

    EXPECT_EQ(GraphicsTools::DrawDottedRectangle({}, 1, 1, 1, 1, 1), nullptr);
    EXPECT_THROW(GraphicsTools::ManualCreateObject("Common/Nothing", "x", false), std::runtime_error);
    const size_t objects = Scene3D::Roots().size();
    GraphicsTools::ManualDestroyObject(first, false);
    // Destruction is deferred: the object stays in the scene until the frame ends, so the count
    // drops only after EndOfFrame.
    EXPECT_EQ(Scene3D::Roots().size(), objects);
    Scene3D::EndOfFrame();
    EXPECT_EQ(Scene3D::Roots().size(), objects - 1);
}

TEST_F(SceneTest, TaggedPicksTakeTheNearestTaggedHit) {
    Target("far", 5, "Unit");
    Target("near", 2, "Unit");
    Target("farthest", 9, "Unit");
    Target("untagged", 1.5f);
    EXPECT_EQ(SceneQueryUtil::PickObject(CENTRE)->name, "untagged");
    EXPECT_EQ(SceneQueryUtil::PickObject(CENTRE, "Unit")->name, "near");
    // Tags are compared with regard to letter case.
    EXPECT_EQ(SceneQueryUtil::PickObject(CENTRE, "unit"), nullptr);
    const auto all = SceneQueryUtil::PickObjects(CENTRE, "Unit");
    ASSERT_EQ(all.size(), 3u);
    // The list is not sorted by distance: "far" at 5 comes before "near" at 2.
    EXPECT_EQ(all[0]->name, "far");
    EXPECT_TRUE(SceneQueryUtil::PickObjects(CENTRE, "Building").empty());
    // Off to the side the ray misses every box.
    EXPECT_EQ(SceneQueryUtil::PickObject({0, 50, 0}), nullptr);
}

TEST_F(SceneTest, WorldPointsLieAsFarAsTheCameraIsFromTheScreenPlane) {
    Scene3D::MainCamera()->localPosition = {0, 0, -10};
    const glm::vec3 centre = SceneQueryUtil::GetWorldPos(CENTRE);
    // The camera is 10 away from the plane z = 0, so the point lies 10 in front of it: -10 + 10 =
    // 0. At the corner the 45 degree half angle gives 10 x tan 45 = 10 to the side and upwards.
    EXPECT_NEAR(centre.z, 0, 1e-4);
    const glm::vec3 corner = SceneQueryUtil::GetWorldPos({100, 100, 0});
    EXPECT_NEAR(corner.x, 10, 1e-4);
    EXPECT_NEAR(corner.y, 10, 1e-4);
    // The main camera is found by its tag, so removing the tag leaves none and picking throws
    // instead of returning null.
    Scene3D::MainCamera()->tag = SceneObject::UNTAGGED;
    EXPECT_THROW(SceneQueryUtil::PickObject(CENTRE), std::logic_error);
}

TEST(HitInfoComparer, PutsTheNearestFirst) {
    const SceneQueryUtil::HitInfoComparer compare;
    scene::RaycastHit a, b;
    a.distance = 1;
    b.distance = 2;
    EXPECT_EQ(compare.Compare(a, b), -1);
    EXPECT_EQ(compare.Compare(b, a), 1);
    EXPECT_EQ(compare.Compare(a, a), 0);
}

TEST_F(SceneTest, NamesObjectsByTheirPathAndSwitchesTheirRenderers) {
    SceneObject& root = Scene3D::Create("UI_ROOT");
    SceneObject& panel = root.AddChild("Panel");
    SceneObject& button = panel.AddChild("Button");
    EXPECT_EQ(HelpUtilScene::GetObjectFullName(button), "UI_ROOT/Panel/Button");
    EXPECT_EQ(HelpUtilScene::GetObjectFullName(root), "UI_ROOT");

    root.renderer.emplace();
    button.renderer.emplace();
    // The switch reaches the button through the panel, which has no renderer and must not be given
    // one.
    HelpUtilScene::SetRenderEnable(root, false);
    EXPECT_FALSE(root.renderer->enabled);
    EXPECT_FALSE(button.renderer->enabled);
    EXPECT_FALSE(panel.renderer);
}

TEST_F(SceneTest, PicksThroughTheInterfaceCameraOnly) {
    Target("box", 4);
    // The fixture's main camera could see the box, but this function looks for the "Camera" under
    // "UI_ROOT" and returns null without it.
    EXPECT_EQ(HelpUtilScene::GetPickObject({50, 50, 0}), nullptr);
    SceneObject& camera = Scene3D::Create("UI_ROOT").AddChild("Camera");
    camera.camera.emplace();
    // The size makes 50, 50 the centre of the screen. The field of view can stay at its default,
    // because the centre ray does not depend on it.
    camera.camera->pixelWidth = camera.camera->pixelHeight = 100;
    EXPECT_EQ(HelpUtilScene::GetPickObject({50, 50, 0})->name, "box");
    // An inactive camera counts as none.
    camera.active = false;
    EXPECT_EQ(HelpUtilScene::GetPickObject({50, 50, 0}), nullptr);
}

}  // namespace
}  // namespace legacy::publisher

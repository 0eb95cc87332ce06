/*
 * Looks at what drawing calls leave behind in Graphics, the materials and the mesh batches,
 * without comparing any pixels. Draw calls between BeginMesh and EndMesh are gathered into batches
 * by material, and the tests then read layerMeshes_, whose order is the order of drawing. The
 * material depends on the image and on the current render, blend and queue settings, so many tests
 * change a setting and compare the material, its shader name or its queue. The tests that use a
 * fixture share its blank target and Graphics, while materials come from one common manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/render_pass.h"
#include "framework/graphics/shader_builder.h"
#include "platform/threads.h"

namespace framework {
namespace {

using G = Graphics;

TEST(Matrix, ConcatenatesInBothOrdersAndAboutPivots) {
    // A pivot stays where it is: scaling by 2 about 10 sends 11 to 12. Post works after the
    // existing matrix and Pre before it, so moving by 5 and scaling by 2 sends 0 to 10 with
    // PostScale but to 5 with PreScale.
    const struct {
        Matrix matrix;
        PointF from, to;
    } cases[] = {{Matrix::ScaleTemporary(2, 2, 10, 10), {11, 10}, {12, 10}},
                 {Matrix().PreScale(2, 3, 0, 5), {1, 6}, {2, 8}},
                 {Matrix::RotateTemporary(90, 5, 5), {6, 5}, {5, 6}},
                 {Matrix::TranslateTemporary(5, 0).PostScale(2, 2), {0, 0}, {10, 0}},
                 {Matrix::TranslateTemporary(5, 0).PreScale(2, 2), {0, 0}, {5, 0}},
                 {Matrix::ScaleTemporary(2, 2).PreConcat(Matrix::TranslateTemporary(1, 2)), {0, 0}, {2, 4}}};
    // Taken by copy because MapPoints writes the result back into its arguments.
    for (auto c : cases) {
        c.matrix.MapPoints(c.from.x, c.from.y);
        EXPECT_NEAR(c.from.x, c.to.x, 1e-5);
        EXPECT_NEAR(c.from.y, c.to.y, 1e-5);
    }
    Matrix matrix;
    EXPECT_THROW(matrix.PostScale(NAN, 1, 3, 3), std::invalid_argument);
    // The refused call must leave the matrix as it was.
    EXPECT_TRUE(matrix.IsIdentity());
}

class DrawingState : public testing::Test {
protected:
    static std::shared_ptr<Image> Blank(int alphaType = Image::ALPHATYPE_OPAQUE) {
        // Set here and not in the constructor body, because the first call comes from the
        // initialiser of target_, which runs earlier.
        platform::Threads::SetMainThread();
        auto image = Image::CreateImage(64, 64);
        image->SetAlphaType(alphaType);
        return image;
    }

    DrawingState() { g_.ResetRender(); }
    // The scaling is a static setting and would carry over into the next test.
    ~DrawingState() override { Offscreen::SetLowDepthScaling(1); }

    // An order of -1 asks for the image as a whole; other values pick one of the passes in which a
    // mixed image is drawn.
    Material& MaterialOf(Image* image, float alpha = 1, int order = -1) {
        return MaterialManager::GetInstance().GetMaterial(g_, image, alpha, false, order);
    }

    // Must stay declared before g_, which is constructed from it.
    std::shared_ptr<Image> target_ = Blank();
    Graphics g_{target_};
};

TEST_F(DrawingState, ColoursClampAndAnchorsPreferTheCentre) {
    // Parts are clamped to 0 to 255, while fractions are cut off: 0.5 * 255 is 127.5 and gives
    // 0x7F. For the anchor, the centre wins over the right edge, 100 - 31 / 2 = 85, and the bottom
    // still decides the height, 50 - 11 = 39.
    EXPECT_EQ(G::GetColorOfRGB(300, -5, 128), static_cast<int>(0xFFFF0080));
    EXPECT_EQ(G::ColorToArgb({1, 0.5f, 0, 1}), static_cast<int>(0xFFFF7F00));
    EXPECT_EQ(G::GetAnchorPosition(100, 50, 31, 11, G::ANCHOR_CENTER | G::ANCHOR_RIGHT | G::ANCHOR_BOTTOM),
              (Point{85, 39}));
}

TEST_F(DrawingState, ResetForgetsWhatWasPushedAndSparePopsDoNothing) {
    g_.PushOrigin(5, 5, true);
    g_.PushOrigin(5, 5, true);
    g_.PushMatrix(Matrix::ScaleTemporary(2, 2));
    g_.PushFont(30);
    g_.PushFont(8);
    g_.ClipRect(0, 0, 4, 4, true);
    g_.ClipRect(0, 0, 2, 2, true);
    // The two origins add up to 10, and the matrix doubles the inner clip of 2 by 2 to 4 by 4.
    EXPECT_EQ(g_.GetClip(), (Array{10, 10, 4, 4}));
    EXPECT_THROW(g_.PushBlendMode(4, 0), std::invalid_argument);

    g_.ResetRender();
    // Nothing is left to pop after the reset, so these calls have to leave the defaults alone. A
    // pop that brought back an earlier entry would show up as an origin of 5, a clip other than
    // the full 64 by 64 or a font height other than 12.
    g_.PopOrigin();
    g_.PopMatrix();
    g_.PopFont();
    g_.PopClip();
    g_.PopBlendMode();
    EXPECT_EQ(g_.GetTransPoint(1, 2), (PointF{1, 2}));
    EXPECT_EQ(g_.GetClip(), (Array{0, 0, 64, 64}));
    EXPECT_EQ(g_.GetFont().GetHeight(), 12);
}

TEST_F(DrawingState, StateChoosesShaderAndQueue) {
    constexpr int NO_IMAGE = -1;
    // OP_ADD with 255 and 0 takes nothing from below, so an opaque image stays in the opaque
    // queue. A share from below or an alpha of 0.5 makes the drawing translucent and moves it to
    // 3000. The subtracting shape comes one step earlier, at 2999. An alpha as small as 0.005 does
    // not count as translucent but selects the alpha-tested shader at 2450.
    const struct {
        int alphaType, op, src, dst;
        float alpha;
        int order;
        const char* name;
        int queue;
    } cases[] = {
        {NO_IMAGE, G::OP_REPL, 255, 0, 1, -1, "Orvane/Shape", 2000},
        {Image::ALPHATYPE_OPAQUE, G::OP_ADD, 255, 0, 1, -1, "Orvane/Unc/Texture-Opaque", 2000},
        {Image::ALPHATYPE_OPAQUE, G::OP_REPL, 255, 0, 0.005f, -1, "Orvane/Texture-Alpha", 2450},
        {Image::ALPHATYPE_OPAQUE, G::OP_REPL, 255, 0, 0.5f, -1, "Orvane/Texture-Trans", 3000},
        {Image::ALPHATYPE_OPATRANS, G::OP_REPL, 200, 0, 1, 1, "Orvane/Texture-AlphaOT1", 2450},
        {Image::ALPHATYPE_OPAQUE, G::OP_ADD, 128, 127, 0.5f, -1, "Orvane/Texture-Add0-Trans", 3000},
        {NO_IMAGE, G::OP_SUB, 0, 100, 0.6f, -1, "Orvane/Shape-Sub2-Trans", 2999},
    };
    for (const auto& c : cases) {
        // A null image selects the shape shaders.
        const auto image = c.alphaType == NO_IMAGE ? nullptr : Blank(c.alphaType);
        g_.SetRenderMode(c.op, c.src, c.dst);
        const Material& material = MaterialOf(image.get(), c.alpha, c.order);
        EXPECT_EQ(material.GetShader().Name(), c.name);
        EXPECT_EQ(material.RenderQueue(), c.queue) << c.name;
    }
    EXPECT_EQ(ShaderBuilder::GetName(26), "Orvane/Mask/Texture");
    EXPECT_EQ(MaterialManager::GetInstance().GetMaterial(g_, true, false, true).GetShader().Name(),
              "Orvane/Clear/DepthStencil");
}

TEST_F(DrawingState, OnlyOpaquePixelsDrawnInOrderGoWithoutDepthAndDiscarding) {
    const struct {
        int alphaType, src;
        float alpha;
        int order;
        const char* name;
    } cases[] = {
        {Image::ALPHATYPE_ALPHATEST, 255, 1, -1, "Orvane/Unc/Texture-Alpha-Ordered"},
        {Image::ALPHATYPE_OPAQUE, 255, 1, -1, "Orvane/Unc/Texture-Opaque-Ordered"},
        // A tint that only darkens leaves the pixels as opaque; a mixed image is blended in one pass.
        {Image::ALPHATYPE_ALPHATEST, 200, 1, -1, "Orvane/Texture-Alpha-Ordered"},
        {Image::ALPHATYPE_OPATRANS, 255, 1, -1, "Orvane/Unc/Texture-Alpha-Ordered"},
        // Translucent pixels, an image faded out or one of the two passes of a mixed image still need depth.
        {Image::ALPHATYPE_TRANSPARENT, 255, 1, -1, "Orvane/Unc/Texture-Trans"},
        {Image::ALPHATYPE_ALPHATEST, 255, 0.005f, -1, "Orvane/Texture-Alpha"},
        {Image::ALPHATYPE_ALPHATEST, 255, 0.5f, -1, "Orvane/Texture-Trans"},
        {Image::ALPHATYPE_OPATRANS, 255, 1, 1, "Orvane/Unc/Texture-AlphaOT1"},
    };
    {
        // The scope has to end before the check of IsDrawnInOrder below, which expects the flag to
        // be off again.
        const DrawnInOrderScope inOrder(g_);
        for (const auto& c : cases) {
            const auto image = Blank(c.alphaType);
            g_.SetRenderMode(G::OP_REPL, c.src, 0);
            const Material& material = MaterialOf(image.get(), c.alpha, c.order);
            const platform::Shader& shader = material.GetShader();
            EXPECT_EQ(shader.Name(), c.name);
            // The expected name also says which depth settings to expect, so a case needs no
            // columns for them.
            const bool ordered = std::string_view(c.name).ends_with("-Ordered");
            EXPECT_EQ(shader.depthTest, !ordered) << c.name;
            if (ordered) {
                EXPECT_FALSE(shader.depthWrite) << c.name;
                // Whatever is drawn with depth goes after it, also a darkening pass of an opaque shape.
                EXPECT_LT(material.RenderQueue(), ShaderBuilder::QUEUE_GEOMETRY - 1) << c.name;
            }
        }
    }
    EXPECT_FALSE(g_.IsDrawnInOrder());
    const auto mixed = Blank(Image::ALPHATYPE_OPATRANS);
    // Outside the scope a mixed image takes two passes, one for its opaque and one for its
    // translucent pixels. In order, a single blended pass does.
    EXPECT_EQ(g_.GetRenderPass(*mixed).Size(), 2);
    {
        const DrawnInOrderScope inOrder(g_);
        EXPECT_EQ(g_.GetRenderPass(*mixed).Size(), 1);
    }
    // Blending leaves a clear pixel as it was, so it need not be discarded.
    constexpr int ALPHA_TESTED = ShaderBuilder::NAMEBIT_TEXTURE | ShaderBuilder::NAMEBIT_ALPHATEST;
    EXPECT_NE(ShaderBuilder::GetCode(ALPHA_TESTED).find("discard"), std::string::npos);
    EXPECT_EQ(ShaderBuilder::GetCode(ALPHA_TESTED | ShaderBuilder::NAMEBIT_INORDER).find("discard"),
              std::string::npos);
}

TEST_F(DrawingState, MaterialsAreSharedPerImageBlendColourAndQueueAndDieWithTheImage) {
    auto image = Blank();
    // Holding a shared pointer keeps the material alive, so that it can still be asked after its
    // image is gone.
    const auto plain = MaterialOf(image.get()).shared_from_this();
    EXPECT_EQ(&MaterialOf(image.get()), plain.get());
    EXPECT_NE(&MaterialOf(target_.get()), plain.get());
    // This overload takes the settings from an existing material and gives the one that belongs to
    // another image under the same settings.
    EXPECT_EQ(&MaterialManager::GetInstance().GetMaterial(*plain, target_.get()), &MaterialOf(target_.get()));

    g_.SetBlendMode(G::BLEND_COLOR, 0x10000001);
    const Material& tinted = MaterialOf(image.get());
    // The two colours differ by 1 at a size where a float would round both to the same value. They
    // must still give separate materials.
    g_.SetBlendMode(G::BLEND_COLOR, 0x10000002);
    EXPECT_NE(&MaterialOf(image.get()), &tinted);
    g_.SetRenderQueue(-2);
    // Counted from the opaque queue: 2000 - 2.
    EXPECT_EQ(MaterialOf(image.get()).RenderQueue(), 1998);

    // This drops the only owner of the image. The material does not keep it alive and reports the
    // loss.
    image.reset();
    EXPECT_TRUE(plain->HasLostImage());
}

TEST_F(DrawingState, BatchesLookedOverStillTellWhenAnImageOrMaterialIsLostLater) {
    MeshManager& meshes = g_.GetMeshManager();
    const struct {
        const char* way;
        std::function<void(std::shared_ptr<Image>&, Material&)> lose;
    } ways[] = {
        {"image disposed", [](std::shared_ptr<Image>& image, Material&) { image->Dispose(); }},
        {"image dropped", [](std::shared_ptr<Image>& image, Material&) { image.reset(); }},
        {"material disposed", [](std::shared_ptr<Image>&, Material& material) { material.Dispose(); }},
    };
    for (const auto& w : ways) {
        auto image = Blank();
        meshes.BeginMesh();
        g_.DrawImage(image, 0, 0);
        meshes.EndMesh();
        // Asserted, because the next line reads the first entry.
        ASSERT_EQ(meshes.layerMeshes_.size(), 1u) << w.way;
        // A copy of the pointer, so the material outlives whatever the batch list does with it.
        const auto material = meshes.layerMeshes_[0].Material;
        // As drawing would: a material is disposed until it is first used.
        material->GetMaterial();
        // Looks the batches over.
        meshes.BeginMesh();
        EXPECT_FALSE(meshes.CheckBrokenMesh()) << w.way;
        w.lose(image, *material);
        EXPECT_TRUE(meshes.CheckBrokenMesh()) << w.way;
        // The next frame starts anew, so the loss is reported in the frame where it happens and
        // not again.
        meshes.BeginMesh();
        EXPECT_FALSE(meshes.CheckBrokenMesh()) << w.way;
    }
}

TEST_F(DrawingState, DrawListGoesByLayerThenQueueThenNewestFirst) {
    MeshManager& meshes = g_.GetMeshManager();
    const Array images{Blank(), Blank(), Blank(Image::ALPHATYPE_TRANSPARENT)};
    // Spells the draw list as letters, 'a' for images[0] and so on. EndMesh comes first, since it
    // puts the list together.
    const auto order = [&] {
        meshes.EndMesh();
        std::string letters;
        for (const auto& entry : meshes.layerMeshes_) {
            letters += static_cast<char>(
                'a' + (std::ranges::find(images, entry.Material->GetImage()) - images.begin()));
        }
        return letters;
    };
    meshes.BeginMesh();
    for (const int i : {2, 0, 1}) g_.DrawImage(images[i], 0, 0);
    // Drawn as c, a, b. The opaque a and b share a queue and come newest first, and the
    // transparent c has a later queue.
    EXPECT_EQ(order(), "bac");

    meshes.BeginMesh();
    g_.DrawImage(images[2], 0, 0);
    meshes.CurrentDepthLayer = 1;
    g_.DrawImage(images[0], 0, 0);
    // The layer outweighs the queue: c is transparent but lies in the lower layer, so it goes
    // before the opaque a.
    EXPECT_EQ(order(), "ca");
}

TEST_F(DrawingState, ImagesDrawnInOrderShareAQueueWhereTheyDoNotOverlap) {
    MeshManager& meshes = g_.GetMeshManager();
    const Array images{Blank(), Blank()};
    meshes.BeginMesh();
    {
        const DrawnInOrderScope inOrder(g_);
        // The two in turn, 100 pixels apart; then the first over the second.
        for (const int i : {0, 1, 2, 3}) g_.DrawImage(images[i % 2], 100 * i, 0);
        // The images are 64 wide, so this one spans 132 to 196 and covers part of images[1], which
        // spans 100 to 164. It therefore has to move one queue on, while the four before it touch
        // nothing and stay in the first.
        g_.DrawImage(images[0], 132, 0);
    }
    meshes.EndMesh();
    std::set<std::pair<int, int>> drawn;
    for (const auto& entry : meshes.layerMeshes_) {
        const int image = entry.Material->GetImage() == images[0] ? 0 : 1;
        drawn.emplace(image, entry.Queue - ShaderBuilder::QUEUE_IN_ORDER);
    }
    EXPECT_EQ(drawn, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}));
    // The set would hide a batch that appears twice, so the number of entries is checked too.
    EXPECT_EQ(meshes.layerMeshes_.size(), 3u);
}

TEST_F(DrawingState, ABatchLeftEmptyForFlushesDrawsAgainWhatIsAddedLater) {
    MeshManager& meshes = g_.GetMeshManager();
    const auto image = Blank();
    // Ends the batch and counts the vertices to be drawn, four for each image.
    const auto drawnVertices = [&] {
        meshes.EndMesh();
        int vertices = 0;
        for (const auto& entry : meshes.layerMeshes_) {
            // As drawing would, which keeps the batch from one flush to the next.
            entry.Material->GetMaterial();
            for (const MeshBuilder::Group& group : entry.Layer->groups) vertices += group.VertexCount();
        }
        return vertices;
    };
    // Two empty flushes in a row come before the batch is filled again. If it were dropped from
    // the draw list while empty and never put back, the later images would be missing.
    const struct {
        int images;
        int vertices;
    } flushes[] = {{1, 4}, {0, 0}, {0, 0}, {2, 8}, {1, 4}, {0, 0}, {1, 4}};
    for (const auto& flush : flushes) {
        meshes.BeginMesh();
        for (int i = 0; i < flush.images; ++i) g_.DrawImage(image, 10 * i, 0);
        EXPECT_EQ(drawnVertices(), flush.vertices) << flush.images;
    }
}

TEST_F(DrawingState, AQuadGoesToTheMaterialOfTheSettingsItIsDrawnUnder) {
    MeshManager& meshes = g_.GetMeshManager();
    const auto a = Blank(), b = Blank();
    const auto materialsOf = [&](const std::shared_ptr<Image>& image) {
        meshes.EndMesh();
        std::set<const Material*> materials;
        for (const auto& entry : meshes.layerMeshes_) {
            if (entry.Material->GetImage() == image) materials.insert(entry.Material.get());
        }
        return materials.size();
    };
    // The first and third settings are the same and must meet in one material, which makes three
    // for four settings. Drawing two images in turn means that the material also changes between
    // quads under the same settings.
    const struct {
        int op, src, dst;
    } settings[] = {{G::OP_REPL, 255, 0}, {G::OP_ADD, 128, 127}, {G::OP_REPL, 255, 0}, {G::OP_SUB, 255, 255}};
    meshes.BeginMesh();
    for (const auto& s : settings) {
        g_.SetRenderMode(s.op, s.src, s.dst);
        g_.DrawImage(a, 0, 0);
        g_.DrawImage(b, 0, 0);
    }
    EXPECT_EQ(materialsOf(a), 3u);
    EXPECT_EQ(materialsOf(b), 3u);
}

TEST_F(DrawingState, AFullLayerKeepsItsGroupsFromFrameToFrame) {
    MeshManager& meshes = g_.GetMeshManager();
    for (int frame = 0; frame < 3; ++frame) {
        meshes.BeginMesh();
        // At four vertices each this makes 40000 vertices and 60000 indices, which take two
        // groups. Later frames must fill the same two groups again and not add new ones.
        for (int i = 0; i < 10000; ++i) g_.FillRect(0, 0, 1, 1);
        meshes.EndMesh();
        meshes.RenderMesh({});
        ASSERT_EQ(meshes.layerMeshes_.size(), 1u);
        const MeshBuilder::Layer& layer = *meshes.layerMeshes_[0].Layer;
        EXPECT_EQ(layer.groups.size(), 2u) << frame;
        EXPECT_EQ(layer.GetIndexCount(), 10000 * 6) << frame;
    }
}

TEST_F(DrawingState, LowDepthScalingKeepsTheBackAtTheBack) {
    Offscreen::SetLowDepthScaling(0.5f);
    MeshManager& meshes = g_.GetMeshManager();
    meshes.SetDepth(100, false);
    // The depth of 100 shrinks to 50 in both results, 750000 - 50 and 1500000 - 50. The flag
    // decides whether the base is scaled by 0.5 as well.
    EXPECT_EQ(meshes.CurrentDepth, 749950);
    meshes.SetDepth(100, true);
    EXPECT_EQ(meshes.CurrentDepth, 1499950);
}

TEST_F(DrawingState, RemovingAPrimitiveRenumbersVerticesAndRecords) {
    MeshManager& meshes = g_.GetMeshManager();
    const auto record = std::make_shared<MeshRecord>();
    meshes.meshRecordList_.push_back(record);
    g_.FillRect(0, 0, 1, 1);
    // Recording starts after the first rectangle, so the record covers only the second, though
    // both lie in the same group.
    meshes.meshRecord_ = record.get();
    g_.FillRect(7, 0, 1, 1);

    MeshBuilder::Group& group = *record->entries.at(0).group;
    // The six index positions of the first rectangle, from the highest down. Once they are gone,
    // the second rectangle's vertices 4 to 7 must become 0 to 3, and its record must start at 0.
    group.removeIndicies = {5, 4, 3, 2, 1, 0};
    meshes.EndAlterRender();
    EXPECT_EQ(group.indicies, (std::vector<platform::Index>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(group.verticies.at(0).position.x, 7);
    EXPECT_EQ(record->entries[0].start, 0);
}

}  // namespace
}  // namespace framework

// Rectangles, lines and arcs.
#include <algorithm>
#include <cmath>

#include "framework/base/j_math.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/render_pass.h"
#include "framework/io/config.h"
#include "platform/gpu/renderer.h"

namespace framework {

using platform::Index;
using platform::Vec3;

// Borrows both spans and owns nothing, so the vertices and indices must stay alive and unchanged
// until DrawShape() or EmitShape() returns.
struct Graphics::Shape {
    /// In GL coordinates.
    std::span<const Vec3> vertices;
    // Lets four-corner shapes pass their vertices alone; anything else has to bring its own
    // indices.
    std::span<const Index> indices = platform::QUAD_INDICES;
    /// The indices are pairs that make one-pixel lines.
    bool lines = false;
};

namespace {

/// Between an outer rectangle, vertices 0 to 3, and an inner one, 4 to 7.
constexpr Index FRAME_INDICES[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
// In degrees: a full turn of FillArc() is cut into 360 / 8 = 45 sectors, whatever the size of the
// ellipse.
constexpr float SECTOR_STEP = 8;
/// Keeps an arc within what one primitive may add to a mesh.
constexpr float MAX_ARC_SEGMENTS = 2048;

// Reused, so that drawing allocates nothing.
constinit std::vector<Vec3> arcVertices;
// Shared with arcVertices by DrawArc() and FillArc(), which refill both from the start. Their
// contents hold until the next arc is begun.
constinit std::vector<Index> arcIndices;
constinit std::vector<platform::Vertex> coloredVertices;

void AddArcIndices(std::initializer_list<int> indices) {
    for (const int index : indices) arcIndices.push_back(static_cast<Index>(index));
}

/// Calls `visit` with the cosine and sine of the start and of the end of each segment.
template <typename Visit>
void WalkArc(float startAngle, float arcAngle, float step, Visit visit) {
    // More than one turn would draw over itself.
    arcAngle = std::clamp(arcAngle, -360.0f, 360.0f);
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 on the next line.
    float start = std::fmod(startAngle, 360.0f);
    if (start < 0) start += 360;
    // A negative sweep is walked forwards from its far end: start 90 with sweep -30 becomes 60 to
    // 90.
    if (arcAngle < 0) start += arcAngle;
    const float end = start + std::abs(arcAngle);
    // Written as a negation so that NaN is refused too. An empty sweep visits nothing, and a step
    // of zero would never end the loop below.
    if (!(start < end && step > 0)) return;

    const auto visitAngle = [&](float degrees) {
        const double radians = JMath::ToRadians(degrees);
        visit(static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
    };
    visitAngle(start);
    // The angles between the ends are multiples of the step counted from zero, not from the start:
    // a start of 10 with a step of 8 goes on to 24, 32 and so on.
    float angle = step + step * std::trunc((start + step) / step);
    if (angle < start) angle += step;
    for (; angle < end; angle += step) visitAngle(angle);
    // The loop stops short of the end, so the exact end angle is visited once even when it is a
    // multiple of the step.
    visitAngle(end);
}

// The immediate route: gives all vertices the one colour and hands them to the renderer without
// going through a mesh.
void DrawAtOnce(std::span<const Vec3> positions, std::span<const Index> indices, bool lines,
                const platform::Color& color) {
    coloredVertices.clear();
    const auto stored = platform::Color32::From(color);
    for (const Vec3& position : positions) coloredVertices.push_back({position, {}, stored});
    (lines ? platform::Renderer::DrawLines : platform::Renderer::DrawTriangles)(coloredVertices, indices);
}

}  // namespace

// The usual way in for shapes. FillClipRect() goes straight to EmitShape() instead, so it neither
// updates the clip nor adds to the count.
void Graphics::DrawShape(const char* name, const Shape& shape) {
    UpdateGLClip();
    EmitShape(name, shape);
    if (Config::COUNT_ENABLE) ++Config::drawShapeCount_;
}

// Repeats the shape for each planned render pass, with the colour of that pass. In GUI render mode
// it is drawn at once; otherwise it is added to the mesh that belongs to the material.
void Graphics::EmitShape(const char* name, const Shape& shape) {
    for (const RenderPass& planned : GetRenderPass(guiStyle_.textColor)) {
        const ActivePass pass(planned, ActivePass::SHAPE);
        Material& material = MaterialManager::GetInstance().GetMaterial(*this, nullptr, pass.Color().a);
        if (IsRenderGUIMode()) {
            material.SetPass();
            DrawAtOnce(shape.vertices, shape.indices, shape.lines, pass.Color());
            if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(name, 1);
        } else {
            MeshBuilder& mesh = GetMeshManager().GetMeshBuilder(material);
            mesh.ReadyAddition();
            // This route does not look at shape.lines, so a shape made of line pairs may be built
            // only in GUI render mode.
            for (const Vec3& vertex : shape.vertices) mesh.AddVertex(vertex, pass.Color());
            mesh.AddIndicies(shape.indices);
        }
    }
}

// Takes target pixels, not caller coordinates: the false turns the transform off and leaves only
// the vertical flip.
void Graphics::FillClipRect(float x, float y, float w, float h) {
    const Quad corners = GetTransRectGL(x, y, w, h, false);
    EmitShape("* FillClipRect", {corners});
}

void Graphics::FillRect(float x, float y, float w, float h) {
    const RenderMatrixScope placed(*this, x, y);
    const Quad corners = GetTransRectGL(x, y, w, h);
    DrawShape("* FillRect", {corners});
}

// Makes a frame one unit thick that covers w + 1 by h + 1. With w = 10 and h = 5 the outer
// rectangle is 11 by 6 and the inner one, moved in by 1, is 9 by 4.
void Graphics::DrawRect(float x, float y, float w, float h) {
    const RenderMatrixScope placed(*this, x, y);
    std::array<Vec3, 8> corners;
    std::ranges::copy(GetTransRectGL(x, y, w + 1, h + 1), corners.begin());
    std::ranges::copy(GetTransRectGL(x + 1, y + 1, w - 1, h - 1), corners.begin() + 4);
    DrawShape("* DrawRect", {corners, FRAME_INDICES});
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
    // Taken before the scope below, which may move x1 and y1 into the matrices while x2 and y2
    // stay as they were.
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (lineWidth == 1 && (dx == 0 || dy == 0)) {
        // Includes both end points: a line from 2 to 5 is 4 units long.
        FillRect(x1, y1, dx + 1, dy + 1);
        return;
    }

    const RenderMatrixScope placed(*this, x1, y1);
    const float length = std::sqrt(dy * dy + dx * dx);
    // The unit normal, or zero for a line too short to have a direction, which avoids a division
    // by zero and leaves a quad without area.
    const PointF normal = length > 0.00001f ? PointF{dy / length, -dx / length} : PointF{};
    // Whole units on one side, the rest on the other: width 3 reaches from -1 to 2, width 4 from
    // -2 to 2.
    const float half = std::trunc(lineWidth * 0.5f);
    const auto beside = [&](float x, float y, float distance) {
        return Vec3{x + normal.x * distance, y + normal.y * distance, 0};
    };
    // The far end is x1 + dx rather than x2, so that it follows x1 if the scope has moved it.
    Quad corners = {beside(x1, y1, -half), beside(x1 + dx, y1 + dy, -half),
                    beside(x1 + dx, y1 + dy, lineWidth - half), beside(x1, y1, lineWidth - half)};
    GetTransPointGL(corners);
    DrawShape("* DrawLine", {corners});
}

void Graphics::DrawArc(float x, float y, float w, float h, float startAngle, float arcAngle,
                       float lineWidth) {
    const RenderMatrixScope placed(*this, x, y);
    const float rx = w * 0.5f;
    const float ry = h * 0.5f;
    // Larger arcs get more segments: for 100 by 100 this is (400 / 50 + 1) * 8 + 8 = 80, a step of
    // 4.5 degrees. The lower bound keeps the step positive for odd sizes.
    const float segments = std::clamp(std::trunc(((w + h) * 2 / 50 + 1) * 8 + 8), 1.0f, MAX_ARC_SEGMENTS);
    const bool hairline = lineWidth == 0 && IsRenderGUIMode();

    arcVertices.clear();
    arcIndices.clear();
    WalkArc(startAngle, arcAngle, 360 / segments, [&](float cos, float sin) {
        const int inner = static_cast<int>(arcVertices.size());
        // Inner points get even indices and outer ones odd. The sine is subtracted because y grows
        // downwards while angles turn anticlockwise.
        arcVertices.push_back({x + rx + (rx - lineWidth) * cos, y + ry - (ry - lineWidth) * sin, 0});
        arcVertices.push_back({x + rx + rx * cos, y + ry - ry * sin, 0});
        // The first pair has no predecessor to be joined to.
        if (inner == 0) return;
        if (hairline) {
            AddArcIndices({inner - 2, inner});
        } else {
            // Two triangles between the previous pair and this one; the second pair, inner = 2,
            // gives 0, 1, 3 and 0, 3, 2.
            AddArcIndices({inner - 2, inner - 1, inner + 1, inner - 2, inner + 1, inner});
        }
    });
    GetTransPointGL(arcVertices);
    DrawShape("* DrawArc", {arcVertices, arcIndices, hairline});
}

void Graphics::FillArc(float x, float y, float w, float h, float startAngle, float arcAngle) {
    const RenderMatrixScope placed(*this, x, y);
    const float rx = w * 0.5f;
    const float ry = h * 0.5f;

    // Vertex 0 is the centre, the corner that all sectors share.
    arcVertices.assign(1, {x + rx, y + ry, 0});
    arcIndices.clear();
    WalkArc(startAngle, arcAngle, SECTOR_STEP, [&](float cos, float sin) {
        const int rim = static_cast<int>(arcVertices.size());
        arcVertices.push_back({x + rx + rx * cos, y + ry - ry * sin, 0});
        // The first rim point has index 1 and closes no sector; the second adds 0, 1, 2.
        if (rim > 1) AddArcIndices({0, rim - 1, rim});
    });
    GetTransPointGL(arcVertices);
    DrawShape("* FillArc", {arcVertices, arcIndices});
}

void Graphics::Screen(int w, int h) {
    // A target with no image is the window, whose pixels the scale turns into drawing units: the box is
    // centred in what the player sees rather than in a square that may lie beyond it.
    const int targetWidth = render_ ? render_->GetWidth() : width_;
    const int targetHeight = render_ ? render_->GetHeight() : height_;
    // At scale 200 a window 960 pixels wide is 480 units, so a box of 240 starts at unit 120,
    // which SetRenderRect() turns into pixel 240.
    const float units = render_ ? 1 : 100 / scale_;
    const Matrix world = worldMatrix_;
    // With the world matrix reset, the fill below takes plain target pixels and can cover the
    // whole target.
    worldMatrix_.Reset();
    UpdateScreenMatrix();

    SetRenderMode(OP_ADD, 128, 127);
    SetColor(BLACK);
    FillRect(0, 0, targetWidth, targetHeight);
    SetRenderMode();

    worldMatrix_ = world;
    SetMatrix(world);
    SetRenderRect((static_cast<int>(targetWidth * units) - w) / 2,
                  (static_cast<int>(targetHeight * units) - h) / 2, w, h);
}

}  // namespace framework

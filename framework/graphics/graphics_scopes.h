// Guards that change the state of a Graphics and undo the change when they leave scope.
#pragma once

#include "framework/graphics/graphics.h"

namespace framework {

// The common base keeps a reference, so the Graphics must outlive the guard. Guards over the same
// stack must end in reverse order of their creation, which nested blocks give by themselves. Give
// the guard a name: an unnamed temporary would undo its change at the end of the statement.
class GraphicsScope {
public:
    // A copy would undo the same change a second time.
    GraphicsScope(const GraphicsScope&) = delete;
    GraphicsScope& operator=(const GraphicsScope&) = delete;

protected:
    explicit GraphicsScope(Graphics& g) : g_(g) {}
    // Protected and not virtual: a guard cannot be deleted through this base, and no virtual call
    // is needed.
    ~GraphicsScope() = default;

    Graphics& g_;
};

/// Narrows the clip to a rectangle.
class ClipScope : GraphicsScope {
public:
    ClipScope(Graphics& g, float x, float y, float w, float h) : GraphicsScope(g) {
        // The push has to be requested here, since the destructor pops in any case. It restores
        // the saved rectangle, so further ClipRect calls without a push inside the scope are
        // undone as well.
        g.ClipRect(x, y, w, h, true);
    }
    ClipScope(Graphics& g, const platform::Rect& r) : ClipScope(g, r.x, r.y, r.width, r.height) {}
    /// Only saves the clip.
    explicit ClipScope(Graphics& g) : GraphicsScope(g) { g.PushClip(); }
    ~ClipScope() { g_.PopClip(); }
};

class ClipEnableScope : GraphicsScope {
public:
    // The result is dropped: even if enabling is refused, the old state was pushed and the pop
    // below matches it.
    ClipEnableScope(Graphics& g, bool enable) : GraphicsScope(g) { g.PushClipEnable(enable); }
    ~ClipEnableScope() { g_.PopClipEnable(); }
};

/// Moves the origin by (x, y), or to (x, y) when `concat` is false.
class OriginScope : GraphicsScope {
public:
    OriginScope(Graphics& g, int x, int y, bool concat = true) : GraphicsScope(g) {
        g.PushOrigin(x, y, concat);
    }
    ~OriginScope() { g_.PopOrigin(); }
};

class MatrixScope : GraphicsScope {
public:
    MatrixScope(Graphics& g, const Matrix& m) : GraphicsScope(g) { g.PushMatrix(m); }
    ~MatrixScope() { g_.PopMatrix(); }
};

class LocalCoordinationScope : GraphicsScope {
public:
    // x and y are the caller's own variables and may be changed here; the destructor does not put
    // them back.
    LocalCoordinationScope(Graphics& g, float& x, float& y) : GraphicsScope(g) {
        g.BeginLocalCoordination(x, y);
    }
    ~LocalCoordinationScope() { g_.EndLocalCoordination(); }
};

class RenderMatrixScope : GraphicsScope {
public:
    // As above, x and y may be changed for the caller, who must read them after this line. open_
    // keeps the answer of BeginRenderMatrix, so that a matrix is ended only if one was begun.
    RenderMatrixScope(Graphics& g, float& x, float& y) : GraphicsScope(g), open_(g.BeginRenderMatrix(x, y)) {}
    ~RenderMatrixScope() {
        if (open_) g_.EndRenderMatrix();
    }

private:
    bool open_;
};

class RenderModeScope : GraphicsScope {
public:
    /// Only saves the render mode.
    explicit RenderModeScope(Graphics& g) : GraphicsScope(g) { g.PushRenderMode(); }
    // The delegated constructor saves first, then the new mode is set. Once it has finished, the
    // destructor runs even if SetRenderMode throws.
    RenderModeScope(Graphics& g, int op, int srcRatio) : RenderModeScope(g) { g.SetRenderMode(op, srcRatio); }
    RenderModeScope(Graphics& g, int op, int srcRatio, int dstRatio) : RenderModeScope(g) {
        g.SetRenderMode(op, srcRatio, dstRatio);
    }
    ~RenderModeScope() { g_.PopRenderMode(); }
};

class BlendModeScope : GraphicsScope {
public:
    /// Only saves the blend mode.
    explicit BlendModeScope(Graphics& g) : GraphicsScope(g) { g.PushBlendMode(); }
    BlendModeScope(Graphics& g, int mode, int color) : BlendModeScope(g) { g.SetBlendMode(mode, color); }
    ~BlendModeScope() { g_.PopBlendMode(); }
};

class RenderQueueScope : GraphicsScope {
public:
    RenderQueueScope(Graphics& g, int queue) : GraphicsScope(g) { g.PushRenderQueue(queue); }
    ~RenderQueueScope() { g_.PopRenderQueue(); }
};

class DrawnInOrderScope : GraphicsScope {
public:
    // The old value is read before the body sets the new one. An inner scope therefore puts back
    // true, and the outer one still holds.
    explicit DrawnInOrderScope(Graphics& g) : GraphicsScope(g), was_(g.IsDrawnInOrder()) {
        g.SetDrawnInOrder(true);
    }
    ~DrawnInOrderScope() { g_.SetDrawnInOrder(was_); }

private:
    bool was_;
};

class FontScope : GraphicsScope {
public:
    FontScope(Graphics& g, int fontSize) : GraphicsScope(g) { g.PushFont(fontSize); }
    FontScope(Graphics& g, const Font& font) : GraphicsScope(g) { g.PushFont(font); }
    ~FontScope() { g_.PopFont(); }
};

class ColorScope : GraphicsScope {
public:
    // There is no colour stack here; the former colour lives in the guard itself, so colours set
    // inside the scope are undone too.
    ColorScope(Graphics& g, int color) : GraphicsScope(g), saved_(g.GetColor()) { g.SetColor(color); }
    ~ColorScope() { g_.SetColor(saved_); }

private:
    int saved_;
};

class FlipScope : GraphicsScope {
public:
    // Puts back the former mode rather than FLIP_NONE, so a flip can be replaced inside another.
    FlipScope(Graphics& g, int flipmode) : GraphicsScope(g), saved_(g.flipmode_) { g.SetFlipMode(flipmode); }
    ~FlipScope() { g_.SetFlipMode(saved_); }

private:
    int saved_;
};

/// A batched section.
class BatchScope : GraphicsScope {
public:
    explicit BatchScope(Graphics& g, bool clipEnable = true) : GraphicsScope(g) {
        g.BeginGLRender(clipEnable);
    }
    ~BatchScope() { g_.EndGLRender(false); }
};

/// Sets the overlap of images, and the default again afterwards.
class ImageExpandScope {
public:
    explicit ImageExpandScope(float expand) { Graphics::SetImageExpand(expand); }
    // The former value is not kept: after an inner scope ends, the rest of an outer one runs with
    // the default.
    ~ImageExpandScope() { Graphics::SetImageExpand(Graphics::DEFAULT_IMAGE_EXPAND); }
    // The setter is static, so there is no Graphics to hold and no GraphicsScope base; copying has
    // to be ruled out here again.
    ImageExpandScope(const ImageExpandScope&) = delete;
    ImageExpandScope& operator=(const ImageExpandScope&) = delete;
};

class AutoTextLayoutScope {
public:
    // The setting is pushed on Graphics as a class, not on one object, so it is not tied to a
    // single Graphics.
    explicit AutoTextLayoutScope(bool enable) { Graphics::PushAutoTextLayout(enable); }
    ~AutoTextLayoutScope() { Graphics::PopAutoTextLayout(); }
    AutoTextLayoutScope(const AutoTextLayoutScope&) = delete;
    AutoTextLayoutScope& operator=(const AutoTextLayoutScope&) = delete;
};

}  // namespace framework

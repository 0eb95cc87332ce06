// Where a speech balloon may stand: inside the view, off the titles and buttons drawn around it and off the
// balloons drawn before it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/base/point.h"
#include "framework/graphics/rectangle.h"

namespace framework {

class Graphics;

class BalloonRoom {
public:
    /// Notes a title or a button, in the coordinates being drawn in, that balloons keep off in this repaint
    /// and the next: a balloon drawn before the button in a repaint goes by where it stood in the last one.
    /// Only balloons of its own layer and of those over it keep off it.
    static void KeepOff(Graphics& g, float x, float y, float width, float height);
    /// Notes a window, in the coordinates being drawn in, that hides what lies under it in this repaint and
    /// the next. A title or button of a layer below counts only where no window of a layer over it covers it:
    /// what is covered cannot be seen, and a balloon need not keep off it.
    /// A translucent veil over the view is no window: what lies under it still shows, and is still kept off.
    static void Cover(Graphics& g, float x, float y, float width, float height);
    /// Whether a window of a layer over the one being drawn, as noted by `Cover` in this repaint or the last,
    /// meets the box (x, y, w, h) in the coordinates being drawn in: a badge there would be cut by the
    /// window's edge or peek out beside it.
    static bool IsUnderWindow(Graphics& g, float x, float y, float width, float height);
    /// What is drawn from here on in this repaint lies over what was drawn before, as a window over the
    /// screen it opened on. A speaking panel of a layer below goes under the titles and buttons of this one,
    /// as under the rest of it, and keeps its place; a speech comes out from under its windows and off its
    /// titles and buttons, as they stood in the last repaint, unless it stands wholly under a window.
    static void BeginLayer();
    /// The forms that this repaint draws, from the bottom of the stack, each in its own layer from the first
    /// on. Where the stack differs from the last repaint's, the windows, titles and buttons that the last
    /// repaint put up from the first form that differs upwards are gone with their forms: a balloon keeps off
    /// them no more, nor do they cover what lies under them.
    static void BeginForms(std::span<const void* const> forms);
    /// How far a speaking panel with its speaker beside it, the box (x, y, w, h) in the coordinates being
    /// drawn in, moves by the balloons' rule, in those coordinates. With no tail, it may go any way sideways.
    static PointF MoveClear(Graphics& g, float x, float y, float width, float height);
    /// Where a speech stands by the balloons' rule: its `frame`, in the coordinates being drawn in, stands
    /// above its speaker at `speaker`, and its tail from `tailLeft` to `tailRight` stays under a frame moved
    /// sideways. `move` is in those coordinates; `placed` is the frame and `tailPlaced` the middle of the
    /// tail down to the speaker, kept while `tail` is, in target pixels, which `NoteBalloon` takes once the
    /// speech is shown.
    /// None where it is hidden: no place clears it, or it lies wholly out of the view with its speaker.
    struct Speech {
        PointF move;
        bool tail = true;
        RectangleF placed;
        RectangleF tailPlaced;
        /// The frame where it was asked to stand, in target pixels.
        RectangleF asked;
        /// Where its speaker stands, in target pixels.
        PointF speaker;
    };
    static std::optional<Speech> PlaceSpeech(Graphics& g, const RectangleF& frame, PointF speaker,
                                             float tailLeft, float tailRight);
    /// What balloons of the layer being drawn keep off now, in target pixels: the uncovered parts of the
    /// titles and buttons of this layer and those below.
    static std::vector<RectangleF> KeptOff();
    /// The windows, and their titles and buttons, that the forms over the `index`-th form of the stack (0 the
    /// bottom one, drawn in layer `index` + 1) put up in the last repaint, in target pixels: a panel of that
    /// form, drawn out from under them, is neither cut by a window's edge nor hidden under a button. A form
    /// that draws into a picture before the repaint goes by this, as the layer being drawn is not its own
    /// then.
    static std::vector<RectangleF> OverForm(int index);
    /// Notes a speech shown in this repaint: a balloon drawn after it in the same layer keeps off it, so that
    /// two speakers side by side are both read, and the same speech drawn again stands where it stood.
    static void NoteBalloon(const Speech& speech);
    /// The balloons of the layer being drawn that were placed before in this repaint, in target pixels.
    /// Those of a layer below lie under this one, as its titles and buttons do.
    static std::vector<RectangleF> BalloonsPlaced();
    /// Notes a bubble, a speech, a hint or a badge, drawn in this repaint over what lies under it, (x, y, w,
    /// h) in the coordinates being drawn in. What is painted over the screen at the end of the repaint for a
    /// region drawn before the bubble, as the frame of the selected row, stays under it.
    static void NoteBubble(Graphics& g, float x, float y, float width, float height);
    /// How many bubbles this repaint has noted so far, shown speeches among them.
    static size_t BubblesNoted();
    /// The parts of `area`, in target pixels, that no bubble noted in this repaint after the first `since`
    /// covers; `area` whole when none meets it.
    static std::vector<RectangleF> ClearOfBubbles(const RectangleF& area, size_t since);
    static void BeginFrame();
    /// Counts the repaints begun, so that what is placed anew in each one can tell a new one.
    static int Repaint();
};

/// How far a balloon's frame, in target pixels, moves to lie inside `view` and meet none of `keepOff`.
/// Sideways moves come first, as far as the part of the tail from `tailLeft` to `tailRight` stays under the
/// frame; a frame that no sideways move clears goes below or above what it meets. None when no place clears
/// it, and the balloon is hidden, as a mask hides it. A rectangle of `keepOff` inside the frame is the
/// balloon's own contents and stays under it. `balloons`, other balloons, are kept off wherever they lie, and
/// a frame goes above one, never below, where it would stand over the speakers.
std::optional<PointF> PlaceBalloon(const RectangleF& frame, float tailLeft, float tailRight,
                                   const RectangleF& view, std::span<const RectangleF> keepOff,
                                   std::span<const RectangleF> balloons = {});

}  // namespace framework

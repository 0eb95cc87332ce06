#pragma once

// The match screen: steps the engine or the digest, renders the ball park and lets the player move the
// camera.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/graphics/image.h"
#include "framework/graphics/kept_area.h"
#include "game/forward.h"
#include "game/shell/my_form_base.h"
#include "game/world/command_queue.h"
#include "platform/gpu/geometry.h"

namespace game {

namespace map_view {
struct Diamond;
}

class RodovoviMatchForm : public MyFormBase {
public:
    static constexpr int FORM_ID = 8;

    // Only the states from STATE_RODOVOVI (live play) on are entered.
    static constexpr int STATE_MAIN = 0;
    static constexpr int STATE_MATCHEND = 1;
    static constexpr int STATE_MATCHEND2 = 2;
    static constexpr int STATE_MATCHFINISH = 3;
    static constexpr int STATE_MATCHFINISH2 = 4;
    static constexpr int STATE_MATCHFINISH3 = 5;
    static constexpr int STATE_MATCHFINISH4 = 6;
    static constexpr int STATE_MATCHFINISH5 = 7;
    static constexpr int STATE_EDIT = 8;
    static constexpr int STATE_STADIUM = 9;
    static constexpr int STATE_STADIUM_FADEOUT = 10;
    static constexpr int STATE_BONUS_FAN = 11;
    static constexpr int STATE_BONUS_INCOME = 12;
    static constexpr int STATE_BONUS_INCOME2 = 13;
    static constexpr int STATE_BONUS_MATCH_ELSE = 14;
    static constexpr int STATE_BONUS_LEAGUE = 15;
    static constexpr int STATE_BONUS_NP_LV2 = 16;
    static constexpr int STATE_BONUS_SPONSOR = 17;
    static constexpr int STATE_TENNIS = 18;
    static constexpr int STATE_INPUTMOVE = 19;
    static constexpr int STATE_RODOVOVI = 20;
    static constexpr int STATE_MINIGAME = 21;
    static constexpr int STATE_CHFENCE = 22;
    static constexpr int STATE_DIGEST = 23;
    static constexpr int STATE_MAX = 24;

    /// The dead band of the pinch zoom at 100 %.
    static constexpr int PINCH_SACLE_PADDING = 40;

    // Kept for the screens that share this form's numbering; no state of a match uses them.
    static constexpr int STATE_FORM_INOUT_TIME = 0;
    static constexpr int OFFSCREEN_DRAWTYPE_DYNAMIC = 0;
    static constexpr int OFFSCREEN_DRAWTYPE_STATIC = 1;
    static constexpr int OFFSCREEN_DRAWTYPE_NORMAL = 2;
    static constexpr int STADIUM_CAMERA_FADETIME = 25;
    static constexpr int SHOW_DEBUGDRAW2_NONE = 0;
    static constexpr int SHOW_DEBUGDRAW2_THROUTHPASS = 1;
    static constexpr int SHOW_DEBUGDRAW2_AMEFTOLINE = 2;
    static constexpr int SHOW_DEBUGDRAW2_GOALPOS = 3;
    static constexpr int SHOW_DEBUGDRAW2_MAX = 4;
    static constexpr int CUSTOMER_MIN = 0;
    static constexpr int CUSTOMER_MAX = 10000;
    static constexpr int CURSOR_HIDE_WAIT = 40;
    static constexpr int THREADTYPE_DIGESTSKIP = 0;

    // Commands of the form's own queue, each {command, arguments...}.
    static constexpr int SCR_EVENT = 0;
    static constexpr int SCR_WAIT = 1;
    static constexpr int SCR_SCENE = 2;
    static constexpr int SCR_SPECIAL = 3;
    static constexpr int SCR_CARD = 4;
    static constexpr int SCR_GM_CHANGESTATE = 5;

    /// The AppData::SOFT_ labels of the left and the right soft key, by form state.
    static const Array<Array<int, 2>, STATE_MAX> softLabels_;

    // The field view in pixels, then its size in field units at the current zoom.
    static constexpr int VIEW_X = 0;
    static constexpr int VIEW_Y = 0;
    static inline int VIEW_W = 240;
    static inline int VIEW_H = 240;
    static inline int GAME_VIEW_W = 0;
    static inline int GAME_VIEW_H = 0;

    UserData* udat_ = nullptr;
    GameManager* gameManager_ = nullptr;
    int state_ = STATE_MAIN;
    int stateCnt_ = 0;
    int frame_ = 0;
    int64_t proc_time = 0;
    std::shared_ptr<SubForm> menu_;
    /// Zoom in percent.
    int scale_ = 100;
    int pinchScaleValue_ = 0;
    bool isUpdateStaticRender = false;
    int updateStaticRenderNum = 0;
    /// Asks for at least SKIP_STEPS single steps a frame.
    bool isSkip_ = false;
    CommandQueue script_;

    // ---- The frame: rodovovi_match_form.cpp ----

    RodovoviMatchForm();
    bool Init() override;
    bool Update() override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    std::string ToString() const override;
    void ChangeState(int state);
    /// One single step; true when it pushed or popped a form, which ends the frame's steps.
    bool _update();
    void Update_common();
    bool isSkip() const { return isSkip_; }
    void setSkip(bool skip) { isSkip_ = skip; }

    // ---- What the school's screens ask of any main screen: match_form_queries.cpp ----

    /// A practice match costs nothing to stage.
    int GetMatchPrice() const;
    /// What the contracted sponsors pay for a match.
    int GetSponsorPrice() const;
    int GetSponsorNum() const;
    /// How far a wide view pushes the top bar's contents right.
    int GetTopBarOffN() const;
    /// The match runs on the main thread alone, so there is no thread to start.
    void SetThread(int type);
    /// The match's windows are drawn by GameManager::Draw_windowInfo; the form itself adds none.
    void Draw_windowInfo(Graphics& g);

    // ---- The form's command queue: match_form_script.cpp ----

    std::shared_ptr<QueuedCommand> GetFirstScript() const;
    void ClearScript();
    void AddCommandWait(int wait);
    void AddCommandEvent(int evtId);
    void AddCommandScene(int on);
    void AddCommandSpecial(const Vector<int>& arg);
    void AddCommandCard(const Vector<int>& arg);
    void AddCommandGMChangeState(int state);
    /// Runs the queue from the front: at most one event or one wait, after any commands that only mark the
    /// way.
    void Script();

    // ---- Rendering: match_form_draw.cpp ----

    void Draw(Graphics& g) override;
    /// Asks for the static layer to be painted again.
    void SetAllDraw();
    void InitOffscreen();
    void ResetOffscreen();
    void update_staticRender();
    void SetRenderTextureFormat(Image::Format format);
    void GetLayoutMethod(int& width, int& height, Image::Format& format, Image::Filter& filterMode);
    /// Whether the off-screen picture is kept as it is: it has been drawn, a window lies on top and the view
    /// has its size of then.
    bool KeepsPicture(const Offscreen& offscreen) const;
    bool DynamicRender(Graphics& g, Offscreen& offscreen);
    bool StaticRender(Graphics& g, Offscreen& offscreen);
    void Draw_main(Graphics& g);
    /// The scenery behind the park, put back only in the parts `shown` while a picture kept of it serves.
    /// False when it was painted whole instead.
    bool Draw_backGround(Graphics& g, std::span<const platform::Rect> shown);
    /// The ground of the park, where the picture is opaque, as it lies on the view.
    map_view::Diamond GetGroundOnView() const;
    /// What the scenery and then `drawPicture` over it would paint.
    void DrawPictureOverScenery(Graphics& g, const std::function<void()>& drawPicture);
    /// The screen heights of the two corners of the park whose middle the stands rise towards: the one at the
    /// end of the first row, then the one at the start of the last.
    static Array<int, 2> GetParkCornerHeights(const Vector<Vector<std::unique_ptr<MapchipMatch>>>& park);
    /// Names the form state in the states that no match enters.
    void Draw_state(Graphics& g);
    // Developer overlays under their MyConfig switches.
    void Draw_arriveTime(Graphics& g);
    void Draw_runnerArriveTime(Graphics& g);

    // ---- Zoom and camera drag: match_form_camera.cpp ----

    int GetGameWidth() const;
    int GetGameHeight() const;
    int GetScaleMin() const;
    int GetScaleMax() const;
    /// {least, greatest}; the same array every time.
    const Array<int, 2>& GetScaleRange();
    void SetScale(int scale);
    void OnTouchCamera(const TouchEvent& e);
    void SetCursorPosition(int x, int y);
    void SetCameraPosition(int x, int y);

private:
    /// Sets the zoom that goes with a value of the pinch gesture.
    void SetPinchValue(int value);
    void OnCameraDown(const TouchEvent& e);
    void OnCameraDrag(const TouchEvent& e);
    void OnCameraUp(const TouchEvent& e);

    std::shared_ptr<Offscreen> offscreen_;
    Image::Format offscreenImageFormat_ = Image::DEFAULT_FORMAT;
    /// The sky and the strips behind the park.
    KeptArea scenery_;
    /// The off-screen picture holds the scenery as well, so none is drawn behind it.
    bool isSceneryInPicture_ = false;
    /// The view's size when the off-screen picture was last drawn. A window on top keeps the picture, but
    /// not once the game's window has been resized under it or the screen has changed its state.
    Point pictureViewSize_{};
    /// The match's count of line-up changes when the picture was last drawn. The coach's window applies a
    /// change while it stands over the field, and the picture it uncovers as it slides away must not show
    /// the figures' balloons with the names of the students who left.
    int pictureLineUp_ = 0;
    KeptArea digestBackground_;

    // The current touch on the field.
    int buildDownX_ = 0;
    int buildDownY_ = 0;
    /// The touch has not yet left its dead zone.
    bool buildLock_ = false;
    bool touchDragCamera_ = false;
    /// The latest drag steps, newest first.
    Vector<Point> touchCameraPoint_;
    Point touch_startDragPos{};
    Point touch_startDragSPosCenter{};
    Array<int, 2> getScaleRange_tmp{};
};

}  // namespace game

#pragma once

// The match screen: steps the engine or the digest, renders the ball park and lets the player move the
// camera.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/graphics/image.h"
#include "game/forward.h"
#include "game/shell/my_form_base.h"

namespace game {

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

    // ---- Rendering: match_form_draw.cpp ----

    void Draw(Graphics& g) override;
    /// Asks for the static layer to be painted again.
    void SetAllDraw();
    void InitOffscreen();
    void SetRenderTextureFormat(Image::Format format);
    void GetLayoutMethod(int& width, int& height, Image::Format& format, Image::Filter& filterMode);
    bool DynamicRender(Graphics& g, Offscreen& offscreen);
    bool StaticRender(Graphics& g, Offscreen& offscreen);
    void Draw_main(Graphics& g);
    void Draw_backGround(Graphics& g);

    // ---- Zoom and camera drag: match_form_camera.cpp ----

    int GetGameWidth() const;
    int GetGameHeight() const;
    int GetScaleMin() const;
    int GetScaleMax() const;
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
};

}  // namespace game

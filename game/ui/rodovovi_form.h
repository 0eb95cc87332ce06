#pragma once

// The school screen, at the centre of play: runs the clock and the calendar, fires events, hosts build mode
// and draws the map with its bars.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "framework/graphics/image.h"
#include "framework/graphics/kept_area.h"
#include "game/forward.h"
#include "game/shell/my_form_base.h"
#include "game/ui/hud_cover.h"
#include "game/world/command_queue.h"
#include "platform/gpu/geometry.h"

namespace game {

class RodovoviForm : public MyFormBase {
public:
    static constexpr int FORM_ID = 7;

    static constexpr int STATE_MAIN = 0;
    static constexpr int STATE_RIDE_BUS = 1;
    static constexpr int STATE_BACK = 2;
    static constexpr int STATE_STARTUPBONUS = 3;
    static constexpr int STATE_INPUTMOVE = 4;
    static constexpr int STATE_EXTEND = 5;
    static constexpr int STATE_CAMERA_MOVE_PLAYER = 6;
    static constexpr int STATE_APPLI_QUIT = 7;
    static constexpr int STATE_BUILD = 8;
    static constexpr int STATE_CAMERA_MOVE_TENANT = 9;
    static constexpr int STATE_CAMERA_MOVE_POS = 10;
    static constexpr int STATE_MAX = 11;

    static constexpr int STEP_EXTEND_00_WAIT = 0;
    static constexpr int STEP_EXTEND_01_CAMERAMOVE = 1;
    static constexpr int STEP_EXTEND_02_WAIT = 2;
    static constexpr int STEP_EXTEND_03_SMOKE = 3;
    static constexpr int STEP_EXTEND_04_WAIT = 4;

    static constexpr int SCR_EVENT = 0;
    static constexpr int SCR_WAIT = 1;
    static constexpr int SCR_SCENE = 2;
    static constexpr int SCR_SPECIAL = 3;

    static constexpr int MAINMENU_00_MATCH = 0;
    static constexpr int MAINMENU_01_PLAYER = 1;
    static constexpr int MAINMENU_02_SCHOOL = 2;
    static constexpr int MAINMENU_03_ITEM = 3;
    static constexpr int MAINMENU_04_SYSTEM = 4;
    static constexpr int MAINMENU_05_SOFTKEY1 = 5;
    static constexpr int MAINMENU_06_SOFTKEY2 = 6;
    static constexpr int MAINMENU_07_TOURNAMENTINFO = 7;
    static constexpr int MAINMENU_08_MENU_0 = 8;
    static constexpr int MAINMENU_08_MENU_1 = 9;
    static constexpr int MAINMENU_08_MENU_2 = 10;
    static constexpr int MAINMENU_08_MENU_3 = 11;
    static constexpr int MAINMENU_08_MENU_4 = 12;

    // Windows of the day, for Is_timeJudge().
    static constexpr int TIMEJUDGE_SELECTABLE_TENANT = 0;
    static constexpr int TIMEJUDGE_PRACTICE = 1;
    static constexpr int TIMEJUDGE_PRACTICE_GATHER = 2;
    static constexpr int TIMEJUDGE_PRACTICE_SELECTABLE = 3;
    static constexpr int TIMEJUDGE_APPEAR = 4;
    static constexpr int TIMEJUDGE_APPEAR_GAMESTART = 5;
    static constexpr int TIMEJUDGE_DORMITORY_GOOUT = 6;
    static constexpr int TIMEJUDGE_DORMITORY_SLEEP = 7;
    static constexpr int TIMEJUDGE_DORMITORY_SLEEPSTART = 8;
    static constexpr int TIMEJUDGE_DORMITORY_WAKEUP = 9;
    static constexpr int TIMEJUDGE_SCHOOLGATE_OPEN = 10;
    static constexpr int TIMEJUDGE_SCHOOLGATE_CLOSE = 11;
    static constexpr int TIMEJUDGE_SCHOOLGATE_CLOSE_AFTER = 12;
    static constexpr int TIMEJUDGE_SCHOOLGATE_CLOSE_PRI = 13;
    static constexpr int TIMEJUDGE_GREET_MORNING = 14;
    static constexpr int TIMEJUDGE_SEMESTER_TEST_ANOUNCE = 15;
    static constexpr int TIMEJUDGE_SEMESTER_REPORT_TESTRESULT = 16;
    static constexpr int TIMEJUDGE_SEMESTER_REPORT = 17;
    static constexpr int TIMEJUDGE_SCHOOL_CHIME_MORNING = 18;
    static constexpr int TIMEJUDGE_SCHOOL_CHIME_NIGHT = 19;
    static constexpr int TIMEJUDGE_DORMITORY_PARAMUP = 20;
    static constexpr int TIMEJUDGE_TOUNAMENT_ENTRY_ANNOUNCE = 21;
    /// An hour, not a window.
    static constexpr int TIMEJUDGE_DORMITORY_OUTHOUR = 6;

    static constexpr int DAYTIME_PRI_MORNING = 0;
    static constexpr int DAYTIME_MORNING = 1;
    static constexpr int DAYTIME_NOON = 2;
    static constexpr int DAYTIME_EVENING = 3;
    static constexpr int DAYTIME_NIGHT = 4;
    static constexpr int DAYTIME_NIGHT2 = 5;

    static constexpr int DAYTIMEPARAMIDX_TIME = 0;
    static constexpr int DAYTIMEPARAMIDX_MONTHFRAMENUM = 1;
    static constexpr int DAYTIMEPARAMIDX_LIGHT = 2;
    static constexpr int DAYTIMEPARAMIDX_RENDERMODE = 3;
    static constexpr int DAYTIMEPARAMIDX_SRC_RATIO = 4;
    static constexpr int DAYTIMEPARAMIDX_DST_RATIO = 5;
    static constexpr int DAYTIMEPARAMIDX_COLOR_R = 6;
    static constexpr int DAYTIMEPARAMIDX_COLOR_G = 7;
    static constexpr int DAYTIMEPARAMIDX_COLOR_B = 8;
    static constexpr int DAYTIMEPARAMIDX_TIME_PROGRESS = 9;
    static constexpr int DAYTIMEPARAMIDX_DORMITORYROOMLIGHT = 10;
    static constexpr int DAYTIMEPARAMIDX_ALPHA = 11;
    static constexpr int DAYTIMEPARAMIDX_MAX = 12;

    /// The phases of the day. Setting() fills the MONTHFRAMENUM column.
    static inline Array<Array<int, DAYTIMEPARAMIDX_MAX>, 8> DAYTIME_DATA = {
        {5, 0, 0, 1, 110, 240, 70, 70, 45, 6, 0, 200},  //
        {6, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255},           {12, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255},
        {17, 0, 0, 1, 115, 220, 95, 30, 0, 1, 0, 200},    {18, 0, 1, 1, 115, 220, 95, 30, 0, 1, 0, 200},
        {19, 0, 1, 2, 75, 130, 25, 15, 10, 1, 1, 150},    {23, 0, 1, 1, 10, 85, 145, 135, 235, 12, 1, 100},
        {24, 0, 1, 1, 10, 85, 145, 135, 235, 12, 0, 100},
    };

    static constexpr int TIMEEFFECT_RENDER = 0;
    static constexpr int TIMEEFFECT_SRC_RATIO = 1;
    static constexpr int TIMEEFFECT_DST_RATIO = 2;
    static constexpr int TIMEEFFECT_R = 3;
    static constexpr int TIMEEFFECT_G = 4;
    static constexpr int TIMEEFFECT_B = 5;
    static constexpr int TIMEEFFECT_ALPHA = 6;
    static constexpr int TIMEEFFECT_MAX = 7;
    static constexpr Array<const char*, 2> TIMEEFFECT_RENDERNAME = {"加算", "減算"};

    static constexpr int BTMBAR_TYPE_POPUP = 0;
    static constexpr int BTMBAR_TYPE_CHARADATA = 1;
    static constexpr int BTMBAR_TYPE_OPENLEAGUE = 2;
    static constexpr int BTMBAR_TYPE_FANACT = 3;

    static constexpr int DAY_EFFECT_FADETIME = 50;
    static constexpr int TOPBAR_COLON_NOTDISPTIME = 6;
    static constexpr int DISP_ONLY_RESEARCHPOINT_MOVETIME = 2;
    static constexpr int DISP_ONLY_RESEARCHPOINT_MOVEDIS = 18;
    /// The dead band of the pinch zoom at 100 %.
    static constexpr int PINCH_SACLE_PADDING = 40;
    /// The veil behind menus: red, green, blue, alpha.
    static constexpr Array<int, 4> MENU_BACK = {175, 230, 255, 128};

    // The view in pixels, then its size in map pixels at the current zoom.
    static constexpr int VIEW_X = 0;
    static constexpr int VIEW_Y = 0;
    static constexpr int TOPBAR_H = 23;
    /// The opaque strip of the top bar, across the whole view.
    static constexpr int TOPBAR_STRIP_H = 20;
    static constexpr int BTMBAR_H = 23;
    static constexpr int BOTTOM_INFO_BAR = 0;
    static inline int VIEW_W = 240;
    static inline int VIEW_H = 240 - BOTTOM_INFO_BAR;
    static inline int GAME_VIEW_W = 0;
    static inline int GAME_VIEW_H = 0;

    /// The AppData::SOFT_ labels of the left and the right soft key, by state.
    static Array<int, 2> GetSoftLabels(int state);
    /// Where STATE_CAMERA_MOVE_POS glides to, as a screen position.
    static inline Point CAMERA_MOVE_SPOS{};
    static inline bool DISP_ONLY_RESEARCHPOINT_MODE = false;
    static inline int DISP_ONLY_RESEARCHPOINT_CNT = 0;
    static inline bool DEBUG_INIT_PROC = false;
    static inline bool DEBUG_PROGRESSTIME_STOP = false;

    UserData* udat_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;
    int state_ = STATE_MAIN;
    int stateCnt_ = 0;
    int step_ = 0;
    int stepCnt_ = 0;
    int frame_ = 0;
    int64_t proc_time = 0;
    /// How far the running update or draw has got, for error reports.
    int errFunc_ = 0;
    int errLine_ = 0;
    std::shared_ptr<SubForm> menu_;
    /// The MAINMENU_ region being touched; MAINMENU_00_MATCH for none.
    int mainMenu_ = 0;
    CommandQueue script_;
    int topBar_colon_notDispCnt_ = 0;
    Array<int, TIMEEFFECT_MAX> timeEffect_{};

    /// Zoom in percent.
    int scale_ = 100;
    int pinchScaleValue_ = 120;
    bool isUpdateStaticRender = false;
    int updateStaticRenderNum = 0;

    /// The cursor's tile in the last build step; -1 forces a refresh.
    int build_old_addressX = 0;
    int build_old_addressY = 0;
    Point buildEffectAddress{};
    bool isBuildTrack_ = false;
    bool touchBuildDrag_ = false;
    int touchBuildDragFrame_ = 0;

    // What event conditions read, refreshed once per frame step.
    int termScriptParam_areaRanking_ = 0;
    int termScriptParam_countryRanking_ = 0;
    int termScriptParam_extendNum_ = 0;
    bool termScriptParam_exist_buildAble_tenant_ = false;
    bool termScriptParam_exist_associationShop_list_ = false;

    // ---- States and the frame step: mainscreen/rodovovi_form.cpp ----

    RodovoviForm();
    void Setting();
    bool Init() override;
    bool Update() override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    std::string ToString() const override;
    void ChangeState(int state);
    void ChangeStep(int step);
    /// One frame step. True when something took over the screen, which ends the frame.
    bool _update();

    // ---- Events and the command queue: mainscreen/school_events.cpp ----

    /// True when an event was started.
    bool Update_chEvent();
    void Proc_setTermScriptParam();
    void AddCommandEvent(int evtId);
    void AddCommandWait(int wait);
    void AddCommandScene(int on);
    void AddCommandSpecial(const Vector<int>& arg);
    /// Null when the queue is empty.
    std::shared_ptr<QueuedCommand> GetFirstScript() const;
    void ClearScript();
    void Script();

    // ---- The clock: mainscreen/game_clock.cpp ----

    /// The time units that this frame step would add.
    int GetProgressTime() const;
    /// The clock's speed.
    int Get_timeProgress() const;
    /// The current row of DAYTIME_DATA.
    int GetTimeDay() const;
    int GetTimeDayMinute() const;
    int GetTimeDayOldMinute() const;
    int GetTimeDayDispHour() const;
    int GetTimeDayDispMinute() const;
    bool Is_timeJudge(int timeJudgeId) const;
    bool Is_tenantLight() const;
    bool IsDormitoryRoomLightTimeDay() const;
    void Update_lightAlpha();
    void Set_initTime(int hour);
    void UpdateTimeDay(int addTime);

    // ---- Hours, months and years: mainscreen/calendar_steps.cpp, monthly_steps.cpp ----

    /// The time units that the clock really moves: 0 while it waits for the gate to close.
    int Proc_hourUpdate(int addTime);
    void ProgressTime(int addTime);

    // ---- Build mode: mainscreen/build_mode.cpp, build_marks.cpp ----

    void Update_build();
    bool ChBuild_all(Point address, const TenantData& tenantData, int tenantBuildMode, bool updateHelpMsg);
    bool ChBuild(Point address, int tenantBuildMode, bool updateHelpMsg);
    int Get_buildCost() const;
    void ProcBuild(Point address, int inversion);
    /// The tiles that a facility's bonus reaches.
    Vector<Point> Get_buildAroundBonusRect(Point address, const TenantData& tenantData, int inversion,
                                           bool include_myTenantMapchip) const;
    /// The ring of tiles that touch its footprint.
    Vector<Point> Get_tenant_aroundAddress(Point address, const TenantData& tenantData, int inversion) const;
    void Draw_buildObj(Graphics& g);
    void Draw_buildAroundBonusRect(Graphics& g, Point address, const TenantData& tenantData);

    // ---- Site extension: mainscreen/site_extension.cpp ----

    /// One frame step of STATE_EXTEND.
    void Update_extend();
    void Set_extendParam();
    void Proc_extend(const ExtendData& extendData, bool isEffect);

    // ---- Zoom and camera drag: mainscreen/school_camera.cpp ----

    int GetGameWidth() const;
    int GetGameHeight() const;
    int GetScaleMin() const;
    int GetScaleMax() const;
    void SetScale(int scale);
    void OnTouchCamera(const TouchEvent& e);
    void SetCursorPosition(int x, int y);
    void SetCameraPosition(int x, int y);
    void Proc_windowClick();

    // ---- Picks, menus and soft keys: mainscreen/school_input.cpp ----

    /// True when the frame step must end here.
    bool Update_main();
    /// A press on the screen waits for its dispatch or holds a button, or a bar's button has just been
    /// clicked.
    bool IsAnsweringClick() const;
    void Proc_pushSoftKey();
    void Proc_pushSoftKey2(int softKeyIndex);
    Vector<int> Get_menuIdList() const;

    // ---- Rendering the map: mainscreen/school_draw.cpp ----

    void Draw(Graphics& g) override;
    /// Asks for the static layer to be painted again.
    void SetAllDraw();
    void _draw(Graphics& g);
    void Draw_backGround(Graphics& g);
    void InitOffscreen();
    void SetRenderTextureFormat(Image::Format format);
    void GetLayoutMethod(int& width, int& height, Image::Format& format, Image::Filter& filterMode);
    /// Whether the off-screen picture is kept as it is: it has been drawn, a window lies on top and the view
    /// has its size of then.
    bool KeepsPicture(const Offscreen& offscreen) const;
    bool DynamicRender(Graphics& g, Offscreen& offscreen);
    bool StaticRender(Graphics& g, Offscreen& offscreen);

    // ---- The top bar: mainscreen/top_bar.cpp ----

    void Draw_topBar(Graphics& g, bool isDigest);
    void Draw_rightTopInfo(Graphics& g);
    static bool Is_dispOnlyResearchPoint() { return DISP_ONLY_RESEARCHPOINT_MODE; }
    static void Start_dispOnlyResearchPoint();
    static void End_dispOnlyResearchPoint();

    /// Notes a part of the display that this repaint draws over the map, in view pixels, and the way a panel
    /// leaves it.
    void CoverMap(const platform::Rect& area, ClearTo way = ClearTo::BELOW) {
        hudCovers_.push_back({area, way});
    }
    /// CoverMap of a part drawn with `g`, which balloons keep off too.
    void CoverMap(Graphics& g, const platform::Rect& area, ClearTo way = ClearTo::BELOW);
    void UncoverMap() { hudCovers_.clear(); }
    /// How far a window's panel, in view pixels, moves down to stand below the bars and banners that the last
    /// repaint of the display hung from the top of the view, as long as it stays whole in the view; 0 when it
    /// cannot.
    int DropBelowTopCovers(const platform::Rect& panel) const;
    /// How far a panel that floats on the map, given in map pixels, moves to keep clear of the display drawn
    /// over the map in the last repaint, and inside the view if it runs across an edge; in map pixels. The
    /// map is drawn before the display, so the panel goes by the display as it was one repaint ago.
    PointF ClearOfHud(const platform::Rect& panel) const;
    /// How much further a panel, `clear` off the display of `covers`, moves out from under the windows opened
    /// over the map and off their titles and buttons, as they stood in the last repaint; in map pixels.
    PointF ClearOfWindows(const platform::Rect& panel, PointF clear,
                          const std::vector<HudCover>& covers) const;
    /// ClearOfHud of the school screen in whole pixels, rounded away from the covers; none without one.
    static Point ClearOfSchoolHud(const platform::Rect& panel);
    /// How far a walker's panel, given in map pixels, moves by the balloons' rule: clear of the display as
    /// ClearOfSchoolHud has it, and off the panels that this repaint of the map placed before it, beside them
    /// or above them, so that those of walkers standing together are all read. Notes where it stands for the
    /// panels after it. A panel that points at its walker, `pointsAt` across the map, moves sideways only as
    /// far as it stays over that point, and goes above the others beyond it, so that its walker stands under
    /// it. In whole pixels; none without a school screen.
    static Point PlaceSchoolPanel(const platform::Rect& panel, std::optional<float> pointsAt = std::nullopt);
    /// A new repaint of the map places its panels afresh.
    void ForgetMapPanels() { mapPanels_.clear(); }

    // ---- The school-status panel: mainscreen/status_panel.cpp ----

    /// `cnt` counts the frames since the panel appeared.
    void Draw_rightBtmInfo_build(Graphics& g, int cnt, bool draw_upEffect, bool disp_nowValue);
    void Draw_rightBtmInfo(Graphics& g, int cnt) { Draw_rightBtmInfo_build(g, cnt, false, true); }

    // ---- The bottom bar and the menu column: mainscreen/bottom_bar.cpp, menu_buttons.cpp ----

    void Draw_btmBar(Graphics& g);
    void Draw_menuListMini(Graphics& g);
    void Draw_btmMenu(Graphics& g);
    int GetOyBtmBar(int type) const;
    int Get_mainMenuIconOy(int index) const;
    /// The first view column right of the menu icons, with their badges and a little room; 0 while the
    /// column is not shown.
    int Get_menuColumnRight() const;

private:
    /// Moves the view one step towards a screen position; true on arrival.
    static bool GlideCamera(Point goal);
    /// False when what the camera was to go to has gone.
    bool Update_cameraMove();
    void Update_lateState();
    void AdvanceClock();
    void OnCameraDown(const TouchEvent& e);
    void OnCameraDrag(const TouchEvent& e);
    void OnCameraTap(const TouchEvent& e);
    void OnCameraPinch(const TouchEvent& e);

    /// This frame's keys have been acted on, so its second step leaves them alone.
    bool keysHandled_ = false;
    /// What CoverMap noted in the last repaint of the display; the repaint of the map reads it before the
    /// display is drawn anew.
    std::vector<HudCover> hudCovers_;
    /// The walkers' panels placed in this repaint of the map, in map pixels, and the repaint.
    std::vector<framework::RectangleF> mapPanels_;
    int mapPanelsRepaint_ = 0;

    std::shared_ptr<Offscreen> offscreen_;
    Image::Format offscreenImageFormat_ = Image::DEFAULT_FORMAT;
    /// The sky and the strips behind the map.
    KeptArea scenery_;
    /// The off-screen picture holds the scenery as well, so none is drawn behind it.
    bool isSceneryInPicture_ = false;
    /// The view's size when the off-screen picture was last drawn. A window on top keeps the picture, but
    /// not once the game's window has been resized under it.
    Point pictureViewSize_{};

    // The site extension being carried out.
    Point extend_address{};
    int extend_w = 0;
    int extend_h = 0;
    Vector3D extend_goalPos;

    // The current touch on the map.
    int buildDownX_ = 0;
    int buildDownY_ = 0;
    /// The touch has not yet left its dead zone.
    bool buildLock_ = false;
    bool touchDragCamera_ = false;
    /// The touch has zoomed, so lifting it is no tap.
    bool touchPinched_ = false;
    /// The latest drag steps, newest first.
    Vector<Point> touchCameraPoint_;
    Point touch_posAddress_old{};
    Point touch_startDragPos{};
    Point touch_startDragSPosCenter{};
};

}  // namespace game

// Every window that draws a button as selected answers a first click on that button, however soon after the
// window appears, with the click falling where the button of the window before it was.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/native/orvane_plugin.h"
#include "game/match/game_manager.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/shell/title_form.h"
#include "game/shell/touch_value_kind.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/surface_manager.h"
#include "game/ui/touch_effect_manager.h"
#include "game/ui/touch_kinds.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/input.h"
#include "tests/support/framework/record_key_scope.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

constexpr int FRAMES_TO_SETTLE = 15;
constexpr int MOST_FRAMES_TO_OPEN = 40;

/// One way in which the game opens a window of a type.
struct Opening {
    std::string name;
    std::function<std::shared_ptr<SubForm>()> open;
    /// The keys that the player then presses in the window to bring up the button drawn selected.
    std::vector<int> keys = {};
};

/// A type whose window draws no button as selected however it is opened. It is opened, as its opening in the
/// table below or bare, and must come up whole.
struct Never {
    const char* why;
    /// False for a type whose window is no window at all, and is left unopened.
    bool opened = true;
};

std::map<int, Never> NeverSelected() {
    const struct {
        std::initializer_list<int> types;
        Never never;
    } groups[] = {
        {{SubForm::TYPE_CHANGE_RODOVOVIFORM, SubForm::TYPE_CHANGE_RODOVOVIFORM_FROMWORLDMAP,
          SubForm::TYPE_FINISHMATCH_07_ELSEINFO},
         {"hands the screen to the school map, or back", false}},
        {{SubForm::TYPE_FINISHMATCH_02_BONUS, SubForm::TYPE_FINISHMATCH_065_TOURNAMENT_RESULT,
          SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN},
         {"tells of a match played to a result, which no window here plays; a tap goes on", false}},
        {{SubForm::TYPE_WAIT, SubForm::TYPE_FADEIN, SubForm::TYPE_FADEOUT, SubForm::TYPE_FADE_IN,
          SubForm::TYPE_CHANGE_BGM_MAIN},
         {"takes no touch, and goes by itself", false}},
        {{SubForm::TYPE_TALK, SubForm::TYPE_TALK_ALLDISP, SubForm::TYPE_EVENT,
          SubForm::TYPE_EVENT_DATA_YOROKOBI, SubForm::TYPE_NEWS, SubForm::TYPE_REPORT,
          SubForm::TYPE_CLEARPOINT},
         {"a tap anywhere goes on; there is no button to choose"}},
        {{SubForm::TYPE_ENDING, SubForm::TYPE_FADE_OUT, SubForm::TYPE_FADE_OUT2, SubForm::TYPE_FADE_IN2,
          SubForm::TYPE_CHANGE_TENNISFORM},
         {"takes no touch"}},
        {{SubForm::TYPE_MENU_TOURNAMENT, SubForm::TYPE_MENU_SYSTEM}, {"a menu with no entries of its own"}},
        {{SubForm::TYPE_CONFIG, SubForm::TYPE_MANUAL},
         {"a setting or a page changes at the first tap on it; none is drawn as chosen"}},
        {{SubForm::TYPE_TOMATCH_00_BUS, SubForm::TYPE_TOMATCH_01_STUDIUM, SubForm::TYPE_TOMATCH_02_MATCH,
          SubForm::TYPE_FINISHMATCH_00_VICTORY, SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH,
          SubForm::TYPE_FINISHMATCH_03_MATCHBONUS, SubForm::TYPE_FINISHMATCH_04_EXP,
          SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER, SubForm::TYPE_FINISHMATCH_06_RESULT_PITCHER,
          SubForm::TYPE_TOURNAMENT_ANNOUNCE},
         {"the match's road: a tap goes on"}},
        {{SubForm::TYPE_TENANT_INFO, SubForm::TYPE_TENANT_ITEM_ANIME, SubForm::TYPE_ITEM_ANIME},
         {"a facility's page, or an item used: a tap goes on"}},
        {{SubForm::TYPE_SEMESTER_REPORT_NEWVER, SubForm::TYPE_PLAYER_INFO_JOINCLUB,
          SubForm::TYPE_PLAYER_EXPLAIN, SubForm::TYPE_TRAINING_TOP, SubForm::TYPE_TRAINING_ANIME,
          SubForm::TYPE_FORMULA_JOINCLUB, SubForm::TYPE_FORMULA_WITHDRAWALCLUB, SubForm::TYPE_PRACTICE_POLICY,
          SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST, SubForm::TYPE_SPECIALCONNER_DICTIONARY},
         {"a page, or a board of choices, that opens with none of its buttons drawn as chosen"}},
        {{SubForm::TYPE_SCHOOLACTIVITY_ANIME, SubForm::TYPE_GETOBJ_EVENT,
          SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP, SubForm::TYPE_SPONSOR_ANIME, SubForm::TYPE_SPONSOR_PARAMUP,
          SubForm::TYPE_SPONSOR_CONTRACT, SubForm::TYPE_YEAR_SCHEDULE, SubForm::TYPE_SCHOOL_INFO},
         {"a page or a scene: a tap goes on"}},
    };
    std::map<int, Never> never;
    for (const auto& group : groups) {
        for (const int type : group.types) never.insert({type, group.never});
    }
    return never;
}

/// A window whose one button covers the view: its click closes it and opens `next` in its place, as a
/// window's button opens the next window.
struct Opener : framework::TestForm {
    explicit Opener(std::shared_ptr<FormBase> next) {
        onDraw = [](Graphics& g) {
            const GameView& view = GameView::GetInstance();
            GameView::AddTouch(g, GameView::ID_SLIST, 0, 0, view.GetGameWidth(), view.GetGameHeight(),
                               GameView::VALUE_SELECT);
        };
        onUpdate = [this, next] {
            if (!Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) return;
            FormManager& forms = FormManager::GetInstance();
            forms.Pop(this);
            forms.Push(next);
        };
    }
    int GetTouchValue(int, int) override { return 0; }
};

/// The shipped game on its first day, with the game's own surfaces in the real engine and the mouse as a
/// finger; a bare form lies at the bottom of the stack.
class SelectedButtons : public GameTest {
protected:
    SelectedButtons() {
        LoadShippedTables();
        // Every pack of pictures, figures and sounds that a window draws from; the map's tiles are read
        // apart from the packs.
        LoadShippedPack(AppData::RSRES_COM);
        for (int rsId = AppData::RSRES_RODOVOVI; rsId <= AppData::RSRES_RODOVOVI_EVENT; ++rsId) {
            if (rsId != AppData::RSRES_RODOVOVI_MAP) LoadShippedPack(rsId);
        }
        apdat.camera = &GameCamera::GetInstance();
        apdat.frmTitle_ = std::make_shared<TitleForm>();
        apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
        BootForm::Setting();
        apdat.NewGame(1, "Hilltop");
        Start();
    }
    ~SelectedButtons() override {
        Stop();
        TouchEffectManager::GetInstance().Clear();
        View().SetSize(0, 0);
        View().SetLocation(0, 0);
        GameView::ClearMarker();
    }

    void Start() {
        // The framework reads its own pack in the clear, before the game sets the records' key again.
        { const framework::RecordKeyScope clear; }
        app_.emplace();
        platform::Engine::Open(
            {.width = 1280, .height = 720, .display = platform::Display::None, .sound = false});
        OrvanePlugin::ResetResolution();
        IApplication::Init(&*app_);
        platform::Engine::Start(*app_);
        Step(2);
    }
    static void Stop() {
        platform::Engine::Stop();
        platform::Engine::Close();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Step();
    }
    static GameView& View() { return GameView::GetInstance(); }
    static void Press(Point at, bool down) {
        const float scale = View().GetScaleRatio() / 100;
        platform::Input::InjectMouseMove(View().GetX() + (at.x + 0.5f) * scale,
                                         View().GetY() + (at.y + 0.5f) * scale);
        platform::Input::InjectMouseButton(platform::MouseButton::Left, down);
    }

    /// What a window did to the application, as a window that quits the game does, is undone.
    void CloseAll() {
        if (app_->IsTermination() || forms.formStack_.IsEmpty() || forms.formStack_[0] != app_->root) {
            Stop();
            Start();
        }
        for (int i = 0; i < MOST_FRAMES_TO_OPEN && forms.GetTopForm() != app_->root; ++i) {
            forms.Pop();
            Step(2);
        }
        GameView::ClearMarker();
        Step(2);
    }

    /// Where the window's button drawn as selected takes a click: the middle of the control, or of the
    /// region where it has none of its own. It is the region that holds the mark, or else a plain button that
    /// stands for the window's own choice, as the OK under the cursor or a menu's first entry; `marked`, only
    /// the region that holds the mark.
    static std::optional<Point> SelectedButtonOf(const std::shared_ptr<SubForm>& window,
                                                 bool marked = false) {
        constexpr Array PLAIN_BUTTONS = {
            GameView::ID_DLGSEL, GameView::ID_MAINMENU,     GameView::ID_SUBMENU,      GameView::ID_LIST,
            GameView::ID_SLIST,  GameView::ID_TOUCH_BUTTON, GameView::ID_TOUCH_BUTTON2};
        const TouchComponent* plain = nullptr;
        for (const TouchComponent* c : View().components_) {
            if (c->form_.lock() != window) continue;
            if (c->GetKey() == View().markComponentKey_) return MiddleOf(*c);
            if (!plain && !c->Check(TouchOption::FLAG_MARKER) &&
                std::ranges::count(PLAIN_BUTTONS, c->id) > 0 && (c->value & VALUE_KIND_MASK) != 0 &&
                GameView::Get(*window, c->value) == IndexOfValue(c->value))
                plain = c;
        }
        return plain && !marked ? std::optional(MiddleOf(*plain)) : std::nullopt;
    }
    static Point MiddleOf(const TouchComponent& c) {
        return c.faceWidth > 0 ? Point{c.faceX + c.faceWidth / 2, c.faceY + c.faceHeight / 2}
                               : Point{c.x + c.width / 2, c.y + c.height / 2};
    }

    /// Presses the keys that bring up the window's button drawn as selected, once the window has settled,
    /// and waits for the button that holds the mark to come to rest.
    static void Steer(const Opening& way, const std::shared_ptr<SubForm>& window) {
        if (way.keys.empty()) return;
        Step(FRAMES_TO_SETTLE);
        for (const int key : way.keys) {
            Canvas::GetInstance().KeyClick(key);
            Step(2);
        }
        std::optional<Point> before;
        for (int i = 0; i < MOST_FRAMES_TO_OPEN; ++i) {
            Step();
            const std::optional<Point> now = SelectedButtonOf(window, true);
            if (now && before && now->x == before->x && now->y == before->y) return;
            before = now;
        }
    }

    /// How a window came up.
    struct Shown {
        /// On top, and without a fault.
        bool opened;
        std::optional<Point> button;
    };

    /// Opens a window as `way` opens it and answers where its button drawn as selected takes a click.
    Shown ShowWindow(const Opening& way) {
        CloseAll();
        const size_t faults = platform::ReportedFaults().size();
        const auto window = way.open();
        forms.Push(window);
        Step(FRAMES_TO_SETTLE);
        Steer(way, window);
        const std::optional<Point> button = SelectedButtonOf(window, !way.keys.empty());
        const bool opened = forms.GetTopForm() == window && platform::ReportedFaults().size() == faults;
        CloseAll();
        return {opened, opened ? button : std::nullopt};
    }

    /// Clicks the opener's button at `at`, and the button at `at` of the window that it opens as `way` opens
    /// it, `frames` after that button has first been drawn; true when that click stood in for the decide key,
    /// or the window went or was covered by another at it.
    bool AnswersClickAfter(const Opening& way, Point at, int frames) {
        CloseAll();
        const auto window = way.open();
        forms.Push(std::make_shared<Opener>(window));
        Step(3);
        Press(at, true);
        Step(2);
        Press(at, false);
        for (int i = 0; i < MOST_FRAMES_TO_OPEN && !(forms.GetTopForm() == window && window->IsAlive()); ++i)
            Step();
        Steer(way, window);
        Step(frames);
        Press(at, true);
        Step(2);
        Press(at, false);
        bool decided = false;
        for (int i = 0; i < 4 && !decided; ++i) {
            Step();
            // The decide key is let go as the window that it closes, or covers, goes.
            decided = Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT) || forms.GetTopForm() != window;
        }
        return decided;
    }

    /// The windows that draw a button as selected only when opened as the game opens them, each way.
    std::map<int, std::vector<Opening>> Openings();

    FormManager& forms = FormManager::GetInstance();

private:
    struct App : IApplication {
        void CreateConfig() override { Config::Create<MyConfig>(); }
        void InitLanguage() override {}
        void OnCreate() override {
            SetViewport(240, 280);
            AppData::InitStorage();
            SurfaceManager::Setup();
            FormManager::GetInstance().ChangeCurrentForm(root);
        }
        void OnUpdate() override { FormManager::GetInstance().Execute(); }
        void OnDraw() override { FormManager::GetInstance().OnDraw(); }
        FormManagerBase* GetFormManager() override { return &FormManager::GetInstance(); }

        // Made in a constructor of its own, which every compiler of ours takes before the fixture is whole.
        App() : root(std::make_shared<FormBase>(AppData::FORMID_TITLE)) {}
        std::shared_ptr<FormBase> root;
    };

    const framework::RecordKeyScope recordKey_;
    std::optional<App> app_;
};

std::map<int, std::vector<Opening>> SelectedButtons::Openings() {
    const auto window = [](int type, auto&& fill) {
        return [type, fill] {
            auto form = std::make_shared<SubForm>(type);
            fill(*form);
            return form;
        };
    };
    PlayerData* captain = &UserData::GetInstance().Get_heroData();
    // Something on every shelf, a skill to choose and a sponsor to visit.
    for (ItemData& item : apdat.itemData_) {
        item.paramI_[ItemData::PARAMI_RESTNUM] = 1;
        item.paramI_[ItemData::PARAMI_HAVENUM] = 1;
    }
    int taught = 0;
    for (const SkillData& skill : apdat.skillData_) {
        if (skill.Is_captainSkillData() || captain->Is_learnSkill(skill.id_)) continue;
        captain->Learn_skill(skill.id_);
        taught = skill.id_;
        break;
    }
    apdat.sponsorData_[0].state_ = SponsorData::STATE_CONTRACT;
    const auto forCaptain = [&](int type) {
        return window(type, [captain](SubForm& form) { form.playerData_ = captain; });
    };

    // The introductions that a window gives on its first opening have been read.
    for (const int seen :
         {AppData::EVENT_INIT_EDIT_SUBWINDOW, AppData::EVENT_INIT_EDIT_DEFFENCE,
          AppData::EVENT_INIT_EDIT_ORDER, AppData::EVENT_INIT_EDIT_ORDER_BATTINGRATE_LOW,
          AppData::EVENT_INIT_SUBWINDOW_TOURNAMENT, AppData::EVENT_INIT_SUBWINDOW_TOURNAMENT_APPLY,
          AppData::EVENT_INIT_LEARN_SKILL, AppData::EVENT_INIT_SUBWINDOW_TRAINING_TOP,
          AppData::EVENT_INIT_TRAINING_ASSISTAURA, AppData::EVENT_INIT_STAMINA_SWEAT_TRAININGTOP}) {
        apdat.eventNum_[seen] = std::max(apdat.eventNum_[seen], 1);
    }
    // The first April's newcomers have joined, as the welcome ceremony joins them, and the club has more
    // members than the field has places.
    UserData& club = UserData::GetInstance();
    const Vector<PlayerData*> newcomers = club.Get_joinClubList();
    for (PlayerData* student : newcomers) club.Proc_joinClub(true, *student);
    // A dormitory built on the first free place of the school, as the build mode places one, and one of
    // the facilities that the new school starts with.
    std::shared_ptr<Tenant> dormitory;
    const TenantData& dormitoryType = Require(TenantData::data_dormitoryData);
    for (const auto& line : apdat.mapchipMain_) {
        for (const std::unique_ptr<MapchipMain>& cell : line) {
            if (dormitory || !cell || !MapMain::Is_inSchool(cell->address_) ||
                !apdat.frmRodovovi_->ChBuild_all(cell->address_, dormitoryType, 0, false))
                continue;
            dormitory = TenantData::Build(cell->address_, dormitoryType.id_, 0, true, false);
        }
    }
    const std::shared_ptr<Tenant> facility = *std::ranges::find_if(
        campus::Tenants(), [](const auto& placed) { return !placed->GetType().IsData_school(); });
    // The autumn tournament, which the first year's list shows, with its field as a new game draws the
    // fields; and two practice matches known to the club, whose offers have been told once: the second booked
    // for next month, as the match's page books it.
    TournamentData* formal = TournamentData::data_autumn_tournamet_g1;
    const int nextMonth = (apdat.Save().ints[AppData::SAVEI_MONTH] + 1) % 12 + 1;
    int known = 0;
    for (TournamentData& match : apdat.tournamentData_) {
        if (match.IsTournamentFormal() || known == 2) continue;
        match.ChangeState(TournamentData::STATE_FINDED);
        if (known++ == 0) continue;
        match.Proc_startTournamentBattle();
        club.Entry_tournament(match, apdat.Save().ints[AppData::SAVEI_YEAR], nextMonth,
                              match.paramI_[TournamentData::PARAMI_ENTRYHOUR], match.GetJoinCost());
    }
    SubForm::TOURNAMENT_LIST_AREA_ANOUNCENUM.Fill(1);

    const std::vector<int> toFielding = {Canvas::KEY_SELECT};
    const std::vector<int> toOrder = {Canvas::KEY_RIGHT, Canvas::KEY_SELECT};
    const auto onTenant = [&](int type, const std::shared_ptr<Tenant>& tenant, int value1 = 0) {
        return window(type, [tenant, value1](SubForm& form) {
            form.tenant_ = tenant;
            form.value1_ = value1;
        });
    };
    // The objects that a page or a scene is about.
    ItemData* item = &apdat.itemData_[0];
    SponsorData* sponsor = &apdat.sponsorData_[0];
    ClubActivityData* activity = &apdat.clubActivityData_[0];
    ExtendData* extension = &apdat.extendData_[0];
    SpecialConnerData* corner = &apdat.specialConnerData_[0];
    corner->ChangeState(SpecialConnerData::STATE_FINDED);
    const auto about = [&](int type) {
        return window(type, [=](SubForm& form) {
            form.playerData_ = captain;
            form.tournamentData_ = formal;
            form.tenant_ = facility;
            form.tenantData_ = facility->GetTenantData();
            form.itemData_ = item;
            form.sponsorData_ = sponsor;
            form.clubActivityData_ = activity;
            form.extendData_ = extension;
            form.specialConnerData_ = corner;
        });
    };
    std::map<int, std::vector<Opening>> openings;
    for (const int type : {SubForm::TYPE_TOURNAMENT_INFO,
                           SubForm::TYPE_TOURNAMENT_INFO_CONFIRM,
                           SubForm::TYPE_PLAYER_INFO_CONFIRM,
                           SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM,
                           SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM_ENEMYINFO,
                           SubForm::TYPE_PLAYER_INFODIRECT,
                           SubForm::TYPE_SPECIALCONNER_DICTIONARY_DISCOVER,
                           SubForm::TYPE_TENANT_INFO,
                           SubForm::TYPE_TENANT_ITEM_ANIME,
                           SubForm::TYPE_ITEM_ANIME,
                           SubForm::TYPE_SCHOOLACTIVITY_DECIDE,
                           SubForm::TYPE_SCHOOLACTIVITY_ANIME,
                           SubForm::TYPE_SPONSOR_DECIDE,
                           SubForm::TYPE_SPONSOR_ANIME,
                           SubForm::TYPE_SPONSOR_PARAMUP,
                           SubForm::TYPE_SPONSOR_CONTRACT,
                           SubForm::TYPE_EXTEND_CONFIRM,
                           SubForm::TYPE_ASSIST_CHEER,
                           SubForm::TYPE_TRAINING_TOP,
                           SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST,
                           SubForm::TYPE_SPECIALCONNER_DICTIONARY}) {
        openings[type] = {{"about its object", about(type)}};
    }
    openings[SubForm::TYPE_FORMULA_WITHDRAWALCLUB] = {
        {"a third year leaving",
         window(SubForm::TYPE_FORMULA_WITHDRAWALCLUB, [leaver = newcomers[0]](SubForm&) {
             leaver->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = PlayerData::SCHOOLYEAR_MAX;
         })}};
    openings[SubForm::TYPE_MENU_SCHOOL] = {
        {"its entries opened", [] {
             UserData& club = UserData::GetInstance();
             for (const int entry :
                  {UserData::MENUOPENID_03_SCHOOL_ACTIVITY, UserData::MENUOPENID_04_SCHOOL_SPONSOR})
                 club.Open_menu(entry, false, false);
             return std::make_shared<SubForm>(SubForm::TYPE_MENU_SCHOOL);
         }}};
    // The first of the shipped talks, and a piece of good news.
    openings[SubForm::TYPE_TALK] = {{"a talk", [] { return SubForm::MakeTalkForm(0, {}); }}};
    openings[SubForm::TYPE_TALK_ALLDISP] = {
        {"a talk", [] { return SubForm::MakeTalkFormAllDisp(AppData::talks_[0], {}); }}};
    openings[SubForm::TYPE_EVENT] = {
        {"good news", [] { return SubForm::MakeEvent(fmt::format("{}&0&!", SubForm::EVENT_HAPPY), {}); }}};
    openings[SubForm::TYPE_SCHOOLACTIVITY_AFTER] = {
        {"an item found", window(SubForm::TYPE_SCHOOLACTIVITY_AFTER, [activity, item](SubForm& form) {
             form.clubActivityData_ = activity;
             form.schoolActivity_anime_getIconObj.Add({SubForm::ICON_ITEMDATA, item->id_});
         })}};
    openings.merge(std::map<int, std::vector<Opening>>{
        {SubForm::TYPE_PLAYER_EDIT,
         {{"fielding", window(SubForm::TYPE_PLAYER_EDIT, [](SubForm&) {}), toFielding},
          {"batting order", window(SubForm::TYPE_PLAYER_EDIT, [](SubForm&) {}), toOrder}}},
        {SubForm::TYPE_PLAYER_EDIT_FROM_MATCH,
         {{"fielding between pitches",
           window(SubForm::TYPE_PLAYER_EDIT_FROM_MATCH,
                  [](SubForm&) {
                      // The booked match has begun, and the ball is back with the pitcher.
                      GameManager& match = GameManager::GetInstance();
                      match.Update_p00_start();
                      match.paramI_[GameManager::PARAMI_STEP] = GameManager::STEP_MAIN_P11_PITCHER_SETUP;
                  }),
           toFielding}}},
        {SubForm::TYPE_TOURNAMENT_LIST,
         {{"with its offers", window(SubForm::TYPE_TOURNAMENT_LIST, [](SubForm&) {})}}},
        {SubForm::TYPE_TOURNAMENT_LIST_AREA,
         {{"next month's practice matches", window(SubForm::TYPE_TOURNAMENT_LIST_AREA,
                                                   [nextMonth](SubForm& form) {
                                                       // As the tournament list's last row opens it on the
                                                       // next month's tab.
                                                       form.value1_ = nextMonth;
                                                       form.value2_ = 1;
                                                   })}}},
        {SubForm::TYPE_TOURNAMENT_ENEMYLIST,
         {{"autumn field", window(SubForm::TYPE_TOURNAMENT_ENEMYLIST,
                                  [formal](SubForm& form) { form.tournamentData_ = formal; })}}},
        {SubForm::TYPE_PLAYER_INFOALL_BENCH,
         {{"over the line-up",
           [] {
               // The line-up, which the member picked there is sent into, lies under the bench.
               const auto editor = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_EDIT);
               FormManager::GetInstance().Push(editor);
               const auto bench = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_INFOALL_BENCH);
               bench->opener_ = editor;
               return bench;
           }}}},
        {SubForm::TYPE_PLAYER_INFOALL_JOINCLUB,
         {{"the newcomers", window(SubForm::TYPE_PLAYER_INFOALL_JOINCLUB,
                                   [newcomers](SubForm& form) { form.playerDataList_ = newcomers; })}}},
        {SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER,
         {{"a facility", onTenant(SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER, facility)}}},
        {SubForm::TYPE_DORMITORY_INFO,
         {{"the dormitory", onTenant(SubForm::TYPE_DORMITORY_INFO, dormitory)}}},
        {SubForm::TYPE_DORMITORY_ITEM_SELECT,
         {{"its meal", onTenant(SubForm::TYPE_DORMITORY_ITEM_SELECT, dormitory, 0)},
          {"its equipment", onTenant(SubForm::TYPE_DORMITORY_ITEM_SELECT, dormitory, 1)}}},
        {SubForm::TYPE_DIALOG,
         {{"question on yes",
           [] { return SubForm::MakeDialog("?", SubForm::LT("はい\tいいえ"), DialogScreen::YES); }},
          {"question on no",
           [] { return SubForm::MakeDialog("?", SubForm::LT("はい\tいいえ"), DialogScreen::NO); }},
          {"notice", [] { return SubForm::MakeDialog("!"); }},
          {"careful question",
           [] { return DialogScreen::MakeCarefulQuestion("データを保存せず<br>ゲームを終了しますか"); }}}},
        {SubForm::TYPE_NO_MYMENU, {{"no menu", [] { return SubForm::MakeNoMymenu("?"); }}}},
        {SubForm::TYPE_NEWGAME_CREATE,
         {{"on the surname", window(SubForm::TYPE_NEWGAME_CREATE, [](SubForm& form) { form.select_ = 1; })}}},
        {SubForm::TYPE_PLAYER_CHANGE_NAME, {{"captain", forCaptain(SubForm::TYPE_PLAYER_CHANGE_NAME)}}},
        {SubForm::TYPE_SKILL_TOP, {{"captain", forCaptain(SubForm::TYPE_SKILL_TOP)}}},
        {SubForm::TYPE_SKILL_SELECT,
         {{"captain with a skill", window(SubForm::TYPE_SKILL_SELECT,
                                          [captain, taught](SubForm& form) {
                                              form.playerData_ = captain;
                                              // The slot of the skill just learnt, which its list shows
                                              // first; with every slot taken, the first, whose list shows
                                              // that skill among the others.
                                              const auto slot =
                                                  std::ranges::find(captain->skillSlot_, taught);
                                              form.value1_ =
                                                  slot != captain->skillSlot_.end()
                                                      ? static_cast<int>(slot - captain->skillSlot_.begin())
                                                      : 0;
                                          })}}},
        {SubForm::TYPE_SHOP_SELECT,
         {{"buying",
           window(SubForm::TYPE_SHOP_SELECT, [](SubForm& form) { form.value1_ = SubForm::SHOPTYPE_BUY; })},
          {"selling",
           window(SubForm::TYPE_SHOP_SELECT, [](SubForm& form) { form.value1_ = SubForm::SHOPTYPE_SELL; })},
          {"association", window(SubForm::TYPE_SHOP_SELECT,
                                 [](SubForm& form) { form.value1_ = SubForm::SHOPTYPE_ASSOCIATION; })}}},
        {SubForm::TYPE_SPONSOR_LIST,
         {{"a sponsor known", window(SubForm::TYPE_SPONSOR_LIST, [](SubForm&) {})}}},
    });
    return openings;
}

TEST_F(SelectedButtons, AnswerTheFirstClickHoweverSoonItComes) {
    Vector<ScreenRow> rows;
    for (const auto& family : {CoreScreens, MatchScreens, PlayerScreens, FacilityScreens, SchoolScreens}) {
        for (const ScreenRow& row : family()) rows.Add(row);
    }
    const std::map<int, std::vector<Opening>> openings = Openings();
    const std::map<int, Never> NEVER_SELECTED = NeverSelected();
    std::string tested, unanswered, unreached, listedWrongly, unopened;
    for (const ScreenRow& row : rows) {
        const auto never = NEVER_SELECTED.find(row.type);
        if (never != NEVER_SELECTED.end() && !never->second.opened) continue;
        const auto opened = openings.find(row.type);
        const std::vector<Opening> ways =
            opened != openings.end() ? opened->second
                                     : std::vector<Opening>{{"bare", [type = row.type] {
                                                                 return std::make_shared<SubForm>(type);
                                                             }}};
        bool reached = false;
        for (const Opening& way : ways) {
            const Shown shown = ShowWindow(way);
            // A window listed as drawing no button selected shows it when it comes up whole; and a way of
            // opening that is named must bring up its button.
            if (never != NEVER_SELECTED.end() && !shown.opened)
                unopened += fmt::format(" {} {};", row.type, way.name);
            if (never == NEVER_SELECTED.end() && !shown.button && opened != openings.end())
                unreached += fmt::format(" {} {};", row.type, way.name);
            if (!shown.button) continue;
            reached = true;
            tested += fmt::format(" {} {};", row.type, way.name);
            for (const int frames : {2, 6, 12}) {
                if (!AnswersClickAfter(way, *shown.button, frames)) {
                    unanswered += fmt::format(" {} {} at {} ms;", row.type, way.name,
                                              frames * platform::Clock::VIRTUAL_FRAME_MILLIS);
                }
            }
        }
        if (never != NEVER_SELECTED.end() && reached) listedWrongly += fmt::format(" {}", row.type);
        if (never == NEVER_SELECTED.end() && opened == openings.end() && !reached)
            unreached += fmt::format(" {};", row.type);
    }
    EXPECT_EQ(unanswered, "") << "windows with a button drawn selected:" << tested;
    EXPECT_EQ(unreached, "") << "drew no button selected: opened bare, or as the opening named";
    EXPECT_EQ(listedWrongly, "") << "listed as never drawing a button selected, but did";
    EXPECT_EQ(unopened, "") << "listed as never drawing a button selected, but did not come up whole";
}

}  // namespace
}  // namespace game

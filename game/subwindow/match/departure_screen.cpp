// The club boards its bus and leaves for the match.
#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/base/graph.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/form_manager.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/match/match_kit.h"
#include "game/subwindow/match/match_screens.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace match_kit;

// The values index TOMATCHBUS_ANIME and are compared by size in Draw and VehicleOffset, so the
// order in which they are declared has to stay the order in which they play.
enum State {
    TOMATCHBUS_00_WAIT,
    TOMATCHBUS_01_CHARA_MOVE,
    TOMATCHBUS_02_WAIT,
    TOMATCHBUS_03_BUS_START,
    TOMATCHBUS_04_WAIT,
    TOMATCHBUS_05_FADEOUT
};
// How the vehicle sets off during TOMATCHBUS_03_BUS_START: two hops with a rest after each, a
// short move backwards, then away. The values index the table of end steps below.
enum StartPhase { FIRST_BOUNCE, FIRST_REST, SECOND_BOUNCE, SECOND_REST, BACK_UP, DRIVE_OFF };

/// The step at which each StartPhase ends.
constexpr Array<int, 6> TOMATCHBUS_BUS_ANIME = {4, 6, 10, 20, 23, 33};
/// Steps of each State; the walk's depend on the column.
constexpr Array<int, 6> TOMATCHBUS_ANIME = {5, -1, 15, TOMATCHBUS_BUS_ANIME[DRIVE_OFF], 15, 16};
// A walker needs WALK_TIME steps to cross to the vehicle and sets out WALKER_INTERVAL steps after
// the one in front.
constexpr int WALK_TIME = 50;
constexpr int WALKER_INTERVAL = 6;
constexpr int MAX_WALKING_MEMBERS = 29;
constexpr int SCENE_TOP = 65;

// How a vehicle is drawn and how it leaves. offset shifts its parking place, travel is how far
// right it drives, and climb is its change of height by the end, negative for upwards.
struct Vehicle {
    int frame;
    int travel;
    int offset;
    int climb;
    int shadowImg;
    int bodyImg;
};

constexpr Vehicle BUS{
    0, 95, -4, 0, RESRODOVOVIEVENT_IMG_VEHICLE_BUS_SHADOW, RESRODOVOVIEVENT_IMG_VEHICLE_BUS};
constexpr Vehicle COACH{
    1, 103, -12, 0, RESRODOVOVIEVENT_IMG_VEHICLE_COACH_SHADOW, RESRODOVOVIEVENT_IMG_VEHICLE_COACH};
constexpr Vehicle PLANE{
    2, 115, -17, -20, RESRODOVOVIEVENT_IMG_VEHICLE_PLANE_SHADOW, RESRODOVOVIEVENT_IMG_VEHICLE_PLANE};

// The world area takes precedence and means the plane. For other areas, one victory or more in
// data_summer_tournamet_g2 turns the bus into the coach.
const Vehicle& VehicleFor(const TournamentData& tournament) {
    if (tournament.Get_belongArea() == Require(AreaData::data_worldArea).id_) return PLANE;
    const bool wonRegion =
        Require(TournamentData::data_summer_tournamet_g2).paramI_[TournamentData::PARAMI_VICTORY_NUM] >= 1;
    return wonRegion ? COACH : BUS;
}

void DrawDestination(Graphics& g, const TournamentData& tournament) {
    constexpr int ICONS_WIDTH = 50;
    constexpr TextStyle STYLE{.fit = 148};
    const std::string name = tournament.Get_name(true);
    // Icons and name are centred together as one block. A name 100 pixels wide makes a block of
    // 150, so it starts 75 left of the centre. The name is measured in the style it is drawn in,
    // or the block would sit off centre.
    const int x = CENTER_X - (ICONS_WIDTH + TextWidth(g, name, STYLE)) / 2;
    DrawText(g, "試合会場へ向かいます！", CENTER_X, 165, {.size = 12, .fit = 200, .anchor = CENTER});
    DrawArea(g, tournament.Get_belongArea(), x, 185);
    tournament.Draw_icon(g, x + 30, 185);
    DrawText(g, name, x + ICONS_WIDTH, 188, STYLE);
}

class DepartureScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        members_ = udat_.playerDataList_;
        // With the two staff the column is 31 long at most, which keeps the walk to 230 steps.
        members_.SetSize(std::min(members_.Size(), MAX_WALKING_MEMBERS));
        udat_.Proc_setPracticeBodyImg();
    }

    void Update() override {
        // Hurrying runs more steps per update instead of longer ones, so no state is skipped. The
        // test of left_ ends the loop as soon as Leave has run, and so the match form is not
        // requested again by the steps still due.
        for (int steps = StepsPerUpdate(); steps > 0 && !left_; --steps) Step();
    }

    void Draw(Graphics& g) override {
        const TournamentData& tournament = Require(udat_.Get_matchTournamentData());
        apdat_.DrawWindow(g, 230, 179, 0, "試合会場へ向かいます");
        apdat_.DrawBox(g, 14, 151, 225, 214);
        DrawScene(g, VehicleFor(tournament));
        DrawDestination(g, tournament);

        // While the last wait holds for a press, the count goes on rising past its 15 steps. The
        // cursor appears at step 15 and takes the surplus as its own animation count, starting
        // from 0.
        const int waited = phase_.count - TOMATCHBUS_ANIME[TOMATCHBUS_04_WAIT];
        if (phase_.state >= TOMATCHBUS_04_WAIT && waited >= 0) SubForm::Draw_btmCursor(g, 215, 206, waited);
        if (phase_.state == TOMATCHBUS_05_FADEOUT) {
            udat_.Draw_fadeEffect(g, phase_.count, StateLength(), UserData::FADEEFFECT_OUT_BLACK);
        }
        AddTapToDecide();
    }

private:
    /// The coach leads, and the manager brings up the rear.
    int ColumnLength() const { return members_.Size() + 2; }

    int StepsPerUpdate() const {
        if (!hurrying_) return 1;
        // A long column boards faster, so that the wait stays about the same.
        return phase_.state == TOMATCHBUS_01_CHARA_MOVE ? std::clamp(3 + ColumnLength() / 10, 4, 6) : 4;
    }

    int StateLength() const {
        // The last walker starts WALKER_INTERVAL steps later for each one ahead of him and then
        // needs the full WALK_TIME: a column of 12 takes 50 + 6 * 11 = 116 steps. The -1 in the
        // table is therefore never returned.
        if (phase_.state == TOMATCHBUS_01_CHARA_MOVE)
            return WALK_TIME + WALKER_INTERVAL * (ColumnLength() - 1);
        return TOMATCHBUS_ANIME[phase_.state];
    }

    // Advances the scene by one step. Before a state's end a press only makes things hurry; at the
    // end the next state follows by itself, except that TOMATCHBUS_04_WAIT stays until a press and
    // the fade-out hands over to the match.
    void Step() {
        const bool pressed = canvas_.CheckKeyState(Canvas::KEY_SELECT);
        if (++phase_.count < StateLength()) {
            hurrying_ |= pressed;
        } else if (phase_.state == TOMATCHBUS_05_FADEOUT) {
            Leave();
        } else if (phase_.state != TOMATCHBUS_04_WAIT || pressed) {
            // The hurry ends with the walk, so the bus starts at normal pace unless the player
            // presses again. A press during the first wait does carry over into the walk.
            if (phase_.state == TOMATCHBUS_01_CHARA_MOVE) hurrying_ = false;
            phase_.Next();
        }
    }

    // The school's camera position is saved before the match takes over the screen, and
    // ClosingScreen calls for it to be reflected when the match day ends. The game manager is
    // initialised before the match form becomes current.
    void Leave() {
        left_ = true;
        udat_.Save_schoolCameraPos();
        udat_.Replenish_stamem_lessThan9();
        GameManager::GetInstance().Init();
        FormManager::GetInstance().ChangeCurrentForm(apdat_.frmRodovoviMatch_, false);
    }

    void DrawScene(Graphics& g, const Vehicle& vehicle) const {
        Image& scene = Require(EventPack().GetImage(RESRODOVOVIEVENT_IMG_BACK02));
        const int left = CENTER_X - scene.GetWidth() / 2;
        g.DrawImage(scene, left, SCENE_TOP);
        // Keeps what follows two pixels inside the picture's edge, so walkers and vehicle enter
        // and leave at its border instead of crossing the window.
        const ClipScope clip(g, left + 2, SCENE_TOP + 2, scene.GetWidth() - 4, scene.GetHeight() - 4);

        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 4; ++i) {
                DrawCheerleader(g, (row + i) % 2, 0, form_.frame_, 39 + 8 * row + 17 * i, 121 + 7 * row);
            }
        }
        SubForm::DrawFukidashi(g, "頑張れ!", 63, 87);
        // Drawn before the vehicle, which therefore covers walkers where they overlap. Once the
        // walk is over the column is no longer drawn at all.
        if (phase_.state == TOMATCHBUS_01_CHARA_MOVE) DrawColumn(g, left);

        const Point moved = VehicleOffset(vehicle);
        const int x = left + 135 + vehicle.offset + moved.x;
        // The shadow follows the vehicle sideways only. The height goes to the body alone, so a
        // hop or the plane's climb lifts it off its shadow.
        DrawSprite(g, EventPack(), RESRODOVOVIEVENT_SEB_VEHICLE, vehicle.shadowImg, vehicle.frame, x, 143);
        DrawSprite(g, EventPack(), RESRODOVOVIEVENT_SEB_VEHICLE, vehicle.bodyImg, vehicle.frame, x,
                   143 + moved.y);
    }

    void DrawColumn(Graphics& g, int left) const {
        constexpr int GROUND = 137;
        for (int place = 0; place < ColumnLength(); ++place) {
            // Each walker has the common count less his own delay: the one at place 3 stands at 0
            // until step 18 and stays at 50 from step 68 on. That takes x from left - 12 to left +
            // 118.
            const int count = std::clamp(phase_.count - WALKER_INTERVAL * place, 0, WALK_TIME);
            const int x = left - 12 + count * 130 / WALK_TIME;
            if (place == 0 || place == ColumnLength() - 1) {
                const int staff =
                    place == 0 ? SubForm::WINDOWCHARA_PRESIDENT : SubForm::WINDOWCHARA_SECRETARY;
                SubForm::Draw_windowChara(g, staff, Player::SEB_CHARA_WALK, 0, count, x, GROUND);
            } else {
                // Place 0 belongs to the staff, so members are found one index lower.
                DrawOnGround(g, *members_[place - 1], x, GROUND,
                             {.family = hurrying_ ? RUN : WALK, .frame = StrideFrame(form_.frame2_)});
            }
        }
    }

    // Gives the vehicle's shift from its parking place: none before the start, and afterwards its
    // full travel plus 5 so that it stays away during the last wait and the fade.
    Point VehicleOffset(const Vehicle& vehicle) const {
        constexpr int BOUNCE = 4, RUN_UP = -4;
        if (phase_.state < TOMATCHBUS_03_BUS_START) return {};
        if (phase_.state > TOMATCHBUS_03_BUS_START) return {vehicle.travel + 5, vehicle.climb};
        const auto [phase, count] = PhaseAt(TOMATCHBUS_BUS_ANIME, phase_.count);
        switch (phase) {
            case FIRST_BOUNCE:
            // Both hops last 4 steps, from 0 to 4 and from 6 to 10, which is why the first one's
            // end step can serve as the length of either.
            case SECOND_BOUNCE: return {0, HopOffset(BOUNCE, TOMATCHBUS_BUS_ANIME[FIRST_BOUNCE], count)};
            case BACK_UP: return {Graph::Easing(0, RUN_UP, 3, count, 80), 0};
            case DRIVE_OFF:
                // Starts from RUN_UP, where backing up ended, so the vehicle does not jump. The
                // lengths 3 and 10 here repeat the gaps in TOMATCHBUS_BUS_ANIME, 20 to 23 and 23
                // to 33, and have to change with them. The climb runs one step behind the drive.
                return {Graph::Easing(RUN_UP, vehicle.travel, 10, count, 0),
                        Graph::Easing(0, vehicle.climb, 10, count - 1, -40)};
            default: return {};
        }
    }

    Vector<PlayerData*> members_;
    Phase phase_;
    bool hurrying_ = false;
    // Set by Leave and never cleared: this screen's work is done, and further updates take no
    // step.
    bool left_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeDepartureScreen(SubForm& form) {
    return std::make_unique<DepartureScreen>(form);
}

}  // namespace game

// The figures of the depth-sorted scene, judged by the pixels that the shipped figures leave.
#include <vector>

#include "framework/base/scope_exit.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_data.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

/// A shipped new game, with three members who look unlike each other.
class SceneFigures : public GameTest, public framework::GlScreenTest {
protected:
    static constexpr int X = 120, Y = 150, FRAME = 1, SCALE = 80;

    SceneFigures() {
        StartShippedGame(0);
        LoadFigurePacks();
        for (const int pack : {AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE})
            LoadShippedPack(pack);
    }
    ~SceneFigures() override {
        SchoolManager::GetInstance().playerList_.Clear();
        match.teams_.Clear();
        match.carList_.Clear();
    }

    std::shared_ptr<Player> FigureOf(int member) {
        const auto figure = std::make_shared<Player>();
        figure->paramI_[Player::PARAMI_PLAYERDATAID] = UserData::GetInstance().playerDataList_[member]->id_;
        return figure;
    }

    std::vector<int> Scene(int kind, int id, int seb, int frame) {
        apdat.ClearZSortObjects();
        apdat.InsertGameObject(kind, id, 1, 0, seb, frame, X, Y, 0, SCALE);
        return PaintedPixels([&](Graphics& g) { apdat.DrawZSortObjects(g, 0); });
    }

    /// The first rows of the walk and of the run, which differ in every frame.
    int walk = 0, run = 0;
    GameManager& match = GameManager::GetInstance();
};

// A figure is drawn by its kind: whole and brightened, its body alone, or all but its body and then
// brightened, in the animation that the object's sheet names, at its frame and scale. The fence's car is the
// first car, whatever the object's number; a face is the figure's head alone in the animation that the
// object's frame names.
TEST_F(SceneFigures, EachKindOfFigureDrawsItsOwnParts) {
    const auto member = FigureOf(0);
    member->paramI_[Player::PARAMI_SCHOOLID] = 4;
    SchoolManager::GetInstance().playerList_.Add(member);
    const auto car = FigureOf(1);
    match.carList_ = {car};
    PlayerData& student = *member->GetPlayerData();
    const struct {
        int kind, id;
        Painter byHand;
    } cases[] = {
        {AppData::GOBJTYPE_RODOVOVI_PLAYER, 10004,
         [&](Graphics& g) {
             member->Draw(g, X, Y, apdat.charaAnimeData_[run], FRAME, SCALE, Player::DRAW_DPROOTFLAG_MAX);
             member->Draw_bright(g, X, Y);
         }},
        {AppData::GOBJTYPE_RODOVOVI_PLAYER_BODY, 10004,
         [&](Graphics& g) {
             member->Draw(g, X, Y, apdat.charaAnimeData_[run], FRAME, SCALE, Player::DRAW_DPROOTFLAG_P1);
         }},
        {AppData::GOBJTYPE_RODOVOVI_PLAYER_BODY_ELSE, 10004,
         [&](Graphics& g) {
             member->Draw(g, X, Y, apdat.charaAnimeData_[run], FRAME, SCALE, Player::DRAW_DPROOTFLAG_P2);
             member->Draw_bright(g, X, Y);
         }},
        {AppData::GOBJTYPE_RODOVOVI_PLAYER_CHFENCE, 10004,
         [&](Graphics& g) { car->Draw(g, X, Y, apdat.charaAnimeData_[run], FRAME, SCALE); }},
        {AppData::GOBJTYPE_RODOVOVI_PLAYER_FACE, 10004,
         [&](Graphics& g) {
             Player::Draw_subWindow(g, X, Y, apdat.charaAnimeData_[walk + FRAME], 0, student,
                                    member->paramI_[Player::PARAMI_FLAG] | Player::FLAG_FACEONLY);
         }},
    };
    const auto nothing = PaintedPixels([](Graphics&) {});
    for (const auto& c : cases) {
        const auto byHand = PaintedPixels(c.byHand);
        ASSERT_NE(byHand, nothing) << c.kind;
        // The face takes its animation from the frame, so the frame names the walk's second row there.
        const int frame = c.kind == AppData::GOBJTYPE_RODOVOVI_PLAYER_FACE ? walk + FRAME : FRAME;
        EXPECT_TRUE(Scene(c.kind, c.id, run, frame) == byHand) << c.kind;
    }
}

// A passer-by's face is dressed in the passer's own body and face before it is drawn.
TEST_F(SceneFigures, APassersByFaceIsDressedAsThatPasserBy) {
    PlayerData& passer = *UserData::GetInstance().playerDataList_[2];
    passer.flag_ |= PlayerData::FLAG_PASSER;
    const ScopeExit noPasser([&] { passer.flag_ &= ~PlayerData::FLAG_PASSER; });
    const auto figure = FigureOf(2);
    figure->paramI_[Player::PARAMI_SCHOOLID] = 6;
    const auto& faces = UserData::GetInstance().playerDataList_;
    figure->schoolParamI_[Player::SCHOOLPARAMI_PASSER_BODY_IMG] = faces[0]->GetBodyImg();
    figure->schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID] = faces[1]->faceImgDataId_;
    SchoolManager::GetInstance().playerList_.Add(figure);
    const auto dressed = [&](const PlayerData& body, const PlayerData& face) {
        return PaintedPixels([&](Graphics& g) {
            Player::Set_passerParam(body.GetBodyImg(), face.faceImgDataId_);
            Player::Draw_subWindow(g, X, Y, apdat.charaAnimeData_[walk], 0, passer, Player::FLAG_FACEONLY);
        });
    };
    // Dressed as someone else last, so that a face left undressed shows.
    const auto byHand = dressed(*faces[0], *faces[1]);
    ASSERT_NE(dressed(*faces[2], *faces[2]), byHand);
    EXPECT_TRUE(Scene(AppData::GOBJTYPE_RODOVOVI_PLAYER_FACE, 10006, 0, walk) == byHand);
}

// A figure's number is a school figure's school number from 10,000 on, the first car at 200, and otherwise
// its team's hundred and its place in that team; a number that nobody carries draws nothing.
TEST_F(SceneFigures, AFiguresNumberNamesTheOneItDraws) {
    const auto walker = FigureOf(0), player = FigureOf(1), car = FigureOf(2);
    walker->paramI_[Player::PARAMI_SCHOOLID] = 3;
    SchoolManager::GetInstance().playerList_.Add(walker);
    const auto team = std::make_shared<Team>();
    team->playerList_ = {nullptr, nullptr, nullptr, nullptr, nullptr, player};
    match.teams_ = {nullptr, nullptr, nullptr, team};
    match.carList_ = {car};
    const auto drawnBy = [&](const std::shared_ptr<Player>& figure) {
        return PaintedPixels([&](Graphics& g) {
            if (!figure) return;
            figure->Draw(g, X, Y, apdat.charaAnimeData_[walk], FRAME, SCALE);
            figure->Draw_bright(g, X, Y);
        });
    };
    const struct {
        int id;
        std::shared_ptr<Player> figure;
    } cases[] = {{10003, walker}, {305, player}, {200, car}, {10005, nullptr}, {503, nullptr}, {3, nullptr}};
    ASSERT_NE(drawnBy(walker), drawnBy(player));
    ASSERT_NE(drawnBy(player), drawnBy(car));
    for (const auto& c : cases) {
        EXPECT_TRUE(Scene(AppData::GOBJTYPE_RODOVOVI_PLAYER, c.id, walk, FRAME) == drawnBy(c.figure)) << c.id;
    }
    EXPECT_TRUE(Scene(AppData::GOBJTYPE_RODOVOVI_PLAYER_FACE, 10005, 0, walk) == drawnBy(nullptr))
        << "a face that nobody carries";
}

}  // namespace
}  // namespace game

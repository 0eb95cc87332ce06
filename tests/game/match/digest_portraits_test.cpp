// The speaker beside a balloon of the digest's feed, drawn with the shipped figures.
#include "game/match/digest_msg.h"
#include "game/match/digest_msg_manager.h"
#include "game/match/game_manager.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/player.h"
#include "tests/support/game/balloon_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

// Draws the speaker beside a balloon of the digest's feed and compares it with the same figure
// drawn directly. The constructor starts a shipped game, loads the packs and runs the Setting
// calls before a test builds a message. Each test fills one message, copies it before naming a
// speaker, and hands both to ExpectSpeaker with a painter for the figure expected. One test speaks
// through a player, the other through the manager's character type.
class DigestPortraits : public GameTest, public BalloonScreenTest {
protected:
    DigestPortraits() {
        StartShippedGame(0);
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD,
              AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE, AppData::RSRES_RODOVOVI_BAT,
              AppData::RSRES_RODOVOVI_HUMAN_BODY, AppData::RSRES_RODOVOVI_DIGEST,
              AppData::RSRES_RODOVOVI_COM})
            LoadShippedPack(pack);
        DigestMsgManager::Setting();
        DigestMsg::Setting();
        UserData::GetInstance().isMatchForm_ = true;
        match.Set_inningTern(false, 0);
        speaker->paramI_[Player::PARAMI_PLAYERDATAID] = apdat.playerData_[0].id_;
        speaker->paramI_[Player::PARAMI_BATTINGORDER] = -1;
    }

    GameManager& match = GameManager::GetInstance();
    const std::shared_ptr<Player> speaker = std::make_shared<Player>();
};

// The cases differ in side, pose and run. Side 0 is the batting side: its flag goes in as no
// helmet and must come out as no helmet and no glove, while side 1 keeps the flag it was given.
// The last case turns on the high-touch run, which selects another motion set.
TEST_F(DigestPortraits, APlayerShowsInHisPoseFrameAndFacingAndTheBattingSideWithoutAGlove) {
    const struct {
        int side, id, pose, frame, facing, flag;
        bool highTouch;
        int shownFlag;
    } cases[] = {
        {1, 0, Player::SEB_CHARA_THROW, 1, 2, 0, false, 0},
        {0, 1, Player::SEB_CHARA_RUN, 2, 3, Player::FLAG_NOTDISP_HELMET, false,
         Player::FLAG_NOTDISP_HELMET | Player::FLAG_NOTDISP_GLOVE},
        {1, 0, Player::SEB_CHARA_RUN, 1, 1, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        speaker->paramI_[Player::PARAMI_TEAMID] = c.side;
        speaker->paramI_[Player::PARAMI_PLAYERID] = c.id;
        if (c.highTouch)
            speaker->OnFlag(Player::FLAG_HIGHTOUCHRUN);
        else
            speaker->OffFlag(Player::FLAG_HIGHTOUCHRUN);
        DigestMsg msg;
        msg.msg_ = "ヒット";
        msg.paramI_[DigestMsg::PARAMI_MSG_DISPH] = 24;
        msg.paramI_[DigestMsg::PARAMI_PLAYER_SEB] = c.pose;
        msg.paramI_[DigestMsg::PARAMI_PLAYER_SEBF] = c.frame;
        msg.paramI_[DigestMsg::PARAMI_PLAYER_DIRECT] = c.facing;
        msg.paramI_[DigestMsg::PARAMI_PLAYER_FLAG] = c.flag;
        // Copied before the speaker is set, so the two messages differ in nothing but who speaks.
        DigestMsg nobody = msg;
        msg.player_ = speaker;
        const CharaAnimeSebData& set =
            *Player::GetCharaAnimeSebData(c.pose, c.highTouch, speaker->IsLeftHandPlayer());
        // A message carries a single facing, so the same value serves for both facing arguments of
        // the lookup.
        const CharaAnimeData& anime = *Player::GetCharaAnimeData(set, c.facing, c.facing);
        ExpectSpeaker(msg, nobody, 24, [&](Graphics& g, int x) {
            Player::Draw_subWindow(g, x + 8, OY + 21, anime, c.frame, *speaker->GetPlayerData(), c.shownFlag);
        });
    }
}

TEST_F(DigestPortraits, TheBenchSpeaksAsTheClubManagerInHerPose) {
    // Only her head shows, as the flag asks.
    constexpr int POSE = 1, FRAME = 3, FACING = 2, FLAG = Player::FLAG_FACEONLY;
    DigestMsg msg;
    msg.msg_ = "チャンス";
    msg.paramI_[DigestMsg::PARAMI_MSG_DISPH] = 24;
    msg.paramI_[DigestMsg::PARAMI_PLAYER_SEB] = POSE;
    msg.paramI_[DigestMsg::PARAMI_PLAYER_SEBF] = FRAME;
    msg.paramI_[DigestMsg::PARAMI_PLAYER_DIRECT] = FACING;
    msg.paramI_[DigestMsg::PARAMI_PLAYER_FLAG] = FLAG;
    msg.paramI_[DigestMsg::PARAMI_RIGHTICON] = 1;
    DigestMsg nobody = msg;
    msg.paramI_[DigestMsg::PARAMI_CHARATYPE] = GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER;
    ExpectSpeaker(msg, nobody, 24, [&](Graphics& g, int x) {
        // With the right-icon parameter set, the figure is expected ten pixels in from the
        // balloon's right edge, where the player of the other test stands eight from its left.
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, POSE, FACING, FRAME, x + WIDTH - 10,
                                  OY + 21, FLAG);
    });
}

}  // namespace
}  // namespace game

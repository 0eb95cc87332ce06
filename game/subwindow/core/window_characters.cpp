// The staff and visitors who appear in windows, and the members picked to appear with them.

#include <algorithm>
#include <utility>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/loop_frame.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

/// A character with a sheet of its own. A frame of `poses` faces one way and the next frame the other.
struct Visitor {
    int img;
    int seb;
    // Indexed by the WINDOWCHARA_SEB_ pose, then by the step from VisitorStep(). The value is the
    // frame for direction 0, and the one after it serves the other directions. Cells left out are
    // 0, so an empty pose shows frame 0 or 1 throughout.
    Array<Array<int, 4>, 7> poses;
};

/// From WINDOWCHARA_ASSOCIATION on.
constexpr Array<Visitor, 3> VISITORS = {
    {RESRODOVOVI_IMG_CHARA_ASSOCIATION,
     RESRODOVOVI_SEB_CHARA_ASSOCIATION,
     {{}, {}, {2, 4}, {}, {}, {}, {6, 6}}},
    {RESRODOVOVI_IMG_CHARA_BRUNO, RESRODOVOVI_SEB_CHARA_BRUNO, {}},
    {RESRODOVOVI_IMG_CHARA_ACORN, RESRODOVOVI_SEB_CHARA_ACORN, {}},
};

/// The coach and the manager are ordinary figures, and their poses are a figure's SEB_CHARA_ numbers.
bool IsStaff(int winCharaId) {
    return winCharaId == SubForm::WINDOWCHARA_PRESIDENT || winCharaId == SubForm::WINDOWCHARA_SECRETARY;
}

// Not for staff, who have no row. The ids from WINDOWCHARA_ASSOCIATION on must be consecutive and
// in the order of VISITORS.
const Visitor& VisitorOf(int winCharaId) {
    return VISITORS[winCharaId - SubForm::WINDOWCHARA_ASSOCIATION];
}

// The step is itself the frame to draw, unlike a visitor's, which is looked up in poses. Poses not
// listed hold frame 0.
int StaffStep(int pose, int cnt) {
    switch (pose) {
        case Player::SEB_CHARA_WALK:
        case Player::SEB_CHARA_RUN: return LoopFrame(cnt, 16, 4);
        case Player::SEB_CHARA_CHEER: return LoopFrame(cnt, 12, 6);
        case Player::SEB_CHARA_APPLAUSE:
        case Player::SEB_CHARA_TEACH: return LoopFrame(cnt, 6, 3);
        default: return 0;
    }
}

// The result indexes a row of four cells, so a loop may have four steps at most, as 16 updates at
// 4 per step do.
int VisitorStep(int pose, int cnt) {
    switch (pose) {
        case SubForm::WINDOWCHARA_SEB_TATI: return LoopFrame(cnt, 8, 4);
        case SubForm::WINDOWCHARA_SEB_WALK: return LoopFrame(cnt, 16, 4);
        case SubForm::WINDOWCHARA_SEB_APPLAUSE: return LoopFrame(cnt, 6, 3);
        case SubForm::WINDOWCHARA_SEB_PASS:
        case SubForm::WINDOWCHARA_SEB_CHEER:
        case SubForm::WINDOWCHARA_SEB_SAD: return LoopFrame(cnt, 12, 6);
        default: return 0;
    }
}

}  // namespace

void SubForm::Draw_windowChara(Graphics& g, int winCharaId, int winCharaSeb, int direct4, int cnt, int dx,
                               int dy, int flag) {
    int frame = 0;
    if (IsStaff(winCharaId)) {
        frame = StaffStep(winCharaSeb, cnt);
    } else {
        // In the first visitor's row {2, 4}, step 1 facing direction 1 gives 4 + 1 = 5; facing
        // direction 0 it gives 4.
        frame = VisitorOf(winCharaId).poses[winCharaSeb][VisitorStep(winCharaSeb, cnt)] + (direct4 != 0);
    }
    Draw_windowChara_sebF(g, winCharaId, winCharaSeb, direct4, frame, dx, dy, flag);
}

// Draws sebF as given. For a visitor the pose and direction must already be worked into sebF,
// because direct4, winCharaSeb and flag are used for staff only.
void SubForm::Draw_windowChara_sebF(Graphics& g, int winCharaId, int winCharaSeb, int direct4, int sebF,
                                    int dx, int dy, int flag) {
    if (winCharaId == WINDOWCHARA_PRESIDENT) {
        if (winCharaSeb != Player::SEB_CHARA_CARRYSMB_ONSHOULDER) Player::Draw_shadow(g, dx, dy);
        UserData::GetInstance().Draw_teacher(g, dx, dy, direct4, winCharaSeb, sebF, flag);
    } else if (winCharaId == WINDOWCHARA_SECRETARY) {
        Player::Draw_shadow(g, dx, dy);
        UserData::GetInstance().Draw_manager(g, dx, dy, direct4, winCharaSeb, sebF, flag);
    } else {
        const Visitor& visitor = VisitorOf(winCharaId);
        const ResourceManager& pack = window_kit::GamePack();
        AppData::GetInstance().DrawSeb(g, dx, dy, 100, pack.GetSeb(visitor.seb), pack.GetImage(visitor.img),
                                       sebF, 0);
    }
}

// Gives the offset to add to y, negative while in the air. Even intervals are hops and odd ones
// rests; with marks at 10, 14 and 24, say, update 17 is 3 updates into the second hop. Past the
// last mark the offset stays 0.
int SubForm::Get_hoppingJumpAy(int updateCnt) {
    // The marks end a hop and a rest in turn.
    for (int i = 0; i < HOPPINGJUMP_TIME.Size(); ++i) {
        if (updateCnt >= HOPPINGJUMP_TIME[i]) continue;
        if (i % 2 == 1) return 0;
        const int start = i == 0 ? 0 : HOPPINGJUMP_TIME[i - 1];
        // Every hop uses the first mark as its length, so the later hops must last as long as the
        // first to land at 0.
        return -static_cast<int>(
            GameUtil::GetParabolaValue(HOPPINGJUMP_H, HOPPINGJUMP_TIME[0], updateCnt - start));
    }
    return 0;
}

// With -1 the captain is shuffled in like anyone else. Otherwise the captain is taken out first
// and put in after the shuffle, so that the place holds. The list is cut last: index 1 and num 3
// give the captain second of three, but an index of num or more can cut the captain off. A small
// club gives fewer than num.
Vector<PlayerData*> SubForm::Get_randomPlayerDataList(int captainData_insertIndex, int num) {
    const UserData& udat = UserData::GetInstance();
    const bool placeCaptain = captainData_insertIndex != -1;
    Vector<PlayerData*> members = udat.playerDataList_;
    if (placeCaptain) members.RemoveIf([](const PlayerData* member) { return member->Is_captainData(); });
    for (int i = 0; i < members.Size(); ++i) std::swap(members[i], members[GameUtil::Random(members.Size())]);
    if (placeCaptain) {
        members.InsertElementAt(&udat.Get_captainData(), std::min(captainData_insertIndex, members.Size()));
    }
    members.SetSize(std::min(num, members.Size()));
    return members;
}

}  // namespace game

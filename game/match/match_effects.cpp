// The timed effects over live play, and the match's music.
#include <algorithm>
#include <cmath>

#include "framework/base/graph.h"
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "resources/common.h"
#include "resources/sound.h"

namespace game {
namespace {

using Effect = Vector<int>;

/// The cells that every effect has; its kind's own follow.
enum Cell { KIND, AGE, LIFETIME, X, Y, VALUES };
// These cells are filled from the `values` of Add_gameManager_effect in the order given, so
// callers must pass the set, the line and the batter in this order.
enum BalloonCell { BALLOON_SET = VALUES, BALLOON_LINE, BALLOON_BATTER };
// Passed the same way: first the height at which the rise ends, then the frames that it takes.
enum MegaphoneCell { MEGAPHONE_END_Y = VALUES, MEGAPHONE_RISE_TIME };

void DrawFirework(Graphics& g, const Effect& effect) {
    constexpr int LAST_FRAME = 4;
    // Each picture lasts two frames: ages 0 and 1 show frame 0, ages 2 and 3 frame 1. From age 8
    // on the last one stays until the lifetime is over.
    window_kit::DrawSprite(g, window_kit::CommonPack(), RESCOM_SEB_EFFECT06, RESCOM_IMG_EFFECT06,
                           std::min(effect[AGE] / 2, LAST_FRAME), effect[X], effect[Y]);
}

void DrawBalloon(Graphics& g, const Effect& effect) {
    constexpr int FONT_SIZE = 10;
    // The tab separates the two names that LT puts into the line: the team's, then the batter's,
    // who is looked up by index in playerData_.
    const std::string names = UserData::GetInstance().Get_myTeamData().Get_name2() + '\t' +
                              AppData::GetInstance().playerData_[effect[BALLOON_BATTER]].GetName1();
    const std::string text =
        MyFormBase::LT(GameManager::GetAssistCheerLines(effect[BALLOON_SET])[effect[BALLOON_LINE]], names);
    const int width = SubForm::Get_strLen(g, text, FONT_SIZE) + (MyFormBase::Jp() ? 10 : 2);
    int x = std::max(effect[X], width / 2), y = effect[Y];
    // Kept whole on the screen: until the stand is first drawn its anchor is the top-left corner.
    const RectangleF frame = SubForm::Get_fukidashiFrame(g, text, x, y);
    // Only an overhang at the left or top moves the balloon, rounded up to whole pixels: a frame
    // whose left is -3.2 shifts it by 4.
    x += static_cast<int>(std::ceil(std::max(0.0f, -frame.left)));
    y += static_cast<int>(std::ceil(std::max(0.0f, -frame.top)));
    SubForm::DrawFukidashi(g, text, x, y);
}

// The icon is centred on its point and glides from Y to the end height over the rise time.
void DrawMegaphone(Graphics& g, const Effect& effect) {
    constexpr int EASING = 80, HALF_ICON = 5;
    const int y =
        Graph::Easing(effect[Y], effect[MEGAPHONE_END_Y], effect[MEGAPHONE_RISE_TIME], effect[AGE], EASING);
    SubForm::Draw_icon(g, effect[X] - HALF_ICON, y - HALF_ICON, SubForm::ICON_ASSIST_MEGAPHONE, 0);
}

}  // namespace

void GameManager::Add_gameManager_effect(int effId, int wait, int time, int dx, int dy,
                                         const Vector<int>& values) {
    // The age starts below zero, so the wait isn't taken from the lifetime: with a wait of 10 and
    // a time of 30, the effect is removed by the 40th update.
    Effect effect = {effId, -wait, time, dx, dy};
    for (const int value : values) effect.Add(value);
    gameManager_effect_.Add(std::move(effect));
}

void GameManager::Update_gameManager_effect() {
    for (Effect& effect : gameManager_effect_) {
        // True in exactly one update, the one that finds the age at 0, so the sound and the assist
        // point come once per megaphone, after its wait. In a digest it brings neither.
        const bool appears = effect[AGE]++ == 0;
        if (appears && effect[KIND] == GAMEMANAGER_EFFID_ASSIST && !IsDigest()) {
            apdat_->PlaySe(RESSOUND_SND_SE_DECIDE);
            udat_->Add_teamParam(UserData::TEAMPARAMID_ASSIST, 1);
        }
    }
    // Removal waits until the loop is done, since taking effects out during it would disturb the
    // iteration.
    gameManager_effect_.RemoveIf([](const Effect& effect) { return effect[AGE] >= effect[LIFETIME]; });
}

void GameManager::Draw_gameManager_effect(Graphics& g) {
    // Runs from the newest to the oldest, so older effects are drawn over newer ones.
    for (int i = gameManager_effect_.Size() - 1; i >= 0; --i) {
        const Effect& effect = gameManager_effect_[i];
        // Still waiting: already in the list, but not to be seen.
        if (effect[AGE] < 0) continue;
        switch (effect[KIND]) {
            case GAMEMANAGER_EFFID_FIREWORK: DrawFirework(g, effect); break;
            case GAMEMANAGER_EFFID_FUKIDASHI: DrawBalloon(g, effect); break;
            case GAMEMANAGER_EFFID_ASSIST: DrawMegaphone(g, effect); break;
        }
    }
}

void GameManager::Proc_matchChangeBgm(int changeBgmPlace) {
    // A match chosen from its intro before the match screen has set it up picks its music at the first
    // batter.
    if (teams_.IsEmpty()) return;
    if (IsDigest()) {
        // A digest ignores the change of batters and goes by the inning alone, taking the second
        // tune in extra innings.
        if (changeBgmPlace != CHANGEBGMPLACE_INNING) return;
        apdat_->PlayBgm(Get_inning() < GAME_INNING_NUM ? RESSOUND_SND_BGM_MATCH_A_NORMAL
                                                       : RESSOUND_SND_BGM_MATCH_B_NORMAL);
    } else if (GetOffenceTeam().IsUserTeam()) {
        // Live play asks again at each batter, so the tune can turn tense within a half. The club
        // at bat can have a chance, and in the field a pinch.
        apdat_->PlayBgm(IsUserChance() ? RESSOUND_SND_BGM_MATCH_A_CHANCE : RESSOUND_SND_BGM_MATCH_A_NORMAL);
    } else {
        apdat_->PlayBgm(IsUserPinch() ? RESSOUND_SND_BGM_MATCH_B_CHANCE : RESSOUND_SND_BGM_MATCH_B_NORMAL);
    }
}

}  // namespace game

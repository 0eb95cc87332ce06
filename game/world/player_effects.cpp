// The small marks that rise from a walker: a raised parameter, points earned, stamina regained.
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/player_records.h"
#include "resources/common.h"

namespace game {
namespace {

using namespace player_records;

// Timing for one kind of mark. The effect id is the index into the table below, so its rows must
// stay in the order of the ids.
struct EffectKind {
    /// Pixels that the mark jumps up.
    int dis;
    /// Frames of the jump, or of one run of the animation.
    int time;
    /// Frames of life after the wait.
    int end;
};

/// By EFFID_.
constexpr Array<EffectKind, 4> EFFECT_DATA = {{24, 8, 20}, {24, 10, 28}, {21, 8, 20}, {0, 12, 12}};
// With a run of 12 counts each picture stays for 12 / 4 = 3, so count 7 shows picture 2. The run
// may not be shorter than this number, or the frame time becomes 0 and is divided by.
constexpr int SPARKLE_FRAMES = 4;

// The curve spans twice the jump time, so only its rising half is used. For the row 24, 8, 20 the
// mark climbs until count 8, then stays 24 pixels up.
int Rise(int effectId, int counter) {
    const EffectKind& kind = EFFECT_DATA[effectId];
    if (counter >= kind.time) return kind.dis;
    return static_cast<int>(GameUtil::GetParabolaValue(kind.dis, 2 * kind.time, counter));
}

void DrawSparkle(Graphics& g, int x, int y, int counter) {
    const int frameTime = EFFECT_DATA[Player::EFFID_RECOVER_PHYSICAL].time / SPARKLE_FRAMES;
    AppData& apdat = AppData::GetInstance();
    const ResourceManager& pack = Require(apdat.resCom_);
    apdat.DrawSeb(g, x, y, pack.GetSeb(RESCOM_SEB_EFFECT_RECOVER), pack.GetImage(RESCOM_IMG_EFFECT_RECOVER),
                  counter / frameTime % SPARKLE_FRAMES);
}

// The raised-parameter and research marks read EFFECT_VALUE, so they must be added with a value.
// An unlisted id draws nothing.
void DrawEffect(Graphics& g, int ox, int oy, const Vector<int>& effect) {
    const int id = effect[EFFECT_ID];
    const int counter = effect[EFFECT_COUNTER];
    switch (id) {
        case Player::EFFID_PRACTICE_PARAMUP:
            return PlayerData::Draw_paramStatusIcon(g, ox - 8, oy - Rise(id, counter) - 20,
                                                    effect[EFFECT_VALUE]);
        case Player::EFFID_GET_RESEARCHPOINT:
            return SubForm::Draw_icon(g, ox - 8, oy - Rise(id, counter) - 18, SubForm::ICON_RESEARCH_NOTFRAME,
                                      effect[EFFECT_VALUE]);
        case Player::EFFID_GET_ASSISTPOINT:
            return SubForm::Draw_icon(g, ox - 5, oy - Rise(id, counter) - 17, SubForm::ICON_ASSIST_MEGAPHONE,
                                      0);
        case Player::EFFID_RECOVER_PHYSICAL: return DrawSparkle(g, ox, oy + 1, counter);
    }
}

}  // namespace

// The counter starts below zero: a wait of 10 starts at -10 and reaches 0 after ten updates.
void Player::Add_effect(int effectId, int wait, const Vector<int>& values) {
    Vector<int> effect{effectId, -wait};
    for (const int value : values) effect.Add(value);
    effectList_.Add(std::move(effect));
}

void Player::AddScript_effect(int effectId, int wait) {
    AddScript({SCR_EFFECT, effectId, wait});
}

// The wait is handed to the mark's own counter; nothing is counted down here.
bool Player::ProcScript_effect(QueuedCommand& script) {
    Add_effect(script[1], script[2]);
    return true;
}

// Counting comes first, so a mark with an end of 20 is last kept at 19.
void Player::Update_effect() {
    for (Vector<int>& effect : effectList_) ++effect[EFFECT_COUNTER];
    effectList_.RemoveIf([](const Vector<int>& effect) {
        return effect[EFFECT_COUNTER] >= EFFECT_DATA[effect[EFFECT_ID]].end;
    });
}

void Player::Draw_effect(Graphics& g, int ox, int oy) {
    for (const Vector<int>& effect : effectList_) {
        // Marks still waiting are skipped, which also keeps negative counts out of Rise and the
        // sparkle's frame sum.
        if (effect[EFFECT_COUNTER] >= 0) DrawEffect(g, ox, oy, effect);
    }
}

}  // namespace game

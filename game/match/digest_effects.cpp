// The digest's effect layer: the shaking pitcher's card and the numbers that fly off it.
#include "framework/base/graph.h"
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/world/game_util.h"

namespace game {
namespace {

enum EffectId { EFF_DIGEST_ID_CHARGE_BALL, EFF_DIGEST_ID_DAMAGE, EFF_DIGEST_ID_DAMAGE2 };
/// The cells that every entry begins with, then those of a damage number.
enum EffectCell {
    // These three cells must stay first and in this order, because the list update reads them
    // without knowing the kind of entry.
    EFF_DIGEST_IDX_ID,
    // The count may start below zero, which delays the entry.
    EFF_DIGEST_IDX_CNT,
    EFF_DIGEST_IDX_TIME,
    // From here on the cells have this meaning for damage entries alone. A ball charge stores its
    // start, end, colour and score in the same positions.
    DAMAGE_X,
    DAMAGE_Y,
    DAMAGE_VALUE
};

constexpr Array EFFP_SHAKESTATE_TIME = {0, 20};
constexpr int SHAKE_REACH = 3;
constexpr int DAMAGE_TIME = 22;
constexpr int CHARGE_TIME = 18;
constexpr int CHARGE_INTERVAL = 4;

int RandomShake() {
    // Subtracting the reach centres the 7 wide range on zero, so the card does not drift to one
    // side.
    return GameUtil::Random(2 * SHAKE_REACH + 1) - SHAKE_REACH;
}

}  // namespace

void GameManager::Update_digestEffect() {
    Update_digestEffectList();
    const int cnt = ++effP_[EFFP_SHAKE_STATECNT];
    if (effP_[EFFP_SHAKE_STATE] == EFFP_SHAKESTATE_SHAKE) {
        // New offsets come on odd counts, so each is held for two steps. In a shake of 20 steps
        // that makes ten jolts, at counts 1, 3 and so on to 19.
        if (cnt % 2 == 1) {
            effP_[EFFP_SHAKE_ADD_X] = RandomShake();
            effP_[EFFP_SHAKE_ADD_Y] = RandomShake();
        }
        // Going back to normal also clears the offsets, which returns the card to its place.
        if (cnt >= EFFP_SHAKESTATE_TIME[EFFP_SHAKESTATE_SHAKE]) Change_effShakeState(EFFP_SHAKESTATE_NORMAL);
    }
    ++effP_[EFFP_RESULTSLIDE_STATECNT];
}

void GameManager::Update_digestEffectList() {
    // Counting comes before removal, so an entry with a time of 22 is last drawn at age 21.
    for (auto& effect : digestEffList_) ++effect[EFF_DIGEST_IDX_CNT];
    digestEffList_.RemoveIf(
        [](const auto& effect) { return effect[EFF_DIGEST_IDX_CNT] >= effect[EFF_DIGEST_IDX_TIME]; });
}

void GameManager::Draw_digestEffect(Graphics& g) {
    constexpr int RISE = 10, RISE_TIME = 7, RISE_EASING = 80;
    // Running backwards draws the front of the list last, and so on top.
    for (int i = digestEffList_.Size() - 1; i >= 0; --i) {
        const auto& effect = digestEffList_[i];
        const int age = effect[EFF_DIGEST_IDX_CNT];
        if (effect[EFF_DIGEST_IDX_ID] == EFF_DIGEST_ID_CHARGE_BALL || age < 0) continue;
        int x = effect[DAMAGE_X], y = effect[DAMAGE_Y];
        if (effect[EFF_DIGEST_IDX_ID] == EFF_DIGEST_ID_DAMAGE) {
            // This kind rises by itself and ignores the shake, while the other kind stays in place
            // and moves with the card.
            y = Graph::Easing(y, y - RISE, RISE_TIME, age, RISE_EASING) - 7;
        } else {
            x += effP_[EFFP_SHAKE_ADD_X];
            y += effP_[EFFP_SHAKE_ADD_Y];
        }
        apdat_->Draw_minusValue(g, x, y, effect[DAMAGE_VALUE], RESRODOVOVICOM_SEB_NUMBER12, hud_kit::CENTER);
    }
}

void GameManager::Change_effShakeState(int state) {
    effP_[EFFP_SHAKE_STATE] = state;
    // The count restarts even when the same state is set again, so a second shake runs its full
    // length.
    effP_[EFFP_SHAKE_STATECNT] = effP_[EFFP_SHAKE_ADD_X] = effP_[EFFP_SHAKE_ADD_Y] = 0;
}

void GameManager::Change_effResultSlideState(int state, int wait, int value) {
    effP_[EFFP_RESULTSLIDE_STATE] = state;
    // A wait of 10 starts the count at -10, and ten updates bring it to zero.
    effP_[EFFP_RESULTSLIDE_STATECNT] = -wait;
    effP_[EFFP_RESULTSLIDE_VALUE] = value;
}

void GameManager::Add_digestEffect_ballCharge(int color, int getScore) {
    const bool batterOnLeft = IsMyOffenceTern(true);
    const Point from = Get_digest_btmInfoPos(batterOnLeft, true),
                to = Get_digest_btmInfoPos(batterOnLeft, false);
    // The loop includes getScore, so a score of 2 adds three entries with counts 0, -4 and -8. The
    // last one is removed after 8 + 18 = 26 updates.
    for (int ball = 0; ball <= getScore; ++ball) {
        digestEffList_.Add({EFF_DIGEST_ID_CHARGE_BALL, -CHARGE_INTERVAL * ball, CHARGE_TIME, from.x, from.y,
                            to.x, to.y, color, getScore});
    }
}

void GameManager::Add_digestEffect_damage(int startPosX, int startPosY, int damage) {
    digestEffList_.Add({EFF_DIGEST_ID_DAMAGE, 0, DAMAGE_TIME, startPosX, startPosY, damage});
}

void GameManager::Add_digestEffect_damage2(int startPosX, int startPosY, int damage) {
    digestEffList_.Add({EFF_DIGEST_ID_DAMAGE2, 0, DAMAGE_TIME, startPosX, startPosY, damage});
}

}  // namespace game

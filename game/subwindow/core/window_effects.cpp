// The short-lived effects over the windows: rising numbers, sparkles, flying icons and timed sounds.

#include <cstdlib>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/world/game_util.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

using namespace window_kit;
using Effect = Vector<int>;

// The cells of every effect.
enum { ID, COUNTER, X, Y };
/// Of one that stays where it is.
enum { STILL_VALUE = 4 };
/// Of one that rises or slides; the coordinate that moves is in hundredths of a pixel.
enum { SPEED = 4, ACCELERATION, VALUE, VALUE2, VALUE3 };
/// Of a flying icon.
enum { FROM_X = 4, FROM_Y, TO_X, TO_Y, ICON_KIND, ICON_INDEX, MOVE_TIME, MOVE_HEIGHT };

// Scale of the moving coordinate: y 50 is stored as 5000, and a speed of 150 moves it a pixel and
// a half per update.
constexpr int SUBPIXELS = 100;
constexpr int DIGIT_WIDTH = 8;
// In the VALUE cell of a training gain. It makes VALUE2 go to the level and experience label; any
// other number makes it a status icon.
constexpr int TRAINING_GAIN_EXP = 1;
constexpr int PARTING_GIFT_TENANT = 0;
constexpr int PARTING_GIFT_ITEM = 1;

// A looping sprite found by effect id. An id that is neither here nor in the switch of DrawOne()
// draws nothing, which suits an effect that only makes a sound.
struct Sparkle {
    int id;
    // A function rather than a pack, so the table can be constexpr and the pack is fetched when it
    // is drawn from.
    ResourceManager& (*pack)();
    int seb;
    int img;
    int frames;
    int updatesPerFrame;
    int dy = 0;
};

constexpr Sparkle SPARKLES[] = {
    {AppData::EFID_KIRAN1, CommonPack, RESCOM_SEB_EFFECT00, RESCOM_IMG_EFFECT00, 4, 3},
    {AppData::EFID_WIN_KIRAN_EFF00, CommonPack, RESCOM_SEB_EFFECT00, RESCOM_IMG_EFFECT00, 4, 3},
    {AppData::EFID_WIN_GETPANELITEM_EFF, CommonPack, RESCOM_SEB_EFFECT00, RESCOM_IMG_EFFECT00, 4, 3},
    {AppData::EFID_WIN_KIRAN_EFF01, CommonPack, RESCOM_SEB_EFFECT01, RESCOM_IMG_EFFECT01, 3, 3},
    {AppData::EFID_WIN_KIRAN_EFF02, CommonPack, RESCOM_SEB_EFFECT02, RESCOM_IMG_EFFECT02, 4, 3},
    {AppData::EFID_WIN_KIRAN_EFF03, CommonPack, RESCOM_SEB_EFFECT03, RESCOM_IMG_EFFECT03, 3, 3},
    {AppData::EFID_SUBWINDOW_KIRAN, GamePack, RESRODOVOVI_SEB_SUBWINDOW_KIRAN,
     RESRODOVOVI_IMG_SUBWINDOW_KIRAN, 4, 2},
    {AppData::EFID_SUBWINDOW_KIRAN_SE, GamePack, RESRODOVOVI_SEB_SUBWINDOW_KIRAN,
     RESRODOVOVI_IMG_SUBWINDOW_KIRAN, 4, 2},
    {AppData::EFID_RECOVER_PHYSICAL, CommonPack, RESCOM_SEB_EFFECT_RECOVER, RESCOM_IMG_EFFECT_RECOVER, 4, 3,
     1},
};

bool IsFlyingIcon(const Effect& effect) {
    return effect[ID] == AppData::EFID_SUBWINDOW_ICON_MOVE ||
           effect[ID] == AppData::EFID_SUBWINDOW_ICON_MOVE_PARABOLA;
}

// A flying icon brings its own duration; the rest end at their preset's ED_END.
int LifetimeOf(const Effect& effect) {
    return IsFlyingIcon(effect) ? effect[MOVE_TIME] : AppData::EFFECT_DATA[effect[ID]][AppData::ED_END];
}

// Applies one update of what the preset's type asks for. The counter starts at -wait, so a
// negative one means that the effect is still waiting and nothing happens.
void Move(Effect& effect) {
    const auto& preset = AppData::EFFECT_DATA[effect[ID]];
    // Movement may stop before the effect ends: with an ED_TIME of 10 it moves at counters 0 to 9,
    // then hangs still until ED_END.
    const bool moving = effect[COUNTER] >= 0 && effect[COUNTER] < preset[AppData::ED_TIME];
    const bool starting = effect[COUNTER] == 0;
    switch (preset[AppData::ED_TYPE]) {
        case AppData::EFTYPE_VSTOP:
            // The speed changes before it is used: speed 300 and acceleration -20 make 280, and Y
            // goes from 5000 to 4720, which is upwards. Effects from AddEffectAnime() have five
            // cells and no acceleration, so the size check keeps them still.
            if (moving && effect.Size() > ACCELERATION) effect[Y] -= effect[SPEED] += effect[ACCELERATION];
            break;
        case AppData::EFTYPE_VSTOP_YOKO:
            // Positive speed slides to the right. The effect needs the cells that
            // AddEffectVStopYoko() lays out.
            if (moving) effect[X] += effect[SPEED] += effect[ACCELERATION];
            break;
        case AppData::EFTYPE_SOUND_SE:
            // The counter is 0 in a single update, so the sound plays once, after the wait.
            if (starting) AppData::GetInstance().PlaySe(effect[STILL_VALUE]);
            break;
        case AppData::EFTYPE_ADD_ASSIST:
            // Changes the club's state, not just the picture, and only once the wait is over.
            if (starting)
                UserData::GetInstance().Add_teamParam(UserData::TEAMPARAMID_ASSIST, effect[STILL_VALUE]);
            break;
    }
}

/// What an effect does once it has been seen for a frame.
void Cue(int id) {
    switch (id) {
        case AppData::EFID_WIN_KIRAN_EFF00: AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN1); break;
        case AppData::EFID_WIN_KIRAN_EFF00_SE2:
        case AppData::EFID_WIN_KIRAN_EFF02:
        case AppData::EFID_WIN_KIRAN_EFF03:
        case AppData::EFID_SUBWINDOW_KIRAN_SE: AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN2); break;
        case AppData::EFID_SUBWINDOW_SUB_ITEMUSENUM:
            // The count is static, so all forms share it. It falls as each effect comes into view
            // and stops at 0.
            if (SubForm::itemUseNum_ > 0) --SubForm::itemUseNum_;
            break;
    }
}

/// Half the width of a number together with `beside` pixels of signs and icons.
int HalfWidth(int amount, int beside) {
    // With three digits and 10 pixels beside them this gives (24 + 10) / 2 = 17. Callers put the
    // sign or icon at x - half and end the number at x + half.
    return (DIGIT_WIDTH * AppData::GetFig(amount) + beside) / 2;
}

void DrawTrainingGain(Graphics& g, const Effect& effect, int x, int y) {
    if (effect[VALUE] == TRAINING_GAIN_EXP) {
        PlayerData::Draw_lvParamStr_andExp(g, x, y - 12, effect[VALUE2], Graphics::ANCHOR_CENTER);
    } else {
        PlayerData::Draw_paramStatusIcon(g, x - 8, y - 16, effect[VALUE2]);
    }
    const int half = HalfWidth(effect[VALUE3], 10);
    GameCommonPack().DrawSeb(g, x - half, y + 2, RESRODOVOVICOM_SEB_NUMBER05, AppData::NUMFRAME_PLUS);
    AppData::GetInstance().DrawNumImageComma(g, RESRODOVOVICOM_SEB_NUMBER08, effect[VALUE3], x + half, y + 2,
                                             0, 0, Graphics::ANCHOR_RIGHT);
}

void DrawPartingGift(Graphics& g, const Effect& effect, int x, int y) {
    const AppData& apdat = AppData::GetInstance();
    // VALUE2 is an index into the item or tenant table, and the icon is chosen by the id_ found
    // there. Any other kind draws nothing.
    if (effect[VALUE] == PARTING_GIFT_ITEM) {
        SubForm::Draw_icon(g, x - 8, y - 8, SubForm::ICON_ITEMDATA, apdat.itemData_[effect[VALUE2]].id_);
    } else if (effect[VALUE] == PARTING_GIFT_TENANT) {
        SubForm::Draw_icon(g, x - 8, y - 8, SubForm::ICON_TENANTDATA, apdat.tenantData_[effect[VALUE2]].id_);
    }
}

// VALUE is the icon's kind and VALUE2 its index. Only a player status icon can show an amount, and
// at 0 it stands centred by itself.
void DrawIconGain(Graphics& g, const Effect& effect, int x, int y) {
    const int amount = effect[VALUE3];
    if (effect[VALUE] != SubForm::ICON_PLAYER_STATUS) {
        SubForm::Draw_icon(g, x - 8, y - 8, effect[VALUE], effect[VALUE2]);
    } else if (amount == 0) {
        PlayerData::Draw_paramStatusIcon(g, x - 8, y - 8, effect[VALUE2]);
    } else {
        const int half = HalfWidth(amount, 25);
        PlayerData::Draw_paramStatusIcon(g, x - half, y - 8, effect[VALUE2]);
        AppData::GetInstance().Draw_plusValue(g, x + half, y - 6, amount, RESRODOVOVICOM_SEB_NUMBER05,
                                              Graphics::ANCHOR_RIGHT, AppData::NUMFRAME_PLUS, 0);
    }
}

void DrawFlyingIcon(Graphics& g, const Effect& effect) {
    const int time = effect[MOVE_TIME];
    const int counter = effect[COUNTER];
    const auto along = [&](int from, int to) {
        // The test comes first so that the icon lands exactly on its target and a time of 0 never
        // divides. Multiplying before dividing keeps the integer steps: from 20 to 80 in 30
        // updates, counter 10 gives 20 + 600 / 30 = 40.
        return counter >= time ? to : from + (to - from) * counter / time;
    };
    int y = along(effect[FROM_Y], effect[TO_Y]);
    if (effect[ID] == AppData::EFID_SUBWINDOW_ICON_MOVE_PARABOLA) {
        y -= static_cast<int>(GameUtil::GetParabolaValue(effect[MOVE_HEIGHT], time, counter));
    }
    SubForm::Draw_icon(g, along(effect[FROM_X], effect[TO_X]), y, effect[ICON_KIND], effect[ICON_INDEX]);
}

void DrawAssistLoss(Graphics& g, const Effect& effect) {
    // The loss may be stored with either sign; the width and the number are worked out from its
    // size alone.
    const int amount = std::abs(effect[STILL_VALUE]);
    const int half = HalfWidth(amount, 22);
    SubForm::Draw_icon(g, effect[X] - half, effect[Y], SubForm::ICON_ASSIST_MEGAPHONE, 0);
    AppData::GetInstance().Draw_minusValue(g, effect[X] + half, effect[Y], amount,
                                           RESRODOVOVICOM_SEB_NUMBER12, Graphics::ANCHOR_RIGHT);
}

void DrawIfSparkle(Graphics& g, const Effect& effect) {
    for (const Sparkle& sparkle : SPARKLES) {
        if (sparkle.id != effect[ID]) continue;
        // At 3 updates per frame and 4 frames, counter 13 gives 4 % 4 = 0, the start of the second
        // round.
        const int frame = effect[COUNTER] / sparkle.updatesPerFrame % sparkle.frames;
        DrawSprite(g, sparkle.pack(), sparkle.seb, sparkle.img, frame, effect[X], effect[Y] + sparkle.dy);
    }
}

void DrawOne(Graphics& g, const Effect& effect) {
    const int x = effect[X];
    // Meant for effects added through AddEffectVStop(), whose Y is in hundredths. The cases that
    // read effect[Y] directly expect whole pixels.
    const int risenY = effect[Y] / SUBPIXELS;
    switch (effect[ID]) {
        case AppData::EFID_MINIGAME_SCORE:
            return AppData::GetInstance().Draw_scoreValue(
                g, x, risenY, effect[VALUE], RESRODOVOVICOM_SEB_NUMBER08, Graphics::ANCHOR_CENTER);
        case AppData::EFID_SUBWINDOW_TRAINING_PARAMUP: return DrawTrainingGain(g, effect, x, risenY);
        case AppData::EFID_SUBWINDOW_SUKA: return DrawPicture(g, CommonPack(), RESCOM_IMG_SUKA, x, effect[Y]);
        case AppData::EFID_SUBWINDOW_WITHDRAWALCLUB_BONUS: return DrawPartingGift(g, effect, x, risenY);
        case AppData::EFID_SUBWINDOW_ICON: return DrawIconGain(g, effect, x, risenY);
        case AppData::EFID_SUBWINDOW_ICON_MOVE:
        case AppData::EFID_SUBWINDOW_ICON_MOVE_PARABOLA: return DrawFlyingIcon(g, effect);
        case AppData::EFID_SUBWINDOW_SUB_ASSIST: return DrawAssistLoss(g, effect);
        default: return DrawIfSparkle(g, effect);
    }
}

}  // namespace

// Speed and acceleration are looked up by id when the effect is added, and Move() then changes
// this copy of the speed. The order of the cells must match the enum from SPEED to VALUE3.
void SubForm::AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2, int value3) {
    const AppData& apdat = AppData::GetInstance();
    effect_.Add(
        {id, -wait, sx, sy * SUBPIXELS, apdat.GetEffectV0(id), apdat.GetEffectA(id), value, value2, value3});
}

// Here X is in hundredths and Y in whole pixels, the reverse of AddEffectVStop().
void SubForm::AddEffectVStopYoko(int id, int sx, int sy, int wait, int value, int value2, int value3) {
    const AppData& apdat = AppData::GetInstance();
    effect_.Add(
        {id, -wait, sx * SUBPIXELS, sy, apdat.GetEffectV0(id), apdat.GetEffectA(id), value, value2, value3});
}

// Sets no speed: the cells are the same as those of AddEffectAnime().
void SubForm::AddEffectVelocity(int id, int sx, int sy, int wait, int value) {
    AddEffectAnime(id, sx, sy, wait, value);
}

// The value lands in STILL_VALUE, which is the sound to play or the assist amount for the types
// that use one.
void SubForm::AddEffectAnime(int id, int sx, int sy, int wait, int value) {
    effect_.Add({id, -wait, sx, sy, value});
}

// The start is stored twice: in X and Y, which every effect has, and in FROM_X and FROM_Y, which
// the drawing reads. moveTime is also the lifetime, and moveH counts only for the parabola.
void SubForm::AddEffectIconMove(int id, int x1, int y1, int x2, int y2, int iconType, int iconIndex, int wait,
                                int moveTime, int moveH) {
    effect_.Add({id, -wait, x1, y1, x1, y1, x2, y2, iconType, iconIndex, moveTime, moveH});
}

void SubForm::AddEffectPanelGet(int sx, int sy, int imageValue, int wait, int rare) {
    effect_.Add({AppData::EFID_WIN_GETPANEL, -wait, sx, sy, imageValue, rare});
}

// Drops waiting effects as well, so their sounds and assist points never come.
void SubForm::RemoveEffect() {
    effect_.Clear();
}

// The effect after one that ends sits this update out; the screens' timings count on that.
void SubForm::UpdateEffect() {
    for (int i = 0; i < effect_.Size(); ++i) {
        Effect& effect = effect_[i];
        // Move() starts an effect at counter 0 and Cue() follows one update later at 1, so a
        // lifetime of 1 ends before its cue. With a wait of 2 the counter goes -2, -1, 0, and the
        // effect starts in its third update.
        Move(effect);
        if (effect[COUNTER] == 1) Cue(effect[ID]);
        // The lifetime is the first counter not shown: at 12, the last draw has counter 11. The
        // reference into the list must not be used after the removal.
        if (++effect[COUNTER] >= LifetimeOf(effect)) effect_.RemoveElementAt(i);
    }
}

void SubForm::DrawEffect(Graphics& g) {
    for (const Effect& effect : effect_) {
        // Hides effects that are still waiting; a negative counter would also give negative sprite
        // frames.
        if (effect[COUNTER] >= 0) DrawOne(g, effect);
    }
}

}  // namespace game

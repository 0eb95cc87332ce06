// AppData: the short-lived pictures on the map, such as smoke and floating earnings.
#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/facilities/param_up.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/loop_frame.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "resources/common.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

// Rising effects keep y in hundredths so that integer speeds can move them by less than a pixel a
// step.
constexpr int HUNDREDTHS = 100;
constexpr int DIGITS = RESRODOVOVICOM_SEB_NUMBER05;

// Advances one list by a frame: moves, plays sounds, counts, and drops what has ended.
// UpdateEffect and UpdateEffect_scale share it, so both lists keep the same rules.
void Step(AppData& apdat, Vector<ScreenEffect>& effects) {
    // The effect that takes a removed one's place misses this step.
    for (int i = 0; i < effects.Size(); ++i) {
        ScreenEffect& effect = effects[i];
        const auto& preset = AppData::EFFECT_DATA[effect.id];
        // A waiting effect has a count below 0 and must not move yet, or it would appear away from
        // its starting place.
        if (preset[AppData::ED_TYPE] == AppData::EFTYPE_VSTOP && effect.cnt >= 0 &&
            effect.cnt < preset[AppData::ED_TIME]) {
            effect.speed += effect.acceleration;
            effect.y -= effect.speed;
        }
        // The count is 1 for a single step, so the sound plays once. The test comes before the
        // increment, which puts it on the second step after the wait.
        if (effect.cnt == 1) {
            if (effect.id == AppData::EFID_WIN_KIRAN_EFF00) apdat.PlaySe(RESSOUND_SND_SE_KIRAN1);
            if (effect.id == AppData::EFID_WIN_KIRAN_EFF00_SE2) apdat.PlaySe(RESSOUND_SND_SE_KIRAN2);
        }
        // SMOKE without a wait can be drawn at counts 0 to 11 and goes on its twelfth step. The
        // reference must not be used after the removal, which shifts the list.
        if (++effect.cnt >= preset[AppData::ED_END]) effects.RemoveElementAt(i);
    }
}

// Takes y as whole pixels, which is how AddEffectAnime stores it. An effect from AddEffectVStop
// has y a hundred times larger and needs FloatingPlace.
void DrawAnimation(AppData& apdat, Graphics& g, const ScreenEffect& effect, int seb, int img, int frame) {
    const ResourceManager& pack = Require(apdat.resCom_);
    const Point at = GameCamera::ConvertScreenToCamera(effect.x, effect.y);
    apdat.DrawSeb(g, at.x, at.y, pack.GetSeb(seb), pack.GetImage(img), frame);
}

// Turns hundredths back into pixels: AddEffectVStop stores 120 as 12000, which becomes 120 again
// here.
Point FloatingPlace(const ScreenEffect& effect) {
    return GameCamera::ConvertScreenToCamera(effect.x, effect.y / HUNDREDTHS);
}

void DrawIcon(Graphics& g, const ScreenEffect& effect, int iconMode, int iconIndex) {
    const Point at = FloatingPlace(effect);
    SubForm::Draw_icon(g, at.x - 8, at.y - 8, iconMode, iconIndex);
}

void DrawEarnings(AppData& apdat, Graphics& g, const ScreenEffect& effect) {
    const Point at = FloatingPlace(effect);
    apdat.Draw_money(g, at.x, at.y, effect.values[0], DIGITS, Graphics::ANCHOR_CENTER);
}

void DrawBonus(AppData& apdat, Graphics& g, const ScreenEffect& effect) {
    const int kind = effect.values[0];
    if (kind != ParamUpTypes::PARAMUPTYPE_STATUSPARAM && kind != ParamUpTypes::PARAMUPTYPE_LVPARAM) return;
    const int paramId = effect.values[1];
    const int amount = effect.values[2];
    const Point at = FloatingPlace(effect);
    // Half the width of icon and number together, which centres the pair on the point. If GetFig
    // gives 2 for a status parameter, the width is 8 * 2 + 28 = 44, so the icon starts 22 to the
    // left and the number ends 22 to the right.
    const int half =
        (8 * AppData::GetFig(amount) + (kind == ParamUpTypes::PARAMUPTYPE_STATUSPARAM ? 28 : 36)) / 2;
    if (kind == ParamUpTypes::PARAMUPTYPE_STATUSPARAM) {
        PlayerData::Draw_paramStatusIcon(g, at.x - half, at.y - 2, paramId);
    } else {
        PlayerData::Draw_lvParamStr(g, at.x - half, at.y - 2, paramId);
    }
    apdat.Draw_plusValue(g, at.x + half, at.y, amount, DIGITS, Graphics::ANCHOR_RIGHT);
}

// An id without a case here draws nothing, though Step still counts it and may play its sound.
void Draw(AppData& apdat, Graphics& g, const ScreenEffect& effect) {
    if (effect.cnt < 0) return;
    switch (effect.id) {
        case AppData::EFID_SMOKE:
            // Counts 0 to 3 show frame 0, 4 to 7 frame 1 and 8 to 11 frame 2.
            return DrawAnimation(apdat, g, effect, RESCOM_SEB_DESTRUCT, RESCOM_IMG_DESTRUCT,
                                 std::min(effect.cnt / 4, 2));
        case AppData::EFID_RODOVOVI_KIRAN:
            return DrawAnimation(apdat, g, effect, RESCOM_SEB_EFFECT01, RESCOM_IMG_EFFECT01,
                                 LoopFrame(effect.cnt, 9, 3));
        case AppData::EFID_GET_MONEY: return DrawEarnings(apdat, g, effect);
        case AppData::EFID_RODOVOVI_GET_BONUSPARAM: return DrawBonus(apdat, g, effect);
        case AppData::EFID_RODOVOVI_GET_RESEARCHPOINT:
            return DrawIcon(g, effect, SubForm::ICON_RESEARCH_NOTFRAME, effect.values[0]);
        case AppData::EFID_RODOVOVI_GET_DORMITORYMEAL:
            return DrawIcon(g, effect, SubForm::ICON_DORMITORY_MEAL, effect.values[0]);
        case AppData::EFID_RODOVOVI_GET_ICON: return DrawIcon(g, effect, effect.values[0], effect.values[1]);
    }
}

}  // namespace

// Must run before AddEffectVStop, which copies its starting speed and acceleration from the two
// tables filled here.
void AppData::SetEffectData() {
    for (int id = 0; id < EFID_MAX; ++id) {
        const auto& preset = EFFECT_DATA[id];
        if (preset[ED_TYPE] != EFTYPE_VSTOP && preset[ED_TYPE] != EFTYPE_VSTOP_YOKO) continue;
        const float distance = preset[ED_DIS] * HUNDREDTHS;
        // The casts cut off fractions of a hundredth, so the distance travelled can differ
        // slightly from the preset.
        effectV0_[id] = static_cast<int>(GameUtil::SetVStop(distance, preset[ED_TIME]));
        effectA_[id] = static_cast<int>(GameUtil::SetAStop(distance, preset[ED_TIME]));
    }
}

int AppData::GetEffectV0(int effectId) const {
    return effectV0_[effectId];
}

int AppData::GetEffectA(int effectId) const {
    return effectA_[effectId];
}

// Speed and acceleration stay 0, so an effect added here keeps its place whatever its preset says.
void AppData::AddEffectAnime(int id, int sx, int sy, int wait, int value) {
    effect_.Add({.id = id, .cnt = -wait, .x = sx, .y = sy, .values = {value}});
}

// The initialisers follow the field order of ScreenEffect; swapping int fields there would still
// compile but mix up their meanings.
void AppData::AddEffectVStop(int id, int sx, int sy, int wait, const Vector<int>& ary) {
    effect_.Add({id, -wait, sx, sy * HUNDREDTHS, GetEffectV0(id), GetEffectA(id), ary});
}

void AppData::UpdateEffect() {
    Step(*this, effect_);
}

void AppData::DrawEffect(Graphics& g) {
    for (const ScreenEffect& effect : effect_) Draw(*this, g, effect);
}

// Drops waiting effects as well as visible ones, and leaves effect_scale_ alone.
void AppData::RemoveEffect() {
    effect_.Clear();
}

void AppData::UpdateEffect_scale() {
    Step(*this, effect_scale_);
}

void AppData::DrawEffect_scale(Graphics& g) {
    for (const ScreenEffect& effect : effect_scale_) {
        // UpdateEffect_scale counts down the other ids in this list too; they are just not drawn.
        if (effect.id == EFID_SMOKE || effect.id == EFID_GET_MONEY) Draw(*this, g, effect);
    }
}

}  // namespace game

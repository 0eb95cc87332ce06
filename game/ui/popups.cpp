// AppData: the queue of one-line notices that slide in at the right edge.
#include <algorithm>

#include "framework/base/string_util.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/text_layout.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/game_view.h"
#include "game/world/game_util.h"

namespace game {
namespace {

/// In a match the lowest box may hang this far below its line.
constexpr int MATCH_OVERHANG = 10;

/// A box is drawn 2 below the top of its 18-pixel row and is 19 high, so it hangs 3 below the row. On
/// the school map the stack is lifted by that much, so that the lowest box keeps its lower frame and
/// its descenders above the bottom bar, which the clip at that bar would otherwise cut.
constexpr int MAP_OVERHANG = 3;

int LeavesAt(const PopupMessage& popup) {
    return popup.time + AppData::POPUPMSG_FADETIME;
}

int GoneAt(const PopupMessage& popup) {
    return LeavesAt(popup) + AppData::POPUPMSG_FADETIME;
}

/// On the school map a popup leaves by sinking: its row shrinks.
int RowHeight(const PopupMessage& popup, bool inMatch) {
    if (popup.cnt < 0) return 0;
    if (inMatch) return AppData::POPUPMSG_HEIGHT;
    return GameUtil::RateConvert(popup.cnt, LeavesAt(popup), GoneAt(popup), AppData::POPUPMSG_HEIGHT, 0,
                                 true);
}

/// In a match it leaves the way it came.
int LeftEdge(const PopupMessage& popup, int width, bool inMatch) {
    const int outside = GameView::GetInstance().GetGameWidth();
    if (inMatch && popup.cnt >= popup.time) {
        return GameUtil::RateConvert(popup.cnt, LeavesAt(popup), GoneAt(popup), outside - width, outside,
                                     true);
    }
    return GameUtil::RateConvert(popup.cnt, 0, AppData::POPUPMSG_FADETIME, outside, outside - width, true);
}

bool IsPopupId(int id) {
    return id >= 0 && id < UserData::POPUP_MEM.Size();
}

/// The popups about one student, whose id comes first in the popup's numbers, write "<0>君"; the honorific
/// is the student's own.
std::string Template(int id, const Vector<int>& intAry) {
    std::string text = UserData::POPUP_MEM[id];
    // A piece of the template that the popup's own text translates, untranslated here.
    constexpr std::string_view HONORIFIC = "<0>君";
    const size_t at = text.find(HONORIFIC);
    const bool aboutOne = id == UserData::POPUPID_ADD_NEWPLAYER2 || id == UserData::POPUPID_PLAYER_LVUP;
    if (aboutOne && at != std::string::npos && intAry.Size() > 0) {
        const PlayerData& student = AppData::GetInstance().playerData_[intAry[0]];
        text.replace(at, HONORIFIC.size(), "<0>" + student.GetHonorific());
    }
    return text;
}

}  // namespace

void AppData::AddPopupMessage(int id, const std::string& args, const Vector<int>& intAry) {
    if (IsPopupId(id)) AddPopupMessage_wait(id, args, UserData::POPUP_WAIT[id], intAry);
}

void AppData::AddPopupMessage_wait(int id, const std::string& args, int wait, const Vector<int>& intAry) {
    if (!IsPopupId(id)) return;
    const std::string text = StringUtil::Replace(Language::TranslateText(Template(id, intAry)), args);
    AddPopupMessage(id, text, -wait, UserData::POPUP_TIME[id], UserData::POPUP_CHARAID[id], intAry);
}

void AppData::AddPopupMessage(int id, const std::string& msg, int wait, int time, int charaId,
                              const Vector<int>& intAry) {
    const auto layout = std::make_shared<TextLayout>();
    layout->SetColor(OpaqueColor(30, 30, 30));
    layout->SetText(msg);
    layout->Flush();
    popupMessages_.Add({layout, id, wait, time, charaId, intAry});
}

void AppData::ClearPopupMessages() {
    popupMessages_.Clear();
}

void AppData::Update_popupMessage() {
    int position = 0;
    for (int left = std::min(popupMessages_.Size(), POPUPMSG_DISPNUM); left > 0; --left) {
        PopupMessage& popup = popupMessages_[position];
        if (++popup.cnt == 1) PlaySe(RESSOUND_SND_SE_BU);
        if (popup.cnt > GoneAt(popup)) {
            popupMessages_.RemoveElementAt(position);
        } else {
            ++position;
        }
    }
}

void AppData::Draw_popupMessage(Graphics& g, int bottom) {
    const bool inMatch = UserData::GetInstance().IsMatchForm();
    const int count = std::min(popupMessages_.Size(), POPUPMSG_DISPNUM);
    int y = bottom - (inMatch ? 0 : MAP_OVERHANG);
    for (int i = 0; i < count; ++i) y -= RowHeight(popupMessages_[i], inMatch);

    const ClipScope clip(g, 0, 0, GameView::GetInstance().GetWidth(),
                         bottom + (inMatch ? MATCH_OVERHANG : 0));
    for (int i = count - 1; i >= 0; --i) {
        const PopupMessage& popup = popupMessages_[i];
        const int height = RowHeight(popup, inMatch);
        if (height < 1) continue;
        const std::string& text = popup.textLayout->GetText();
        const int width = Get_helpMessage_newVer(g, text, popup.charaId, popup.id, popup.intAry).len;
        Draw_helpMessage_newVer(g, text, LeftEdge(popup, width, inMatch), y, popup.charaId, popup.id,
                                popup.intAry);
        y += height;
    }
}

}  // namespace game

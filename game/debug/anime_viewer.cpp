// The figure under the rows of the animation editor, and the whole animation table written to the log.
#include "framework/io/bit_util.h"
#include "game/debug/debug_form.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/ui/game_view.h"
#include "game/world/player.h"

namespace game {

namespace {

constexpr int FIGURE_X = 120;
constexpr int FIGURE_UP_FROM_BOTTOM = 40;
constexpr const char* CLAPPING = "拍手";
constexpr int MANAGER_CLAP_SEB = 37;
constexpr int LOG_PARTS = 4;

enum class PartCell { Body, Head, Number };

/// One part's use mark and its five entries, each a quoted cell with a value per frame.
void AppendPart(std::string& line, bool used, const CharaAnimeData::Part& part, int frames, PartCell kind) {
    const AppData& apdat = AppData::GetInstance();
    line += used ? "○\t" : "×\t";
    // With no frames only the mark is written; the five entry cells and their tabs are absent from
    // such a row.
    if (frames == 0) return;
    for (int e = 0; e < CharaAnimeData::PIDX_MAX; ++e) {
        // The quotes hold the line breaks inside a single spreadsheet cell: three frames with
        // values 4, 5 and 6 become one cell of three lines.
        line += '"';
        for (int f = 0; f < frames; ++f) {
            if (f > 0) line += '\n';
            const int v = part[e][f];
            // The file entry of a body or head is printed as a name, so v must be a valid index
            // into the table used here. Other entries, and the file entry of helmet, glove and
            // bat, stay plain numbers.
            if (e == CharaAnimeData::PIDX_FILE && kind == PartCell::Body) {
                line += apdat.charaAnimeSebData_[v].name_;
            } else if (e == CharaAnimeData::PIDX_FILE && kind == PartCell::Head) {
                line += apdat.charaFaceSebData_[v].name_;
            } else {
                line += std::to_string(v);
            }
        }
        line += "\"\t";
    }
}

std::string AnimeLine(const CharaAnimeData& rec) {
    const AppData& apdat = AppData::GetInstance();
    const int frames = rec.GetFrameNum();
    std::string line = std::to_string(rec.id_) + "\t" + rec.name_ + "\t" + rec.name_ + "\t" +
                       apdat.charaAnimeSebData_[rec.charaAnimeSebDataId_].name_ + "\t" +
                       std::to_string(rec.direct_) + "\t";
    AppendPart(line, rec.isUseBody_, rec.body_, frames, PartCell::Body);
    AppendPart(line, rec.isUseHead_, rec.head_, frames, PartCell::Head);
    AppendPart(line, rec.isUseHelmet_, rec.helmet_, frames, PartCell::Number);
    AppendPart(line, rec.isUseGlove_, rec.glove_, frames, PartCell::Number);
    AppendPart(line, rec.isUseBat_, rec.bat_, frames, PartCell::Number);
    // No tab is added here; the one before the explanation closes this column, so it is still
    // present, but empty, when the index is -1.
    if (rec.dataOffSetIndex_ != -1) line += "ﾃﾞｰﾀOFFSET(" + std::to_string(rec.dataOffSetIndex_) + ")";
    line += "\t" + rec.explain_ + "\t";
    // Columns stop after the highest set bit: flag 5 gives a circle, a blank and a circle, then 8
    // exceeds 5 and the loop ends. The limit of 31 keeps the shift out of the sign bit. A zero or
    // negative flag gives no columns.
    for (int k = 0; k < 31 && rec.flag_ >= (1 << k); ++k) {
        if (BitUtil::Check(rec.flag_, 1 << k)) line += "○";
        line += "\t";
    }
    return line + "\n";
}

}  // namespace

// Switching rows also restarts the frame count, so the new animation does not begin at a frame
// left over from the previous one. The id is used as an index at once and must be in range.
void DebugForm::SetCharaAnimeData(int animeDataId) {
    charaAnimeData_dataId_ = animeDataId;
    charaAnimeData_direct_ = apdat_->charaAnimeData_[animeDataId].direct_;
    charaAnimeData_frame_ = 0;
}

void DebugForm::Draw_charaAnime(Graphics& g) {
    const int y = view_->GetGameHeight() - FIGURE_UP_FROM_BOTTOM;
    const CharaAnimeData& rec = apdat_->charaAnimeData_[charaAnimeData_dataId_];
    // The frame count is tested first, so frame 0 is requested only when the animation has one.
    if (rec.GetFrameNum() > 0 && rec.GetCharaAnimeSebData(0).name_ == CLAPPING) {
        udat_->Draw_manager(g, FIGURE_X, y, rec.direct_, MANAGER_CLAP_SEB, charaAnimeData_frame_, 0);
    } else {
        Player::Draw_subWindow(g, FIGURE_X, y, rec, charaAnimeData_frame_,
                               apdat_->playerData_[charaAnimeData_playerDataId_], 0);
    }
}

void DebugForm::LogoutCharaAnimeData() {
    const int n = apdat_->charaAnimeData_.Size();
    std::string chunk;
    for (int j = 0; j < n; ++j) {
        chunk += AnimeLine(apdat_->charaAnimeData_[j]);
        for (int l = 1; l <= LOG_PARTS; ++l) {
            // Rows collect in chunk and go out at four cut points. With 10 rows the cuts fall
            // after rows 2, 5, 7 and 9. The last is pinned to n - 1, so no row stays unprinted.
            const int threshold = l == LOG_PARTS ? n - 1 : l * n / LOG_PARTS;
            if (j != threshold) continue;
            const std::string number = std::to_string(l);
            LogPrintout("=== キャラアニメデータのログ出力" + number +
                        " start =============================================\n" + chunk +
                        "=== キャラアニメデータのログ出力" + number +
                        " end =============================================");
            chunk.clear();
            // In a small table several cut points can fall on the same row; leaving here prints
            // that row once, under the lowest part number, instead of adding empty parts. With 4
            // rows, part 4 does not appear.
            break;
        }
    }
}

}  // namespace game

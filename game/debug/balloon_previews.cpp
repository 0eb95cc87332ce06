// Pictures beside the rows: speech balloons of the chosen texts, a park tile with the way it turns the
// ball, the balloon component itself, and the chosen school's uniform.
#include "framework/base/string_util.h"
#include "framework/base/vector3d.h"
#include "framework/graphics/balloon.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/io/bit_util.h"
#include "framework/io/resource_manager.h"
#include "game/debug/debug_form.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_comment_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_data.h"
#include "game/world/game_util.h"
#include "game/world/mapchip_rodovovi_match_data.h"
#include "game/world/player.h"
#include "resources/rodovovi.h"

namespace game {

namespace {

constexpr int BALLOON_X = 160;
constexpr int BALLOON_UP = 3;
constexpr int BALLOON_FONT = 9;
constexpr int REFLECT_KIND = 0;
constexpr int REFLECT_ANGLE = 3;
constexpr int TILE_X = 90;
constexpr int TILE_Y = 170;
constexpr int LINE_X = 120;
constexpr int LINE_Y = 185;
constexpr int LINE_LENGTH = 40;
constexpr int TEST_BALLOONS = 7;
constexpr int TEST_COLOR = Balloon::COLOR_BLUE;
constexpr int TEST_SPACE = 10;
constexpr int TEST_MARK = 10;
constexpr int TEST_SPACE_SEB = 67;
constexpr int TEST_PICTURE = 250;
constexpr int FIGURE_Y = 120;
constexpr int FIGURE_HIDDEN_FLAG = 2;
constexpr int FIGURE_OWN_LOOK = 0x1000000;
constexpr int FIGURE_OTHERS = 0x1000200;

// Measures at BALLOON_FONT. Callers add half the result to BALLOON_X, so the anchor moves right as
// the text grows: a width of 80 gives x = 160 + 40 = 200.
int TextWidth(Graphics& g, const std::string& text) {
    return SubForm::Get_strLen(g, text, BALLOON_FONT);
}

void DrawNothing(Graphics&, float, const RectangleF&, const RectangleF&) {}

}  // namespace

// Walks the same window of rows as DrawParam, so each balloon sits beside its own row: with
// scrollValue_ 4, row 6 takes slot 2 and y is ROW_TOP + 2 * ROW_HEIGHT - BALLOON_UP. A row whose
// choice has no text is passed over.
void DebugForm::Draw_rowBalloons(Graphics& g) {
    for (int i = scrollValue_; i < TEXT_P0.Size() && i - scrollValue_ < VISIBLE_ROWS; ++i) {
        const int y = ROW_TOP + ROW_HEIGHT * (i - scrollValue_) - BALLOON_UP;
        if (i == PAGE0_ROW_PLAYER_REMARK) {
            if (apdat_->playerCommentData_.Size() == 0) continue;
            const std::string msg = apdat_->playerCommentData_[ch_playerCommentDataId_].Get_msg();
            // Colour tags are left out of the width but stay in the message handed to the balloon.
            const int w = TextWidth(g, AppData::Get_removeColorTagStr(msg));
            SubForm::DrawFukidashi_height18(g, msg, BALLOON_X + w / 2, y);
        } else if (i == PAGE0_ROW_PLAYER_BALLOON) {
            const Span<const char*> lines = Player::GetFukidashiLines(ch_fukidashi_player_id_);
            // The index is kept apart from the player id and can lie past this player's lines; the
            // row then gets no balloon.
            if (ch_fukidashi_player_index_ >= lines.Size()) continue;
            const int w = TextWidth(g, AppData::Get_removeColorTagStr(LT(lines[ch_fukidashi_player_index_])));
            Player::Draw_charaFukidasi_cpos(g, BALLOON_X + w / 2, y, ch_fukidashi_player_id_,
                                            ch_fukidashi_player_index_);
        } else if (i == PAGE0_ROW_TENANT_BALLOON) {
            const TenantData& tenant = apdat_->tenantData_[ch_fukidashi_tenant_dataId_];
            const int index = ch_fukidashi_tenant_index_;
            // An index past the tenant's list becomes an empty text, which the next test skips
            // just like a stored empty one.
            const std::string text =
                index < tenant.tenantUseFukidashi_.Size() ? tenant.tenantUseFukidashi_[index] : "";
            if (text.empty()) continue;
            const int w = TextWidth(g, AppData::Get_removeColorTagStr(LT(text)));
            Player::Draw_charaFukidasi_cpos_str(g, BALLOON_X + w / 2, y, text);
        } else if (i == PAGE0_ROW_CHEER_BALLOON) {
            const Span<const char*> lines = GameManager::GetAssistCheerLines(ch_fukidashi_assist_id_);
            if (ch_fukidashi_assist_index_ >= lines.Size()) continue;
            const std::string args =
                udat_->Get_myTeamData().Get_name2() + "\t" + apdat_->playerData_[0].GetName1();
            // The names go in after LT, and the width is taken from the filled text, so it allows
            // for their length.
            const std::string text = StringUtil::Replace(LT(lines[ch_fukidashi_assist_index_]), args);
            const int w = TextWidth(g, text);
            SubForm::DrawFukidashi(g, text, BALLOON_X + w / 2, y);
        } else {
            continue;
        }
        g.SetColor(255, 255, 255);
    }
}

void DebugForm::Draw_mapchipPreview(Graphics& g) {
    const MapchipRodovoviMatchData& chip = apdat_->mapchipRodovoviMatchData_[MAPCHIP_REFRECT_DATAID];
    // A missing pack or a picture number out of range drops only the tile; the line below is still
    // drawn.
    if (const ResourceManager* tiles = apdat_->resMapChipRodovoviMatch_.get()) {
        if (chip.seb_ >= 0 && chip.seb_ < tiles->seb.Size() && chip.img_ >= 0 &&
            chip.img_ < tiles->img.Size())
            apdat_->DrawSeb(g, TILE_X, TILE_Y, tiles->seb[chip.seb_].get(), tiles->img[chip.img_].get(), 0);
    }
    // The size test covers both reads, as REFLECT_ANGLE is the higher index. Kind 0 gets no line.
    if (chip.reflectInfo_.Size() <= REFLECT_ANGLE || chip.reflectInfo_[REFLECT_KIND] == 0) return;
    // Taking the angle from 360 reverses the sense of the turn: 90 is passed as 270. The vector
    // starts with length 1, so LINE_LENGTH sets how long the line is.
    const Vector3D way = GameUtil::GetRotateVec(1, 0, 360 - chip.reflectInfo_[REFLECT_ANGLE]);
    g.SetColor(255, 255, 0);
    g.DrawLine(LINE_X, LINE_Y, LINE_X + way.GetX() * LINE_LENGTH, LINE_Y + way.GetY() * LINE_LENGTH, 3);
}

// Draws sample balloons in columns of four: k = 5 gives x = 50 + 70 * 1 = 120 and y = 120 + 30 * 1
// = 150. The switch varies their space and callback; 2, 3 and 6 take the default.
void DebugForm::Draw_test_balloon(Graphics& g) {
    const ResourceManager& match = Require(apdat_->resRodovovi_);
    for (int k = 0; k < TEST_BALLOONS; ++k) {
        const int x = 50 + 70 * (k / 4);
        const int y = 120 + 30 * (k % 4);
        const std::string text = k == 0 ? LT("テキスト") : k == 2 || k == 5 ? "" : LT("テキスト<0>", k);
        Balloon balloon(text, k == 1 ? Graphics::GetColorOfRGB(0, 255, 0) : TEST_COLOR);
        switch (k) {
            case 0: break;
            case 1: balloon.SetSpace(TEST_SPACE, TEST_SPACE, TEST_SPACE, TEST_SPACE, DrawNothing); break;
            case 4: {
                const auto marks = [](Graphics& target, float, const RectangleF& left,
                                      const RectangleF& right) {
                    target.SetColor(255, 255, 0);
                    target.FillRect(left.left, left.top, TEST_MARK, TEST_MARK);
                    target.FillRect(right.left, right.top, TEST_MARK, TEST_MARK);
                };
                const std::shared_ptr<Seb>& side = match.seb[TEST_SPACE_SEB];
                balloon.SetSpace(side, 0, side, 1, 0, 0, marks);
                break;
            }
            case 5: {
                const std::shared_ptr<Image> picture = match.img[TEST_PICTURE];
                // The lambda holds its own shared_ptr to the picture, so the image lives as long
                // as the balloon keeps the callback.
                const auto lines = [picture](Graphics& target, float, const RectangleF& left,
                                             const RectangleF&) {
                    // Centres the picture on the corner of the left area: with left.left 100, a
                    // picture 50 wide starts at 75. Both strings are placed from the same p and q,
                    // so they move with it.
                    const int p = static_cast<int>(left.left) - picture->GetWidth() / 2;
                    const int q = static_cast<int>(left.top) - picture->GetHeight() / 2;
                    target.DrawImage(picture.get(), p, q);
                    target.SetColor(255, 255, 255);
                    target.DrawString(MyFormBase::LT("テキスト2行目"), p + 10, q + 5);
                    target.DrawString(MyFormBase::LT("テキスト3行目"), p + 10, q + 31);
                };
                balloon.SetSpace(0, 0, 0, 0, lines);
                break;
            }
            default: balloon.SetSpace(0, 0, 0, 0, DrawNothing); break;
        }
        balloon.Draw(g, x, y);
        if (k == TEST_BALLOONS - 1) g.MaskBalloon(0, 0, 120, 120);
    }
}

// Draws three figures in the chosen school's look through one shared player record.
// Push_teamDataImg before each drawing and Back_teamDataImg after it must stay paired, or the
// record would go on carrying this school's pictures. Nothing is drawn if the record or either
// animation is absent.
void DebugForm::Draw_teamFigures(Graphics& g) {
    PlayerData* figure = PlayerData::data_subWindowCharaData;
    const CharaAnimeData* walk =
        CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK);
    const CharaAnimeData* swing =
        CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_14_SWING2);
    if (!figure || !walk || !swing) return;
    const TeamData& team = apdat_->teamData_[ch_team_];
    constexpr int XS[] = {95, 120, 145};
    for (int n = 0; n < 3; ++n) {
        figure->flag_ = BitUtil::Off(figure->flag_, FIGURE_HIDDEN_FLAG);
        figure->Push_teamDataImg(team, 0);
        // The first two walk and differ only in place and look flag; the third swings, with the
        // second one's flag and 3 in place of 0.
        Player::Draw_subWindow(g, XS[n], FIGURE_Y, n < 2 ? *walk : *swing, n < 2 ? 0 : 3, *figure,
                               n == 0 ? FIGURE_OWN_LOOK : FIGURE_OTHERS);
        figure->Back_teamDataImg();
    }
}

}  // namespace game

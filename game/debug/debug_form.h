// The developer's menu: ten pages of rows that read and change the running game, an atlas viewer, and
// the balance printouts of the master tables. It opens only while the debug-menu switch is on.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/forward.h"
#include "game/shell/app_constants.h"
#include "game/shell/my_form_base.h"

namespace game {

class DebugForm : public MyFormBase {
public:
    static constexpr int FORM_ID = AppConstants::FORMID_DEBUG;
    static constexpr int MODE_PARAM = 0;
    static constexpr int MODE_GAMEPARAM = 1;
    static constexpr int MODE_WINDOW = 2;
    static constexpr int TYPE_NORMAL_PARAM = 0;
    static constexpr int TYPE_ATLAS = 1;
    static constexpr int PAGE_NUM = 10;
    static constexpr int VISIBLE_ROWS = 15;
    static constexpr int ROW_TOP = 10;
    static constexpr int ROW_HEIGHT = 14;
    // Rows of the first page that show a balloon beside them
    static constexpr int PAGE0_ROW_PLAYER_REMARK = 59;
    static constexpr int PAGE0_ROW_PLAYER_BALLOON = 65;
    static constexpr int PAGE0_ROW_TENANT_BALLOON = 67;
    static constexpr int PAGE0_ROW_CHEER_BALLOON = 73;

    /// {label, value}
    using Row = std::array<std::string, 2>;
    using Rows = Vector<Row>;

    /// Whether the page frame goes on to the close key after a row has acted.
    enum class Flow { GoOn, End };

    DebugForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Resume() override { return true; }
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;

    bool Update_param();

    // The atlas viewer: atlas_viewer.cpp
    bool Update_atlas();
    void Draw_atlas(Graphics& g);

    // The animation viewer and its log: anime_viewer.cpp
    void SetCharaAnimeData(int animeDataId);
    void Draw_charaAnime(Graphics& g);
    void LogoutCharaAnimeData();

    // Pictures beside the rows: balloon_previews.cpp
    void Draw_rowBalloons(Graphics& g);
    void Draw_mapchipPreview(Graphics& g);
    void Draw_test_balloon(Graphics& g);
    void Draw_teamFigures(Graphics& g);

    // Balance printouts: balance_players.cpp, balance_teams.cpp, balance_facilities.cpp,
    // balance_tables.cpp, point_use.cpp
    void Proc_xls_setPlayerMaxParam();
    void Proc_xls_setTeamMaxParam();
    void Proc_xls_setTenantParam();
    void Proc_xls_clubActivityParam();
    void Proc_xls_setItemParam();
    void Proc_xls_setDormitoryMealParam();
    void Proc_xls_setTournamentParam();
    void Proc_xls_setSponsorParam();
    void Proc_xls_setExtendParam();
    void Proc_xls_logout_pointUse();

    // Jumps ahead in the calendar: virtual_play.cpp
    static void Proc_setVirtualPlayData(int setMonth);
    static bool Proc_virtualBuild(int index);

    // The pages, each a list of rows and what the selected one does.
    Rows Page0Rows();
    Flow Page0Act(int row);
    Rows Page0ChecksRows();
    Flow Page0ChecksAct(int row);
    Rows Page1Rows();
    Flow Page1Act(int row);
    Rows Page2Rows();
    Flow Page2Act(int row);
    Rows Page3Rows();
    Flow Page3Act(int row);
    Rows Page4Rows();
    Flow Page4Act(int row);
    Rows Page5Rows();
    Flow Page5Act(int row);
    Rows Page6Rows();
    Flow Page6Act(int row);
    Rows Page7Rows();
    Rows Page8Rows();
    Flow Page8Act(int row);
    Rows Page9Rows();
    Flow Page9Act(int row);

    // Keys as the rows read them
    bool LeftRepeat() const;
    bool RightRepeat() const;
    bool FireRepeat() const;
    bool FireHeld() const;
    bool FirePulse();
    /// Steps `value` round a table of `size` by left and right, both when both are pressed.
    void Wrap(int& value, int size) const;
    /// Closes the menu from a row.
    void Close();
    /// Whether nine players are set to bat, without whom no match starts.
    bool HasFullOrder() const;
    /// Whether the match engine can set itself up for the booked match: an opponent and nine to bat.
    bool CanSetUpMatch() const;

    /// The page row, which starts every page.
    Row PageRow() const;
    /// "　　　" and the value.
    static Row Entry(const std::string& label, const std::string& value = "");
    /// The same without the three spaces.
    static Row Bare(const std::string& label, const std::string& value);
    /// The caption of a switch or of a small number 0 to 2.
    const std::string& OnOff(int value) const;

    // The frame
    static inline int state_ = 0;
    static inline int select_ = 0;
    static inline int scrollValue_ = 0;
    Rows TEXT_P0;
    int mode = 0;
    int type_ = TYPE_NORMAL_PARAM;
    int frame_ = 0;
    int depthBitsValue = 0;
    Array<std::string, 3> on_off = {"off", "on", "on2"};
    Array<std::string, 3> VICTORY_STR = {"土", "芝1", "芝2"};
    UserData* udat_ = nullptr;
    GameManager* gameManager_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;

    // Page 0
    int ch_bgmIndex = 0;
    int ch_seIndex = 0;
    int ch_bgmVolumeIndex = 0;
    int ch_seVolumeIndex = 0;
    std::string talkExcerpt_;
    std::string eventMsgExcerpt_;
    static inline int ch_virtualPlayData_value = 0;
    static inline int ch_news = 0;
    static inline int ch_talks = 0;
    static inline int ch_eventMsgs = 0;
    static inline int ch_popUp = 0;
    static inline int ch_event = 0;
    static inline int ch_report = 0;
    static inline int flg_menuOpen = 0;
    static inline Array<int, 4> ch_schoolPointLvUp = {2, 2, 2, 2};
    static inline int ch_nameValue = 0;
    static inline int ch_associationCommentDataId_ = 0;
    static inline int ch_playerCommentDataId_ = 0;
    static inline int ch_cpuNameDataId_ = 0;
    static inline int ch_cpuNameDataIndex1_ = 0;
    static inline int ch_cpuNameDataIndex2_ = 0;
    static inline int ch_popupPlayerDataName_ = 0;
    static inline int ch_fukidashi_player_id_ = 0;
    static inline int ch_fukidashi_player_index_ = 0;
    static inline int ch_fukidashi_tenant_dataId_ = 0;
    static inline int ch_fukidashi_tenant_index_ = 0;
    static inline int ch_report_learnBreakBall_ = 0;
    static inline int ch_fukidashi_assist_id_ = 0;
    static inline int ch_fukidashi_assist_index_ = 0;
    static inline int ch_digestMsgId_ = 0;
    static constexpr Array<const char*, 6> CH_DIGEST_MSG = {"ﾀｯﾁｱｳﾄ",    "<0>ﾀｯﾁｱｳﾄ", "<0>ｱｳﾄ",
                                                            "3ﾊﾞﾝﾄ失敗", "盗塁失敗",  "盗塁成功!"};

    // Page 1
    int charaAnimeData_dataId_ = 0;
    int charaAnimeData_direct_ = 0;
    int charaAnimeData_frame_ = 0;
    int charaAnimeData_anime_ = 0;
    int charaAnimeData_playerDataId_ = 0;

    // Page 2
    int extendIndex_ = 0;
    int ch_checkAppearMaxNum_fanNum_ = 100;
    int ch_tournament_script_dataId_ = 0;
    int ch_tournament_script_type_ = 0;
    static inline int ch_mainWindow = 1;

    // Pages 3 to 9
    static inline int MAPCHIP_REFRECT_DATAID = 0;
    static inline int teatMatch_teamDataId_ = 1;
    static inline int teatMatch_teamWarpotential = 500;
    int nameValueAreaId_ = 0;
    int ch_skill_allOn_ = 0;
    static inline int ch_team_ = 0;

    // The atlas viewer
    int atlasIndex_ = 0;

    // Scratch of the balance printouts
    Array<int, 8> itemParam_specialInfo{};
    Array<float, 8> itemParam_w{};
    Array<int, 4> itemTenantParam_specialInfo{};
    Array<float, 4> itemTenantParam_w{};
    static inline Array<int, 4> setTenantParam_comatibility{};
    static inline Array<float, 4> setTenantParam_4pointW{};

    // Scratch of the random placement
    static inline Vector<TenantData*> buildAble_tenantDataList;
    static inline Vector<MapchipMain*> buildAble_mapchipMainList;

private:
    void DrawParam(Graphics& g);
    void DrawTouchButtons(Graphics& g);
    void ReloadParkTiles();
    Rows BuildRows();
    Flow ActRow(int row);
    void MoveCursor(int rowNum);
    void TurnPage();
};

/// Writes a printout to the log while the menu may open, also when other printing is off.
void LogPrintout(const std::string& text);
/// Runs a printout of another part of the game that logs by itself, letting it out as LogPrintout does.
void RunLoggedPrintout(const std::function<void()>& printout);

}  // namespace game

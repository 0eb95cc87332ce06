// The game-wide object: master tables, resource packs, saves, event scripts and the shared drawing
// helpers. Each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/graphics/nullable.h"
#include "framework/graphics/rectangle.h"
#include "framework/io/property.h"
#include "game/forward.h"
#include "game/shell/app_constants.h"
#include "game/shell/colors.h"
#include "game/shell/event_ids.h"
#include "game/shell/save_layout.h"
#include "game/state/club/script.h"
#include "game/state/club/table.h"
#include "game/state/players/name_readings.h"
#include "game/ui/delay_event.h"
#include "game/ui/effect_presets.h"
#include "game/ui/popup_message.h"
#include "game/ui/scene_object.h"
#include "game/ui/sound_lists.h"

namespace game {

class AppData : public AppConstants,
                public SaveLayout,
                public EventIds,
                public Colors,
                public EffectPresets,
                public SceneObjectTypes,
                public SoundLists {
public:
    /// A source rectangle of a skin picture.
    struct Slice {
        int sx = 0;
        int sy = 0;
        int sw = 0;
        int sh = 0;
    };

    struct Division {
        int left = 0;
        int right = 0;
    };

    /// Tab-separated parts for a script's placeholders; none stands for the school's name.
    using ScriptArgs = std::optional<std::string>;

    // Set-up and small queries: app_data.cpp
    AppData();
    ~AppData();
    static AppData& GetInstance();
    /// Makes the instance without running Init, for tools and tests that need no screens.
    static AppData& CreateBare();
    void Init();
    /// The part of Init that binds the record stores and the packaged assets.
    static void InitStorage();
    static void Setting();
    static void Set_daySeconde(int day_second);
    void SetResourceManager(int rsId, std::unique_ptr<ResourceManager> res);
    /// Replaces resTitle_ with the title's pictures, read afresh. A pack that cannot be read is named in the
    /// failure; one that loses only some pictures is kept, and the title is drawn without them.
    void LoadTitlePack();
    /// Once a run: what the player is told of a title pack that lost pictures. Nothing while it is whole.
    std::optional<std::string> TakeTitlePackNotice();
    ResourceManager* GetResourceManager(int rsId) const;
    void InitImageAtlas();
    bool IsPushSoftLabel(int softlabel, int key = 0);
    int Get_monthNum() const;
    static int Get_monthNum(int year, int month) { return year * 12 + month; }
    int GetSeason() const;
    static int GetSeason(int month);
    int Get_semesterIndex() const;
    static std::string Get_newsTitleName();
    std::string GetHttpErrorText() const;
    bool IsTopForm(const FormBase* formBase) const;
    int GetTopFormId() const;
    bool Push(std::shared_ptr<FormBase> form);
    bool RemoveAllMenuForms();
    /// Puts every event at the index of its id.
    static Table<EventData> AdjustDataList(Vector<std::unique_ptr<EventData>> list);
    /// Null outside the map.
    MapchipMain* GetMapchipMain(int addressX, int addressY) const;
    MapchipMain* GetMapchipMain(Point address) const { return GetMapchipMain(address.x, address.y); }
    static bool IsLowBit(const Graphics& g);
    static bool Is_hideOn();
    static bool IsAmazon();
    static bool IsLanguageEnglish();
    static void LogOut(const std::string& str);

    /// When the limits cross, `min` wins.
    template <typename T>
    static constexpr T Clamp(T val, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        return ClampMin(ClampMax(val, max), min);
    }
    template <typename T>
    static constexpr T ClampMin(T val, std::type_identity_t<T> min) {
        return val < min ? min : val;
    }
    template <typename T>
    static constexpr T ClampMax(T val, std::type_identity_t<T> max) {
        return val > max ? max : val;
    }

    // System save: system_save.cpp
    void InitSystemSaveData();
    /// False on the very first start.
    bool LoadSystem();
    /// False when the record could not be written.
    bool SaveSystem();
    /// SaveSystem for a caller that reports the failure: it throws.
    void WriteSystemSave();
    /// Describes `game` as the manual or automatic save of `slot`, for the title screen's list. A game saved
    /// as its week ends is listed under the next week, where it goes on once loaded, and one saved after the
    /// gate has closed on a month's last day under the next month. True for the latter: the money listed is
    /// from before the new month's upkeep, which the game pays within seconds of loading.
    bool SetSlotSummary(int slot, bool isAuto, const Property& game);
    /// Describes every game save anew, and lists one that cannot be read as such; the saves are left alone.
    void RebuildSlotSummaries();
    /// Appends to the log that the save-transfer screen sends; the caller writes the system save.
    void AddErrorLog(const std::string& text);
    /// Logs a failed save and keeps it in the error log, which the system save then writes; returns what to
    /// tell the player.
    std::string ReportSaveFailure(const std::exception& error);
    /// Why a save failed, in words that tell the player what to mend: a full disk or a folder that cannot be
    /// written, named whole. Other failures give their own text.
    static std::string SaveFailureReason(const std::exception& error);
    /// Writes one line to the log that names the record of the current slot that could not be written.
    static void LogSaveFailure(bool isAuto, const std::exception& error);

    // Game saves; saving and loading throw on failure: game_save.cpp
    /// The record of a game that has just begun, without its blocks.
    static Property DefaultGameSave();
    /// Throws unless `record` is a game save. The blocks are not looked into.
    static Property ParseGameSave(ByteView record);
    void NewGame(int slot, const std::string& name);
    void NewData();
    void SaveGame(bool isAuto);
    void LoadGame(int slot, bool isAuto);
    void LoadGame_monthPlayData(int slot, bool isAuto);
    /// The game in play; throws before one is started or loaded.
    Property& Save() { return Require(save_); }
    const Property& Save() const { return Require(save_); }

    // Money and high scores: money.cpp
    int64_t AddMoney(int64_t add, int recordId);
    int64_t SubMoney(int64_t sub, int recordId);
    bool ChPayMoney(int64_t cost) const;
    int64_t GetHighScore() const { return sysSave_.lngs[SYSSAVEL_HIGHSCORE]; }
    void SetHighScore(int64_t score) { sysSave_.lngs[SYSSAVEL_HIGHSCORE] = score; }
    int64_t GetNetHighScore() const { return sysSave_.lngs[SYSSAVEL_NET_HIGHSCORE]; }
    int64_t GetMoneyHighScore() const { return sysSave_.lngs[SYSSAVEL_MONEY_HIGHSCORE]; }
    void SetMoneyHighScore(int64_t score) { sysSave_.lngs[SYSSAVEL_MONEY_HIGHSCORE] = score; }

    // Registration with the maker's service: registration.cpp
    static std::string MakeQuery(const std::string& query, const std::optional<std::string>& param);
    std::string GetCgiUrl(int cgiId) const;
    std::string CgiRegistURL(const std::optional<std::string>& cm, const std::optional<std::string>& r) const;
    Bytes CgiRegist(const std::optional<std::string>& cm, const std::optional<std::string>& r);
    static Vector<std::string> MakePHPSecureKeyData(const std::string& keyCode);
    bool AlreadyGetNetUserId() const;
    std::string CgiGetNetUserId();
    std::optional<std::string> GetNetUserId();

    // Event scripts: game/ui/event_script.cpp
    std::shared_ptr<SubForm> ExecEvent(int id, const ScriptArgs& args = {}, const Vector<int>& argi = {});
    bool CheckAlreadyEvent(int id) const;
    std::shared_ptr<SubForm> ExecuteScript(const Script& script, bool popup = false,
                                           const ScriptArgs& args = {}, const Vector<int>& argi = {},
                                           int line = 0, int talkCharaType = 0, int talkCharaId = -1,
                                           int talkSpProcType = 0);
    /// Carries out a single command.
    std::shared_ptr<SubForm> ExecuteScript(const ScriptLine& scr, bool popup, const ScriptArgs& args,
                                           const Vector<int>& argi);
    /// Goes by the script's address; -1 when no table holds it.
    int GetDelayId(const Script& script) const;
    const Script* GetDelayScript(int delayId) const;

    // Script conditions: game/ui/script_conditions.cpp
    bool CheckTermScript(const Script& terms) const;
    bool CheckTermScript(const ScriptLine& term) const;

    // Popups: game/ui/popups.cpp
    void AddPopupMessage(int id, const std::string& args = {}, const Vector<int>& intAry = {});
    void AddPopupMessage_wait(int id, const std::string& args, int wait, const Vector<int>& intAry = {});
    void AddPopupMessage(int id, const std::string& msg, int wait, int time, int charaId,
                         const Vector<int>& intAry);
    void ClearPopupMessages();
    void Update_popupMessage();
    void Draw_popupMessage(Graphics& g, int bottom);

    // Help messages: game/ui/help_messages.cpp
    static std::string Get_removeColorTagStr(const std::string& text);
    HelpMessageSize Get_helpMessage_newVer(Graphics& g, const std::string& text, int charaId, int popUpId,
                                           const Vector<int>& intAry);
    void Draw_helpMessage_newVer(Graphics& g, const std::string& text, int x, int y, int charaId, int popUpId,
                                 const Vector<int>& intAry);
    void Draw_helpMessage(Graphics& g, const std::string& text, int x, int y, int charaId, int popUpId,
                          const Vector<int>& intAry = {});

    // Windows and boxes: game/ui/windows.cpp
    void DrawWindow(Graphics& g, int width, int height, int top, const std::optional<std::string>& title,
                    int off_y = 0, bool chHeight = true);
    void DrawBox(Graphics& g, int x1, int y1, int x2, int y2);
    void DrawBox_talk(Graphics& g, int x1, int y1, int x2, int y2);
    /// The talk box from y1 itself, with its corners rounded by hand in place of the corner pieces.
    void DrawBox_talkPlain(Graphics& g, int x1, int y1, int x2, int y2);
    void DrawRect(Graphics& g, int x, int y, int width, int height, int color);
    void FillRect(Graphics& g, int x, int y, int width, int height, int color);
    void FillRect2(Graphics& g, int x, int y, int width, int height, int borderColor, int insideColor);
    static Division GetEvenlyDivisionArea(int left, int right, int padding, int index, int max);

    // Stretched pictures and sprites: game/ui/sprites.cpp
    void Draw_extendImg_yoko(Graphics& g, Nullable<Image> img, int ox, int oy, int w, int h, Slice left,
                             Slice center, Slice right);
    void Draw_extendImg_tate(Graphics& g, Nullable<Image> img, int ox, int oy, int w, int h, Slice top,
                             Slice center, Slice bottom);
    void Draw_extendImg_tateYoko(Graphics& g, Nullable<Image> img, int ox, int oy, int w, int h, Slice left,
                                 Slice center, Slice right, Slice top, Slice middle, Slice bottom);
    void DrawSeb(Graphics& g, int x, int y, Nullable<Seb> seb, Nullable<Image> img, int frame);
    /// `scale` is in percent; a `lineNo` of -1 draws every line.
    void DrawSeb(Graphics& g, int x, int y, int scale, Nullable<Seb> seb, Nullable<Image> img, int frame,
                 int lineNo);
    void DrawSebScale(Graphics& g, int x, int y, Nullable<Seb> seb, int frame, int width, int height);

    // Command labels, which answer with their rectangle, and scroll bars: game/ui/commands.cpp
    Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                          int margin, bool cursor, MyFormBase* form, int frame);
    Rectangle DrawCommand(Graphics& g, const TextFormat* tf, const std::string& str, int x, int y, int anchor,
                          bool active, int margin, bool cursor, MyFormBase* form, int frame,
                          std::optional<int> activeColor = {});
    /// The same with a given width in place of a margin.
    Rectangle DrawCommand_fixedWidth(Graphics& g, const TextFormat* tf, const std::string& str, int x, int y,
                                     int w, int anchor, bool active, bool cursor, MyFormBase* form,
                                     int frame);
    void DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                             int largeChange);
    void DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange,
                             int gameViewValue);
    void DrawVerticalScroll_3line(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                  int largeChange, int accessType);
    void DrawVerticalScroll_4line(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                  int largeChange, int accessType);

    // Numbers; `seb` is a digit sheet of resRodovoviCom_: game/ui/numbers.cpp
    static constexpr int NUMFRAME_PLUS = 14;
    static constexpr int NUMFRAME_MINUS = 15;
    static constexpr int NUMFRAME_MULTI = 16;
    /// The mark of what costs nothing; only NUMBER05 has it.
    static constexpr int NUMFRAME_FREE = 17;
    static int GetFig(int64_t value);
    static std::string CommaSeparate(int64_t value);
    /// The width that DrawNumImage gives `value` with no padding.
    int NumImageWidth(Graphics& g, int seb, int64_t value);
    void DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y);
    void DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y, int padding, int anchor);
    void DrawNumImage(Graphics& g, int seb, const std::string& header, int64_t value,
                      const std::string& footer, int x, int y, int padding, int anchor);
    /// DrawNumImage with no padding, for figures that stand across a meter's lower rim: they sit on a patch
    /// of their outline colour, which keeps the rim from showing between two of them. A sheet of white
    /// figures on blue, or it throws.
    void DrawNumImageOnRim(Graphics& g, int seb, int64_t value, int x, int y, int anchor);
    /// DrawNumImage with no padding in a window `room` wide: a number too wide for it in `seb` takes the
    /// narrower figures of the same ink where the sheet has them.
    void DrawNumImageIn(Graphics& g, int seb, int64_t value, int x, int y, int anchor, int room);
    void DrawNumImageComma(Graphics& g, int seb, int64_t value, int x, int y, int padding, int comma_padding,
                           int anchor);
    void Draw_money(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, bool dispUnit = true);
    /// Draw_money in a cell `room` wide: an amount too wide for it in `seb` takes the narrower figures of the
    /// same ink, where the sheets have them.
    void Draw_money(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int room);
    void Draw_plusMoney(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_minusMoney(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_plusValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor,
                        int plusFrame = NUMFRAME_PLUS, int plusPadding = 2);
    void Draw_minusValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor,
                         int minusFrame = NUMFRAME_MINUS, int padding = 2);
    void Draw_multiValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor,
                         int sebF = NUMFRAME_MULTI);
    void Draw_scoreValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_pointValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_ptValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_orderValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_orderValue_en(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_speedValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    /// Draw_speedValue in `room`: a speed too wide for it in `seb` takes the narrower figures of the same
    /// ink, where the sheets have them.
    void Draw_speedValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int room);
    /// How wide Draw_speedValue draws `value` in `seb`, its unit included.
    int SpeedValueWidth(Graphics& g, int seb, int64_t value);
    /// Draw_speedValue across a meter's lower rim, on a patch as DrawNumImageOnRim's, the unit included.
    void Draw_speedValueOnRim(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_parsent(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_humanNum(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_plus(Graphics& g, int dx, int dy, int num, int seb, int anchor, int padding);
    void Draw_hyphen(Graphics& g, int ox, int oy, int seb, int anchor);
    void Draw_divValue(Graphics& g, int dx, int dy, int64_t value1, int64_t value2, int seb, int anchor,
                       int padding);
    void Draw_scoreValue_100(Graphics& g, int dx, int dy, int seb, int anchor);
    void Draw_count_round(Graphics& g, int dx, int dy, int64_t value, int seb);
    /// Innings pitched from a count of outs. In Japanese the whole innings end 9 pixels left of dx with the
    /// counter after them and then the thirds; English writes "2 1/3 IP", ending where the thirds would.
    void Draw_inningsPitched(Graphics& g, int dx, int dy, int64_t outs, int seb);
    void Draw_clock(Graphics& g, int dx, int dy, int hour, int minute, int seb, int anchor, bool dispZero);

    // Screen effects: game/ui/effects.cpp
    void SetEffectData();
    int GetEffectV0(int effectId) const;
    int GetEffectA(int effectId) const;
    void AddEffectAnime(int id, int sx, int sy, int wait, int value);
    void AddEffectVStop(int id, int sx, int sy, int wait, const Vector<int>& ary);
    void UpdateEffect();
    void DrawEffect(Graphics& g);
    void RemoveEffect();
    void UpdateEffect_scale();
    void DrawEffect_scale(Graphics& g);

    // The depth-sorted scene: game/ui/scene.cpp, game/ui/scene_drawing.cpp
    void ClearZSortObjects();
    void InsertGameObject(int type, int id, int depth, int img, int seb, int frame, int x, int y, int dark,
                          int scale, int alpha = 255);
    /// A piece of the flat ground, which lies under everything else in the scene.
    void InsertGroundObject(int type, int depth, int img, int seb, int frame, int x, int y, int alpha = 255);
    void zsort(int zlist);
    /// Draws the scene by depth; then, in front of all of it, what is read over the map: the signs and
    /// balloons marked to stand over the scenery and what the figures show over their heads.
    void DrawZSortObjects(Graphics& g, int zlist, uint32_t typeBits = GOBJTYPEBITS_ALL);
    /// In front of every tile, every object of the list and all that is drawn over them.
    int Get_frontOfSceneDepth(int zlist) const;

    // Sound: game/ui/sound_cues.cpp
    void PlaySe(int se);
    void PlayBgm(int bgm);
    void PlayJingle(int jingle);

    // The clock's pace, which the boot's setting pass changes
    static inline int DAY_SECOND1 = 240;  ///< Seconds of play in a month.
    static inline int FRAME_TIME1 = 90;   ///< Clock units in a frame.

    // Addresses; empty unless configured
    static inline std::string URL_CGI;
    static inline std::string SITE_URL;

    // The main forms, made once
    std::shared_ptr<BootForm> frmBoot_;
    std::shared_ptr<TitleForm> frmTitle_;
    std::shared_ptr<RodovoviForm> frmRodovovi_;
    std::shared_ptr<RodovoviMatchForm> frmRodovoviMatch_;

    // Resource packs
    std::unique_ptr<ResourceManager> resCom_;
    std::unique_ptr<ResourceManager> resMapChipMain_;
    std::unique_ptr<ResourceManager> resMapChipRodovoviMatch_;
    std::unique_ptr<ResourceManager> resMapChipRodovoviEquipment_;
    std::unique_ptr<ResourceManager> resRodovovi_;
    std::unique_ptr<ResourceManager> resRodovoviBody_;
    std::unique_ptr<ResourceManager> resRodovoviHead_;
    std::unique_ptr<ResourceManager> resRodovoviHelmet_;
    std::unique_ptr<ResourceManager> resRodovoviGlove_;
    std::unique_ptr<ResourceManager> resRodovoviBat_;
    std::unique_ptr<ResourceManager> resRodovoviReferee_;
    std::unique_ptr<ResourceManager> resRodovoviDigest_;
    std::unique_ptr<ResourceManager> resRodovoviCom_;
    std::unique_ptr<ResourceManager> resRodovoviHumanBody_;
    std::unique_ptr<ResourceManager> resRodovoviEvent_;
    std::unique_ptr<ResourceManager> resTitle_;
    /// The last load of resTitle_ lost pictures; told, the player has heard of it in this run.
    bool titlePackDamaged_ = false, titlePackDamageTold_ = false;
    std::unique_ptr<ResourceManager> resSound_;

    // Saves
    Property sysSave_;
    std::optional<Property> save_;
    static inline int currentSaveSlot_ = 0;
    int saveLine_ = 0;      ///< How far the last save got, for its failure message.
    Vector<int> eventNum_;  ///< How often each event has run.
    Vector<DelayEvent> delayEvents_;

    // Master tables
    Table<AreaData> areaData_;
    Table<AssociationCommentData> associationCommentData_;
    Table<CharaAnimeData> charaAnimeData_;
    Table<CharaAnimeSebData> charaAnimeSebData_;
    Table<CharaFaceSebData> charaFaceSebData_;
    Table<ClubActivityData> clubActivityData_;
    Table<DormitoryMealData> dormitoryMealData_;
    Table<EventData> eventData_;
    Table<ExtendData> extendData_;
    Table<FaceImgData> faceImgData_;
    Table<GenerationData> generationData_;
    Table<ItemData> itemData_;
    Table<ManagerData> managerData_;
    Table<MapchipMainData> mapchipMainData_;
    Table<MapchipRodovoviMatchData> mapchipRodovoviMatchData_;
    Table<NameData> nameData_;
    NameReadings nameReadings_;
    Table<NameValueBonusData> nameValueBonusData_;
    Table<PlayerCommentData> playerCommentData_;
    Table<PlayerData> playerData_;
    Table<PlayerPersonalityData> playerPersonalityData_;
    Table<SchoolPointLvUpData> schoolPointLvUpData_;
    Table<SkillData> skillData_;
    Table<SpecialConnerData> specialConnerData_;
    Table<SponsorData> sponsorData_;
    Table<StadiumData> stadiumData_;
    Table<TeamData> teamData_;
    Table<TenantData> tenantData_;
    Table<ThrowBallData> throwBallData_;
    Table<TournamentData> tournamentData_;
    Table<TrainingCombiData> trainingCombiData_;
    Table<TrainingData> trainingData_;
    Table<TrophyData> trophyData_;
    Table<TutorialData> tutorialData_;
    Table<YearScheduleData> yearScheduleData_;

    // Text tables
    static inline Vector<std::string> talks_;
    Vector<std::string> eventMsgs_;
    Vector<int> newsTypes_;
    Vector<std::string> newsTitles_;
    Vector<std::string> newsTexts_;
    Vector<std::string> manualTexts_;
    Vector<int> manualSpecialExplainType_;

    // Maps; tiles are indexed [y][x]
    GameCamera* camera = nullptr;
    std::unique_ptr<MapMain> mapMain_;
    Vector<Vector<std::unique_ptr<MapchipMain>>> mapchipMain_;
    std::unique_ptr<Map> map_;
    Vector<Vector<std::unique_ptr<MapchipMatch>>> mapchipMatch_;

    // What is on screen
    Vector<PopupMessage> popupMessages_;
    static inline Vector<ScreenEffect> effect_;
    static inline Vector<ScreenEffect> effect_scale_;
    Array<int, EFID_MAX> effectV0_{};
    Array<int, EFID_MAX> effectA_{};
    Array<Vector<SceneObject>, ZLIST_END> gameObjects_{};
    static inline int ZSCALE = 10;
    static inline int ZSCALE_INSERT = 1;

    std::string platform_;

private:
    static inline AppData* instance_ = nullptr;
};

}  // namespace game

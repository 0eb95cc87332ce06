/*
 * Supplies two tables keyed by window type: the reasons why some windows show no button as chosen,
 * and the ways to open windows with something in them to show. The second table is made in two
 * stages. Shared game state is changed first, with stock, a skill, members, a dormitory and
 * bookings; then closures are gathered that build a form when they are called. Some closures
 * change that state further when they run, so an opening can affect what a later one shows. All of
 * this needs a game already started on the shipped tables, because rows, newcomers and placed
 * facilities are used without a check that they exist.
 */
#include "tests/support/game/shipped_windows.h"

namespace game {

// Types that share a reason are grouped, and the groups are then flattened into one map entry for
// each type. The first three groups pass false as the second value of Never; the others leave it
// at its default. A type may stand here and in Openings as well, as TYPE_TENANT_INFO does.
std::map<int, Never> NeverSelected() {
    const struct {
        std::initializer_list<int> types;
        Never never;
    } groups[] = {
        {{SubForm::TYPE_CHANGE_RODOVOVIFORM, SubForm::TYPE_CHANGE_RODOVOVIFORM_FROMWORLDMAP,
          SubForm::TYPE_FINISHMATCH_07_ELSEINFO},
         {"hands the screen to the school map, or back", false}},
        {{SubForm::TYPE_FINISHMATCH_02_BONUS, SubForm::TYPE_FINISHMATCH_065_TOURNAMENT_RESULT,
          SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN},
         {"tells of a match played to a result, which no window here plays; a tap goes on", false}},
        {{SubForm::TYPE_WAIT, SubForm::TYPE_FADEIN, SubForm::TYPE_FADEOUT, SubForm::TYPE_FADE_IN,
          SubForm::TYPE_CHANGE_BGM_MAIN},
         {"takes no touch, and goes by itself", false}},
        {{SubForm::TYPE_TALK, SubForm::TYPE_TALK_ALLDISP, SubForm::TYPE_EVENT,
          SubForm::TYPE_EVENT_DATA_YOROKOBI, SubForm::TYPE_NEWS, SubForm::TYPE_REPORT,
          SubForm::TYPE_CLEARPOINT},
         {"a tap anywhere goes on; there is no button to choose"}},
        {{SubForm::TYPE_ENDING, SubForm::TYPE_FADE_OUT, SubForm::TYPE_FADE_OUT2, SubForm::TYPE_FADE_IN2,
          SubForm::TYPE_CHANGE_TENNISFORM},
         {"takes no touch"}},
        {{SubForm::TYPE_MENU_TOURNAMENT, SubForm::TYPE_MENU_SYSTEM}, {"a menu with no entries of its own"}},
        {{SubForm::TYPE_CONFIG, SubForm::TYPE_MANUAL},
         {"a setting or a page changes at the first tap on it; none is drawn as chosen"}},
        {{SubForm::TYPE_TOMATCH_00_BUS, SubForm::TYPE_TOMATCH_01_STUDIUM, SubForm::TYPE_TOMATCH_02_MATCH,
          SubForm::TYPE_FINISHMATCH_00_VICTORY, SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH,
          SubForm::TYPE_FINISHMATCH_03_MATCHBONUS, SubForm::TYPE_FINISHMATCH_04_EXP,
          SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER, SubForm::TYPE_FINISHMATCH_06_RESULT_PITCHER,
          SubForm::TYPE_TOURNAMENT_ANNOUNCE},
         {"the match's road: a tap goes on"}},
        {{SubForm::TYPE_TENANT_INFO, SubForm::TYPE_TENANT_ITEM_ANIME, SubForm::TYPE_ITEM_ANIME},
         {"a facility's page, or an item used: a tap goes on"}},
        {{SubForm::TYPE_SEMESTER_REPORT_NEWVER, SubForm::TYPE_PLAYER_EXPLAIN, SubForm::TYPE_TRAINING_TOP,
          SubForm::TYPE_TRAINING_ANIME, SubForm::TYPE_FORMULA_JOINCLUB, SubForm::TYPE_FORMULA_WITHDRAWALCLUB,
          SubForm::TYPE_PRACTICE_POLICY, SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST,
          SubForm::TYPE_SPECIALCONNER_DICTIONARY},
         {"a page, or a board of choices, that opens with none of its buttons drawn as chosen"}},
        {{SubForm::TYPE_SCHOOLACTIVITY_ANIME, SubForm::TYPE_GETOBJ_EVENT,
          SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP, SubForm::TYPE_SPONSOR_ANIME, SubForm::TYPE_SPONSOR_PARAMUP,
          SubForm::TYPE_SPONSOR_CONTRACT, SubForm::TYPE_YEAR_SCHEDULE, SubForm::TYPE_SCHOOL_INFO},
         {"a page or a scene: a tap goes on"}},
    };
    std::map<int, Never> never;
    for (const auto& group : groups) {
        // insert keeps the entry that is already there, so a type listed in two groups would
        // silently keep the reason of the earlier group. The reason is copied, so the map does not
        // depend on the local array.
        for (const int type : group.types) never.insert({type, group.never});
    }
    return never;
}

// The order of the stages matters: the closures take their pointers and copies from what the
// preparation leaves behind, so new preparation belongs before the closure that uses it. The
// changes to the club and the tables stay after the call; only the forms wait until an opening is
// called.
std::map<int, std::vector<Opening>> ShippedWindows::Openings() {
    // Turns a type and a filling step into an opening. Each call makes a new form, fills it and
    // returns it, so one opening can be used many times without sharing a form. Both captures are
    // copies, because the closure is used after this function has returned.
    const auto window = [](int type, auto&& fill) {
        return [type, fill] {
            auto form = std::make_shared<SubForm>(type);
            fill(*form);
            return form;
        };
    };
    // Several closures keep this pointer, so the captain's record must stay in place for as long
    // as the openings are used.
    PlayerData* captain = &UserData::GetInstance().Get_heroData();
    // Something on every shelf, a skill to choose and a sponsor to visit.
    for (ItemData& item : apdat.itemData_) {
        // Both counts are set, not raised, so an item that had five is brought down to one.
        item.paramI_[ItemData::PARAMI_RESTNUM] = 1;
        item.paramI_[ItemData::PARAMI_HAVENUM] = 1;
    }
    // Remembers the skill for the skill window further down, which looks for the slot that holds
    // it.
    int taught = 0;
    for (const SkillData& skill : apdat.skillData_) {
        // Captain skills and skills already known are passed over, so the skill taught is an
        // ordinary one that is new to the captain. The loop stops after the first, so just one is
        // learnt.
        if (skill.Is_captainSkillData() || captain->Is_learnSkill(skill.id_)) continue;
        captain->Learn_skill(skill.id_);
        taught = skill.id_;
        break;
    }
    // Row 0 is also the sponsor handed to the sponsor pages below, so the list and the pages deal
    // with the same one.
    apdat.sponsorData_[0].state_ = SponsorData::STATE_CONTRACT;
    const auto forCaptain = [&](int type) {
        return window(type, [captain](SubForm& form) { form.playerData_ = captain; });
    };

    // The introductions that a window gives on its first opening have been read.
    for (const int seen :
         {AppData::EVENT_INIT_EDIT_SUBWINDOW, AppData::EVENT_INIT_EDIT_DEFFENCE,
          AppData::EVENT_INIT_EDIT_ORDER, AppData::EVENT_INIT_EDIT_ORDER_BATTINGRATE_LOW,
          AppData::EVENT_INIT_SUBWINDOW_TOURNAMENT, AppData::EVENT_INIT_SUBWINDOW_TOURNAMENT_APPLY,
          AppData::EVENT_INIT_LEARN_SKILL, AppData::EVENT_INIT_SUBWINDOW_TRAINING_TOP,
          AppData::EVENT_INIT_TRAINING_ASSISTAURA, AppData::EVENT_INIT_STAMINA_SWEAT_TRAININGTOP,
          AppData::EVENT_INIT_SUBWINDOW_ITEM_SELECT}) {
        // The larger value is kept, so a counter at 0 becomes 1 while one at 3 stays at 3.
        apdat.eventNum_[seen] = std::max(apdat.eventNum_[seen], 1);
    }
    // The first April's newcomers have joined, as the welcome ceremony joins them, and the club has more
    // members than the field has places.
    UserData& club = UserData::GetInstance();
    // Held in a local because the same students are needed after they have joined: the newcomers'
    // windows list them, and the first of them is the one who leaves the club.
    const Vector<PlayerData*> newcomers = club.Get_joinClubList();
    for (PlayerData* student : newcomers) club.Proc_joinClub(true, *student);
    // A dormitory built on the first free place of the school, as the build mode places one, and one of
    // the facilities that the new school starts with.
    std::shared_ptr<Tenant> dormitory;
    const TenantData& dormitoryType = Require(TenantData::data_dormitoryData);
    for (const auto& line : apdat.mapchipMain_) {
        for (const std::unique_ptr<MapchipMain>& cell : line) {
            // Nothing breaks out of the two loops, so the first test is what stops further
            // building once a dormitory stands. The order of the other tests matters too: an empty
            // cell must be ruled out before its address is read, and the building check is asked
            // only about tiles inside the school.
            if (dormitory || !cell || !MapMain::Is_inSchool(cell->address_) ||
                !apdat.frmRodovovi_->ChBuild_all(cell->address_, dormitoryType, 0, false))
                continue;
            // If Build gives back nothing, the pointer stays empty and the search goes on with the
            // next tile.
            dormitory = TenantData::Build(cell->address_, dormitoryType.id_, 0, true, false);
        }
    }
    // The result of the search is dereferenced at once, so at least one placed tenant must be of a
    // type that is not school data.
    const std::shared_ptr<Tenant> facility = *std::ranges::find_if(
        campus::Tenants(), [](const auto& placed) { return !placed->GetType().IsData_school(); });
    // The autumn tournament, which the first year's list shows, with its field as a new game draws the
    // fields; and two practice matches known to the club, whose offers have been told once: the second booked
    // for next month, as the match's page books it.
    TournamentData* formal = TournamentData::data_autumn_tournamet_g1;
    // The saved month counts from 0 and this one from 1. In April the save holds 3, and (3 + 1) %
    // 12 + 1 gives 5 for May; in December it holds 11, and the remainder wraps to 0, which gives 1
    // for January.
    const int nextMonth = (apdat.Save().ints[AppData::SAVEI_MONTH] + 1) % 12 + 1;
    // Starting the battle and entering the tournament are kept together because the withdrawal
    // window books the same match again later and must repeat both steps. The month is captured by
    // value, so a copy of this closure can outlive the function.
    const auto book = [nextMonth](TournamentData& match) {
        match.Proc_startTournamentBattle();
        UserData::GetInstance().Entry_tournament(
            match, AppData::GetInstance().Save().ints[AppData::SAVEI_YEAR], nextMonth,
            match.paramI_[TournamentData::PARAMI_ENTRYHOUR], match.GetJoinCost());
    };
    int known = 0;
    TournamentData* booked = nullptr;
    for (TournamentData& match : apdat.tournamentData_) {
        if (match.IsTournamentFormal() || known == 2) continue;
        match.ChangeState(TournamentData::STATE_FINDED);
        // With practice matches A, B and C in table order, A is found and raises the count to 1,
        // then skips the booking. B is found, raises it to 2 and is booked. C is left alone,
        // because the test above passes over everything once two are known.
        if (known++ == 0) continue;
        book(match);
        booked = &match;
    }
    SubForm::TOURNAMENT_LIST_AREA_ANOUNCENUM.Fill(1);

    // Key presses that go with an opening of the line-up editor: select alone leads to fielding,
    // while right and then select leads to the batting order.
    const std::vector<int> toFielding = {Canvas::KEY_SELECT};
    const std::vector<int> toOrder = {Canvas::KEY_RIGHT, Canvas::KEY_SELECT};
    // The tenant is captured as a shared pointer, so it stays alive as long as the opening does.
    // The extra value tells apart two openings of one type: the dormitory's item window gets 0 for
    // its meal and 1 for its equipment.
    const auto onTenant = [&](int type, const std::shared_ptr<Tenant>& tenant, int value1 = 0) {
        return window(type, [tenant, value1](SubForm& form) {
            form.tenant_ = tenant;
            form.value1_ = value1;
        });
    };
    // The objects that a page or a scene is about.
    ItemData* item = &apdat.itemData_[0];
    SponsorData* sponsor = &apdat.sponsorData_[0];
    ClubActivityData* activity = &apdat.clubActivityData_[0];
    ExtendData* extension = &apdat.extendData_[0];
    SpecialConnerData* corner = &apdat.specialConnerData_[0];
    corner->ChangeState(SpecialConnerData::STATE_FINDED);
    // Fills in every object that any of these pages may ask for, whichever type is being opened,
    // so that one list of types can share it. The inner closure copies the pointers, since it runs
    // after this function's locals are gone.
    const auto about = [&](int type) {
        return window(type, [=](SubForm& form) {
            form.playerData_ = captain;
            form.tournamentData_ = formal;
            form.tenant_ = facility;
            form.tenantData_ = facility->GetTenantData();
            form.itemData_ = item;
            form.sponsorData_ = sponsor;
            form.clubActivityData_ = activity;
            form.extendData_ = extension;
            form.specialConnerData_ = corner;
        });
    };
    std::map<int, std::vector<Opening>> openings;
    for (const int type : {SubForm::TYPE_TOURNAMENT_INFO,
                           SubForm::TYPE_TOURNAMENT_INFO_CONFIRM,
                           SubForm::TYPE_PLAYER_INFO_CONFIRM,
                           SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM,
                           SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM_ENEMYINFO,
                           SubForm::TYPE_PLAYER_INFODIRECT,
                           SubForm::TYPE_SPECIALCONNER_DICTIONARY_DISCOVER,
                           SubForm::TYPE_TENANT_INFO,
                           SubForm::TYPE_TENANT_ITEM_ANIME,
                           SubForm::TYPE_ITEM_ANIME,
                           SubForm::TYPE_SCHOOLACTIVITY_DECIDE,
                           SubForm::TYPE_SCHOOLACTIVITY_ANIME,
                           SubForm::TYPE_SPONSOR_DECIDE,
                           SubForm::TYPE_SPONSOR_ANIME,
                           SubForm::TYPE_SPONSOR_PARAMUP,
                           SubForm::TYPE_SPONSOR_CONTRACT,
                           SubForm::TYPE_EXTEND_CONFIRM,
                           SubForm::TYPE_ASSIST_CHEER,
                           SubForm::TYPE_TRAINING_TOP,
                           SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST,
                           SubForm::TYPE_SPECIALCONNER_DICTIONARY}) {
        // Replaces whatever the type had, so a type that needs several openings must list them all
        // in one assignment.
        openings[type] = {{"about its object", about(type)}};
    }
    openings[SubForm::TYPE_FORMULA_WITHDRAWALCLUB] = {
        {"a third year leaving",
         window(SubForm::TYPE_FORMULA_WITHDRAWALCLUB, [leaver = newcomers[0]](SubForm&) {
             // The school year is raised when the opening is called, not while the table is being
             // made. The change stays with the student, who is also the first one in the
             // newcomers' windows, so those show the raised year if they are opened afterwards.
             leaver->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = PlayerData::SCHOOLYEAR_MAX;
         })}};
    // A click on its yes withdraws the club from the booked match, which is booked again for the next click.
    openings[SubForm::TYPE_TOURNAMENT_ABSTENTION] = {
        {"the booked match", [book, booked] {
             if (UserData::GetInstance().tournamentEntryList_.IsEmpty()) book(*booked);
             return std::make_shared<SubForm>(SubForm::TYPE_TOURNAMENT_ABSTENTION);
         }}};
    openings[SubForm::TYPE_MENU_SCHOOL] = {
        {"its entries opened", [] {
             UserData& club = UserData::GetInstance();
             // The entries are opened before the form is made, so the menu is built with both of
             // them already open.
             for (const int entry :
                  {UserData::MENUOPENID_03_SCHOOL_ACTIVITY, UserData::MENUOPENID_04_SCHOOL_SPONSOR})
                 club.Open_menu(entry, false, false);
             return std::make_shared<SubForm>(SubForm::TYPE_MENU_SCHOOL);
         }}};
    // The first of the shipped talks, and a piece of good news.
    openings[SubForm::TYPE_TALK] = {{"a talk", [] { return SubForm::MakeTalkForm(0, {}); }}};
    openings[SubForm::TYPE_TALK_ALLDISP] = {
        {"a talk", [] { return SubForm::MakeTalkFormAllDisp(AppData::talks_[0], {}); }}};
    openings[SubForm::TYPE_EVENT] = {
        {"good news", [] { return SubForm::MakeEvent(fmt::format("{}&0&!", SubForm::EVENT_HAPPY), {}); }}};
    openings[SubForm::TYPE_SCHOOLACTIVITY_AFTER] = {
        {"an item found", window(SubForm::TYPE_SCHOOLACTIVITY_AFTER, [activity, item](SubForm& form) {
             form.clubActivityData_ = activity;
             // The find is passed as an icon kind and a row id, not as a pointer to the item.
             form.schoolActivity_anime_getIconObj.Add({SubForm::ICON_ITEMDATA, item->id_});
         })}};
    // merge moves over only the types that the map does not hold yet. A type that was also
    // assigned above would keep its earlier openings, and the ones given here would be dropped
    // without notice.
    openings.merge(std::map<int, std::vector<Opening>>{
        {SubForm::TYPE_PLAYER_EDIT,
         {{"fielding", window(SubForm::TYPE_PLAYER_EDIT, [](SubForm&) {}), toFielding},
          {"batting order", window(SubForm::TYPE_PLAYER_EDIT, [](SubForm&) {}), toOrder}}},
        {SubForm::TYPE_PLAYER_EDIT_FROM_MATCH,
         {{"fielding between pitches",
           window(SubForm::TYPE_PLAYER_EDIT_FROM_MATCH,
                  [](SubForm&) {
                      // The booked match has begun, and the ball is back with the pitcher.
                      GameManager& match = GameManager::GetInstance();
                      match.Update_p00_start();
                      // Set after the start has run, so that this step stands whatever step the
                      // start itself leaves. The match manager is shared by the whole process, so
                      // the match stays begun after this window is made.
                      match.paramI_[GameManager::PARAMI_STEP] = GameManager::STEP_MAIN_P11_PITCHER_SETUP;
                  }),
           toFielding}}},
        {SubForm::TYPE_TOURNAMENT_LIST,
         {{"with its offers", window(SubForm::TYPE_TOURNAMENT_LIST, [](SubForm&) {})}}},
        {SubForm::TYPE_TOURNAMENT_LIST_AREA,
         {{"next month's practice matches", window(SubForm::TYPE_TOURNAMENT_LIST_AREA,
                                                   [nextMonth](SubForm& form) {
                                                       // As the tournament list's last row opens it on the
                                                       // next month's tab.
                                                       form.value1_ = nextMonth;
                                                       form.value2_ = 1;
                                                   })}}},
        {SubForm::TYPE_TOURNAMENT_ENEMYLIST,
         {{"autumn field", window(SubForm::TYPE_TOURNAMENT_ENEMYLIST,
                                  [formal](SubForm& form) { form.tournamentData_ = formal; })}}},
        {SubForm::TYPE_PLAYER_INFOALL_BENCH,
         {{"over the line-up",
           [] {
               // The line-up, which the member picked there is sent into, lies under the bench.
               const auto editor = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_EDIT);
               // Only the editor is put on the form stack here; the bench is returned to the
               // caller like any other window. Each call pushes another editor, which is still on
               // the stack when the opening returns.
               FormManager::GetInstance().Push(editor);
               const auto bench = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_INFOALL_BENCH);
               // Tells the bench which form opened it, the link that the editor would otherwise
               // have to make itself.
               bench->opener_ = editor;
               return bench;
           }}}},
        {SubForm::TYPE_PLAYER_INFOALL_JOINCLUB,
         {{"the newcomers", window(SubForm::TYPE_PLAYER_INFOALL_JOINCLUB,
                                   [newcomers](SubForm& form) { form.playerDataList_ = newcomers; })}}},
        {SubForm::TYPE_PLAYER_INFO_JOINCLUB,
         {{"a newcomer's card", window(SubForm::TYPE_PLAYER_INFO_JOINCLUB,
                                       [newcomers](SubForm& form) {
                                           // As the newcomers' list opens it on the member picked there.
                                           form.playerData_ = newcomers[0];
                                           // The card gets the whole list as well as the one
                                           // student, and that student is the list's first entry.
                                           form.playerDataList_ = newcomers;
                                       })}}},
        {SubForm::TYPE_ITEM_SELECT, {{"the captain's items", forCaptain(SubForm::TYPE_ITEM_SELECT)}}},
        {SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER,
         {{"a facility", onTenant(SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER, facility)}}},
        {SubForm::TYPE_DORMITORY_INFO,
         {{"the dormitory", onTenant(SubForm::TYPE_DORMITORY_INFO, dormitory)}}},
        {SubForm::TYPE_DORMITORY_ITEM_SELECT,
         {{"its meal", onTenant(SubForm::TYPE_DORMITORY_ITEM_SELECT, dormitory, 0)},
          {"its equipment", onTenant(SubForm::TYPE_DORMITORY_ITEM_SELECT, dormitory, 1)}}},
        {SubForm::TYPE_DIALOG,
         {{"question on yes",
           [] { return SubForm::MakeDialog("?", SubForm::LT("はい\tいいえ"), DialogScreen::YES); }},
          {"question on no",
           [] { return SubForm::MakeDialog("?", SubForm::LT("はい\tいいえ"), DialogScreen::NO); }},
          {"notice", [] { return SubForm::MakeDialog("!"); }},
          {"careful question",
           [] { return DialogScreen::MakeCarefulQuestion("データを保存せず<br>ゲームを終了しますか"); }}}},
        {SubForm::TYPE_NO_MYMENU, {{"no menu", [] { return SubForm::MakeNoMymenu("?"); }}}},
        {SubForm::TYPE_NEWGAME_CREATE,
         {{"on the surname", window(SubForm::TYPE_NEWGAME_CREATE, [](SubForm& form) { form.select_ = 1; })}}},
        {SubForm::TYPE_PLAYER_CHANGE_NAME, {{"captain", forCaptain(SubForm::TYPE_PLAYER_CHANGE_NAME)}}},
        {SubForm::TYPE_SKILL_TOP, {{"captain", forCaptain(SubForm::TYPE_SKILL_TOP)}}},
        {SubForm::TYPE_SKILL_SELECT,
         {{"captain with a skill", window(SubForm::TYPE_SKILL_SELECT,
                                          [captain, taught](SubForm& form) {
                                              form.playerData_ = captain;
                                              // The slot of the skill just learnt, which its list shows
                                              // first; with every slot taken, the first, whose list shows
                                              // that skill among the others.
                                              const auto slot =
                                                  std::ranges::find(captain->skillSlot_, taught);
                                              // The slot is looked up when the window opens, so it
                                              // follows the captain's slots as they are then. With
                                              // slots holding 4 and 7 and skill 7 taught, the
                                              // distance from the beginning is 1; if 7 is in no
                                              // slot, the value is 0.
                                              form.value1_ =
                                                  slot != captain->skillSlot_.end()
                                                      ? static_cast<int>(slot - captain->skillSlot_.begin())
                                                      : 0;
                                          })}}},
        {SubForm::TYPE_SHOP_SELECT,
         {{"buying",
           window(SubForm::TYPE_SHOP_SELECT, [](SubForm& form) { form.value1_ = SubForm::SHOPTYPE_BUY; })},
          {"selling",
           window(SubForm::TYPE_SHOP_SELECT, [](SubForm& form) { form.value1_ = SubForm::SHOPTYPE_SELL; })},
          {"association", window(SubForm::TYPE_SHOP_SELECT,
                                 [](SubForm& form) { form.value1_ = SubForm::SHOPTYPE_ASSOCIATION; })}}},
        {SubForm::TYPE_SPONSOR_LIST,
         {{"a sponsor known", window(SubForm::TYPE_SPONSOR_LIST, [](SubForm&) {})}}},
    });
    // The closures hold copies, shared tenants and pointers to game data, and none refers to a
    // local of this function. The map can therefore be used after the return, but only while the
    // game data behind those pointers is still in place.
    return openings;
}

}  // namespace game

// Small tables of students, skills and pitches, for testing the rules apart from the game's data.
#pragma once

#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {

/// Starts with one face, two items, three personalities, the straight and the captain's skill (110%).
class StudentTest : public GameTest {
protected:
    StudentTest() : udat(UserData::GetInstance()) {
        AddRow(apdat.faceImgData_);
        for (int i = 0; i < 2; ++i) AddRow(apdat.itemData_);
        for (int i = 0; i < 3; ++i) AddRow(apdat.playerPersonalityData_);
        ThrowBallData& straight = AddRow(apdat.throwBallData_);
        straight.flag_ = ThrowBallData::FLAG_DATA_STRAIGHT;
        straight.ballSpeed_ = {100, 160};
        AddSkill(SkillData::EFFTYPE_CAPTAIN, 110);
        ThrowBallData::Setting();
        SkillData::Setting();
    }

    SkillData& AddSkill(int effType, int value, int effType2 = 0) {
        SkillData& skill = AddRow(apdat.skillData_);
        skill.effType_ = effType;
        skill.effValue_ = value;
        skill.effType2_ = effType2;
        return skill;
    }

    /// A first-year at level 1 with normal aptitudes, whose parameters are all 0 and who is never recruited.
    PlayerData& AddStudent() {
        PlayerData& student = AddRow(apdat.playerData_);
        student.init_param_ = {1, -1};
        student.init_memberParam_ = {-2, 0};
        student.init_lv_ = {1, 1, 1, 1, 1};
        student.xls_deffence_specialInfo_ = {1, 1, 1, 1, 1};
        student.init_playerPersonalityDataId_ = {-1, 0};
        student.NewGame();
        return student;
    }

    /// New students who join one after another, taking the first free places.
    Vector<PlayerData*> AddMembers(int count) {
        Vector<PlayerData*> members;
        for (int i = 0; i < count; ++i) {
            members.Add(&AddStudent());
            udat.Proc_joinClub(false, *members.LastElement());
        }
        return members;
    }

    /// Enters the club, of war potential `club`, in a one-round tournament against a school of `opponent`.
    void MeetOpponent(int club, int opponent) {
        TeamData& mine = AddRow(apdat.teamData_);
        TeamData& theirs = AddRow(apdat.teamData_);
        mine.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = club;
        theirs.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = opponent;
        TeamData::data_heroTeamData = &mine;
        TournamentData& tournament = AddRow(apdat.tournamentData_);
        tournament.matchTeamData_ = {&theirs};
        udat.tournamentEntryList_ = {{tournament.id_}};
    }

    UserData& udat;
};

}  // namespace game

/*
 * Builds a ranked list from a key function and runs the screen around it: cursor, rows, button and
 * the drawing of ranks and members. A derived screen fills entries_ by calling Rank, and supplies
 * Confirm and the contents of the rows. Update and the drawing then read entries_, whose index is
 * also the value of select_ for a row.
 */
#include "game/subwindow/players/ranking_screen.h"

#include "game/shell/lib.h"

namespace game {

using namespace player_kit;

void RankingScreen::Rank(Vector<PlayerData*> members, const std::function<float(const PlayerData*)>& key) {
    int rank = 0;
    for (PlayerData* member : Lib::Sort(true, members, key)) {
        // The list is sorted, so comparing with the previous entry is enough: keys 9, 9 and 7 give
        // ranks 1, 1 and 2.
        if (entries_.IsEmpty() || key(member) < key(entries_.LastElement().member)) ++rank;
        entries_.Add({member, rank});
    }
    // The cursor starts on the button, so a first decide press closes the screen.
    form_.select_ = SELECT_ROGER;
}

void RankingScreen::Update() {
    MoveCursorByKeys(form_, entries_.Size(), LIST.rows, true);
    if (!DecidePressed()) return;
    if (form_.select_ < entries_.Size()) {
        // The list stays beneath the card, since nothing is popped here.
        form_.Push(WindowAbout(SubForm::TYPE_PLAYER_INFO, entries_[form_.select_].member));
    } else if (form_.select_ == SELECT_ROGER) {
        // Confirm runs while this form is still on the stack.
        Confirm();
        form_.Pop();
    }
}

void RankingScreen::DrawFrame(Graphics& g) const {
    DrawBox(g, {6, 36, 280, 131});
    DrawCategory(g, "順位", LIST.x, HEADER, RANK_END - LIST.x);
    DrawButton(g, form_, SubForm::SELECT_STRID_ROGER, SELECT_ROGER, 254, 170, 40,
               Margins{25, 25, 10, 25}.ToOption());
}

void RankingScreen::DrawRank(Graphics& g, const Entry& entry, int lastRank, int mid) {
    AppData& apdat = AppData::GetInstance();
    // The Japanese rank ends at x 45, the English one starts at x 14, because they are aligned to
    // opposite sides.
    if (SubForm::Jp()) {
        apdat.Draw_orderValue(g, RANK_END - 13, mid - 5, entry.rank, DIGITS_NORMAL, RIGHT);
    } else {
        apdat.Draw_orderValue_en(g, 14, mid - 5, entry.rank, DIGITS_NORMAL, LEFT);
    }
    entry.member->Draw_semesterUpDown(g, RANK_END - 10, mid - 4, lastRank, entry.rank);
}

void RankingScreen::DrawMember(Graphics& g, PlayerData& member, Mood mood, int nameRoom, int mid) const {
    DrawFace(g, member, RANK_END + 2, mid, mood, form_.frame_);
    DrawCaptainMark(g, member, RANK_END + 2, mid);
    Write(g, member.GetFullName(), NAME_X, mid, {.size = 11, .room = nameRoom});
}

}  // namespace game

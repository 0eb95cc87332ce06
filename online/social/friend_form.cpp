// The friends screens' flow: input by type, the workers that send the requests and the screens they open.
// Drawing is in friend_form_drawing.cpp and friend_form_bonus.cpp, the drawing kit in friend_form_kit.cpp.
#include "online/social/friend_form.h"

#include <fmt/format.h>

#include "framework/app/canvas.h"
#include "framework/app/main_panel.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/seb.h"
#include "framework/io/storage.h"
#include "framework/online/http.h"
#include "framework/online/orvane_base.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/touch_value_kind.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "online/social/friend_data.h"
#include "online/social/social_text.h"
#include "resources/common.h"

namespace online::social {

using framework::Canvas;
using framework::Log;
using framework::OrvaneBase;
using framework::StringUtil;
using game::AppData;
using game::GameView;
using game::SubForm;

namespace {

constexpr int NAME_MAX_LENGTH = 12;
/// The nine digits of an ID and the two commas of the grouped form the friends screen shows, so that
/// an ID typed as it stands there fits; the search drops the commas.
constexpr int ID_MAX_LENGTH = 9 + 2;
constexpr int NAME_INPUT_MODE = 2;
constexpr int ID_INPUT_MODE = 0;
constexpr int LIST_ROWS = FriendForm::FRIEND_LIST_MAX;
constexpr int BOTTOM_ROW = FriendForm::FRIEND_LIST_MAX;
constexpr int COMMAND_FIRST = 0;

// MakeErrorDialog drops each "|", cuts the text at "&" and puts the friend limit in place of
// <friend_max>. The part before "&" becomes the main message and the part after it the smaller
// text_ of an error screen.
const std::string DEFAULT_ERROR =
    "通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&ﾌﾚﾝﾄﾞは<friend_max>人まで登録できます";
const std::string ABOUT_FRIENDS =
    "全国に散らばるユーザーを<br>フレンドとして最大<0>人まで<br>"
    "登録できます。<br>フレンドの合計ﾌﾟﾚｲ時間に<br>"
    "よって起動時にボーナスが<br>入ります。IDを聞いて友達<br>に申請してみましょう。";

struct SoftLabels {
    int left;
    int right;
};

// Picks the left and right labels for a screen type. The ">=" test takes in every type numbered
// from TYPE_PLAY_BONUS1 upwards, so a type added there has no labels either; one added below it
// gets only the back label by default.
SoftLabels TypeSoftLabels(int type) {
    if (type == FriendForm::TYPE_FRIEND_LIST) return {AppData::SOFT_RENAME, AppData::SOFT_MODORU};
    if (type == FriendForm::TYPE_APPROVE2 || type >= FriendForm::TYPE_PLAY_BONUS1) {
        return {AppData::SOFT_NONE, AppData::SOFT_NONE};
    }
    return {AppData::SOFT_NONE, AppData::SOFT_MODORU};
}

// Strips backspace characters, so that a text made of nothing else counts as empty in the checks
// of UpdateName and UpdateSearch.
std::string Blank(const std::string& text) {
    return StringUtil::Replace(text, "\b", "");
}

}  // namespace

FriendForm::FriendForm() : MyFormBase(FORMID_FRIEND) {}

FriendForm::FriendForm(int type) : MyFormBase(FORMID_FRIEND), type_(type) {}

// Loads friend.dat once per resFriend_. A failure is only logged and leaves resFriend_ null, so
// the screen still opens and a later call tries again.
void FriendForm::LoadResource() {
    if (resFriend_) return;
    try {
        const auto pack = framework::Storage::Read(framework::Storage::MEDIA_ASSETS, false, "friend.dat");
        if (!pack) throw framework::IOException("friend.dat is missing");
        auto resources = std::make_unique<framework::ResourceManager>();
        resources->packName_ = "friend.dat";
        resources->SetRecordNameBits(0).Load(*pack);
        // Handed over only after Load has succeeded, so resFriend_ never holds a half-read pack.
        resFriend_ = std::move(resources);
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

// Prepares what the type needs: an empty field for entering a name or an ID, the present nickname
// for a rename, a worker for the list, a laid-out text for the explanation. friendData_ is set
// here, so the steps below and the update methods rely on Init having run.
bool FriendForm::Init() {
    MyFormBase::Init();
    friendData_ = FriendData::GetInstance();
    SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
    LoadResource();
    if (type_ == TYPE_INPUT_NAME || type_ == TYPE_SEARCH) text_.clear();
    if (type_ == TYPE_RENAME) text_ = friendData_->GetFriendName();
    if (type_ == TYPE_FRIEND_LIST) {
        // Sets working_ before the labels are chosen at the end of Init, so the list starts
        // without labels and ignores keys until WorkListStart is done.
        StartWorker(&FriendForm::WorkListStart, "friend list");
        const int flag = friendData_->GetInt(FriendData::FRISAVEI_FLAG);
        if (!(flag & FriendData::FRISAVE_FLAG_ABOUT_FRIEND)) {
            // The explanation opens by itself only while this bit of the saved flag slot is clear.
            // The bit is added with OR so that the other bits of the slot survive: a flag of 4
            // becomes 5.
            friendData_->SetInt(FriendData::FRISAVEI_FLAG, flag | FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
            Push(std::make_shared<FriendForm>(TYPE_ABOUT_FRIEND));
        }
    }
    if (type_ == TYPE_ABOUT_FRIEND) {
        textLay_.SetSize(204, ABOUT_HEIGHT);
        textLay_.SetColor(COLOR_BLACK);
        textLay_.SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
        textLay_.SetLineSpace(4);
        textLay_.SetText(SocialText::LT(ABOUT_FRIENDS, std::to_string(friendData_->FRIEND_MAX)));
        textLay_.Flush();
    }
    ShowTypeSoftLabels();
    return true;
}

bool FriendForm::Finish() {
    MyFormBase::Finish();
    return true;
}

// Takes indexes into AppData::softLabels_, not texts; the base class method called here takes the
// texts themselves.
void FriendForm::SetSoftLabel(int left, int right) {
    MyFormBase::SetSoftLabel(AppData::softLabels_[left], AppData::softLabels_[right]);
}

// Shows no labels while a worker runs, since keys are ignored then. Update calls this after every
// step because working_ is cleared on the worker thread, and the labels must come back without any
// key being pressed.
void FriendForm::ShowTypeSoftLabels() {
    if (working_) {
        SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
        return;
    }
    const SoftLabels labels = TypeSoftLabels(type_);
    SetSoftLabel(labels.left, labels.right);
}

// Wraps UpdateType so that the labels match the state even when a step throws, as OpenPanel may;
// the exception still reaches the caller.
bool FriendForm::Update() {
    try {
        UpdateType();
    } catch (...) {
        ShowTypeSoftLabels();
        throw;
    }
    ShowTypeSoftLabels();
    return true;
}

// Runs the base update and the counters first, then hands the input to the handler of the type.
// The finger cursors are stepped before the working_ test, so they keep moving while a request is
// under way.
bool FriendForm::UpdateType() {
    MyFormBase::Update();
    Advance(loopCounter_);
    if (apdat_->resCom_) {
        for (const int finger : {game::RESCOM_SEB_FINGER_R, game::RESCOM_SEB_FINGER_L}) {
            if (framework::Seb* seb = apdat_->resCom_->GetSeb(finger)) seb->Frame();
        }
    }
    // The gate that keeps one worker at a time: no handler runs while a worker may be changing
    // friend_ or next_ or opening and closing screens.
    if (working_) return true;
    switch (type_) {
        case TYPE_INPUT_NAME:
        case TYPE_RENAME: UpdateName(); break;
        case TYPE_FRIEND_LIST: UpdateList(); break;
        case TYPE_SEARCH: UpdateSearch(); break;
        case TYPE_APPLY:
        case TYPE_APPLY_CONFIRM:
        case TYPE_REFUSE:
        case TYPE_REFUSE2: UpdateTwoCommands(); break;
        case TYPE_APPROVE: UpdateApprove(); break;
        case TYPE_APPROVE2: UpdateApprove2(); break;
        case TYPE_ERROR_MSG:
        case TYPE_ABOUT_FRIEND:
            if (Decided() || Back()) Pop();
            break;
        case TYPE_PLAY_BONUS1:
        case TYPE_NEW_FRIEND_BONUS1: UpdateBonusOffer(); break;
        case TYPE_PLAY_BONUS2:
        case TYPE_NEW_FRIEND_BONUS2: UpdateBonusResult(); break;
        default: break;
    }
    return true;
}

bool FriendForm::Back() {
    return apdat_->IsPushSoftLabel(AppData::SOFT_MODORU);
}

bool FriendForm::Decided() {
    return canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
}

// Row 0 opens the text panel and row 1 submits. With two rows, up and down both come to the same
// toggle.
void FriendForm::UpdateName() {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) select_ = (select_ + 1) % 2;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = (select_ + 1) % 2;
    if (Decided()) {
        if (select_ == 0) return OpenPanel(true);
        const std::string name = Blank(text_);
        std::optional<std::string> refusal;
        if (name.empty()) {
            refusal = "ﾆｯｸﾈｰﾑを入力してください";
        } else if (framework::StringEx::Trim(StringUtil::Replace(name, "\u3000", " ")).empty()) {
            refusal = "空白以外で入力してください";
        } else if (!FriendData::IsEffectiveRegistName(text_)) {
            refusal = "利用できない文字があります";
        }
        if (refusal) {
            Push(SubForm::MakeDialog(SocialText::LT(*refusal)));
        } else if (type_ == TYPE_RENAME && text_ == friendData_->GetFriendName()) {
            Pop();
        } else if (type_ == TYPE_RENAME) {
            StartWorker(&FriendForm::WorkRename, "rename");
        } else {
            StartWorker(&FriendForm::WorkRegister, "register");
        }
        return;
    }
    if (Back()) Pop();
}

/// The slot that the first waiting request takes, or -1 when it has none.
int FriendForm::RequestSlot() const {
    const int max = friendData_->FRIEND_MAX;
    if (friendData_->GetApplyList().IsEmpty() || friendData_->GetFriendList().Size() >= max) return -1;
    // With a capacity of 5 the request sits in slot 4. The test above leaves at most 4 friends, in
    // slots 0 to 3, so the two never collide. With a capacity of 10 it takes slot 0.
    return max < 6 ? max - 1 : 0;
}

// The cursor is a row, select_, on a page, page_, plus a bottom row whose two buttons are told
// apart by select2_. The slot is page_ * LIST_ROWS + select_. The literal 5 and 6 stand for the
// rows of a page without and with the bottom row, and must change together with LIST_ROWS.
void FriendForm::UpdateList() {
    const int max = friendData_->FRIEND_MAX;
    // Rounds up, so a capacity of 7 makes 2 pages, the second with only two usable rows.
    const int pages = (max + 4) / 5;
    // True when the cursor is on a row past the capacity, which can happen only on a short last
    // page. With a capacity of 7, row 2 of page 1 is slot 7 and lies outside.
    const auto outside = [&] { return select_ < BOTTOM_ROW && page_ * LIST_ROWS + select_ >= max; };
    if (canvas_->CheckKeyPulse(Canvas::KEY_UP)) {
        select_ = (select_ + 5) % 6;
        // Coming up from the bottom row lands on the last usable row. With a capacity of 7 that is
        // (7 - 1) % 5 = row 1, slot 6.
        if (outside()) select_ = (max - 1) % 5;
    }
    if (canvas_->CheckKeyPulse(Canvas::KEY_DOWN)) {
        select_ = (select_ + 1) % 6;
        if (outside()) select_ = BOTTOM_ROW;
    }
    if (select_ < BOTTOM_ROW) {
        if (canvas_->CheckKeyPulse(Canvas::KEY_LEFT)) page_ = (page_ + pages - 1) % pages;
        if (canvas_->CheckKeyPulse(Canvas::KEY_RIGHT)) page_ = (page_ + 1) % pages;
        // Turning to a short last page keeps the row if it exists there and otherwise moves up to
        // the last usable one.
        if (outside()) select_ = (max - 1) % 5;
    } else if (canvas_->CheckKeyPulse(Canvas::KEY_LEFT) || canvas_->CheckKeyPulse(Canvas::KEY_RIGHT)) {
        select2_ = 1 - select2_;
    }

    if (Decided()) {
        if (select_ == BOTTOM_ROW) {
            if (select2_ == 0) {
                Push(std::make_shared<FriendForm>(TYPE_ABOUT_FRIEND));
            } else {
                SendInvitation();
            }
            return;
        }
        const int slot = page_ * LIST_ROWS + select_;
        if (slot >= max) return;
        // A copy of the list, so the size test and the access below agree even if a refresh
        // replaces the list meanwhile.
        const Vector<FriendPtr> friends = friendData_->GetFriendList();
        const int requestSlot = RequestSlot();
        // With room for more than five, the request goes first and pushes the friends down.
        const int friendIndex = requestSlot == 0 ? slot - 1 : slot;
        // An empty slot leads to the search, so that is the type unless one of the cases below
        // changes it. With a capacity of 10, one request and 3 friends, slot 0 opens the approval,
        // slot 3 gives index 2 and opens the last friend, and slot 4 gives index 3 and stays a
        // search.
        auto next = std::make_shared<FriendForm>(TYPE_SEARCH);
        if (slot == requestSlot) {
            next->type_ = TYPE_APPROVE;
            next->friend_ = friendData_->GetApplyList()[0];
        } else if (friendIndex >= 0 && friendIndex < friends.Size()) {
            next->type_ = TYPE_REFUSE;
            next->friend_ = friends[friendIndex];
        }
        Push(next);
        return;
    }
    if (Back()) {
        Pop();
    } else if (apdat_->IsPushSoftLabel(AppData::SOFT_RENAME)) {
        Push(std::make_shared<FriendForm>(TYPE_RENAME));
    }
}

// Fills the player's own ID into the invitation text; used by both the list and the search screen.
void FriendForm::SendInvitation() {
    SendMail(friendData_->INTRODUCTION_SUBJECT,
             SocialText::Fill(friendData_->INTRODUCTION_TEXT, friendData_->GetFriendID()));
}

void FriendForm::SendMail(const std::string& subject, const std::string& text) {
    try {
        friendData_->ActionSendMail(subject, text);
    } catch (const std::exception& e) {
        Log::Info(e);
        Push(MakeErrorDialog());
    }
}

void FriendForm::UpdateSearch() {
    if (canvas_->CheckKeyPulse(Canvas::KEY_UP) || canvas_->CheckKeyPulse(Canvas::KEY_DOWN))
        select_ = (select_ + 1) % 2;
    if (Decided()) {
        // The keys of this screen leave select2_ alone; it becomes non-zero through SetTouchValue.
        // It is reset before the mail is sent, or the next decision would send another invitation
        // instead of reaching the field or the search.
        if (select2_ != 0) {
            select2_ = 0;
            return SendInvitation();
        }
        if (select_ == 0) return OpenPanel(false);
        // The search ID goes into text2_ so that text_ keeps what the player typed: "123,456,789"
        // is shown and "123456789" is sent.
        text2_ = StringUtil::Replace(Blank(text_), ",", "");
        if (framework::StringEx::Trim(text2_).empty()) {
            Push(SubForm::MakeDialog(SocialText::LT("フレンドIDを入力してください")));
        } else {
            StartWorker(&FriendForm::WorkSearch, "search");
        }
        return;
    }
    if (Back()) Pop();
}

// Left and right toggle between the first command, which goes ahead, and the second, which closes
// the screen. What going ahead means depends on the type.
void FriendForm::UpdateTwoCommands() {
    if (canvas_->CheckKeyPulse(Canvas::KEY_LEFT) || canvas_->CheckKeyPulse(Canvas::KEY_RIGHT)) {
        select_ = (select_ + 1) % 2;
    }
    if (Decided()) {
        if (select_ != COMMAND_FIRST) {
            Pop();
        } else if (type_ == TYPE_APPLY) {
            StartWorker(&FriendForm::WorkApply, "apply");
        } else if (type_ == TYPE_APPLY_CONFIRM) {
            SendMail(friendData_->INTRODUCTION_APPLY_SUBJECT, friendData_->INTRODUCTION_APPLY_TEXT);
        } else if (type_ == TYPE_REFUSE && friend_->state_ == Friend::STATE_FRIEND) {
            auto second = std::make_shared<FriendForm>(TYPE_REFUSE2);
            second->friend_ = friend_;
            Push(second);
            Pop();
        } else {
            StartWorker(&FriendForm::WorkRefuse, type_ == TYPE_REFUSE ? "refuse" : "delete");
        }
        return;
    }
    if (Back()) Pop();
}

// Handles the waiting requests one after another. next_ holds the screen opened from here, either
// the refusal or the approval message, and when this screen is updated again it tells which way
// the last request went.
void FriendForm::UpdateApprove() {
    if (next_) {
        // Cleared while being read, so the outcome is handled once and the following updates take
        // input again.
        const auto finished = std::exchange(next_, nullptr);
        if (friendData_->GetApplyList().IsEmpty()) {
            Pop();
        } else if (finished->type_ == TYPE_REFUSE) {
            // WorkRefuse has refreshed the lists before closing, so the first request is now the
            // next person. If the player backed out of the refusal, it is read from the same list
            // again.
            friend_ = friendData_->GetApplyList()[0];
        } else {
            // WorkApprove makes no refresh of its own, so the lists are fetched on a worker before
            // the next request is shown.
            StartWorker(&FriendForm::WorkAfterApproval, "after approval");
        }
        return;
    }
    if (canvas_->CheckKeyPulse(Canvas::KEY_LEFT) || canvas_->CheckKeyPulse(Canvas::KEY_RIGHT))
        select_ = 1 - select_;
    if (Decided()) {
        if (select_ == COMMAND_FIRST) {
            StartWorker(&FriendForm::WorkApprove, "approve");
        } else {
            next_ = std::make_shared<FriendForm>(TYPE_REFUSE);
            next_->friend_ = friend_;
            Push(next_);
        }
        return;
    }
    if (Back()) Pop();
}

// Ignores input until the animation has reached its end frame. Closing returns to the approval
// screen, where next_ is still set.
void FriendForm::UpdateApprove2() {
    Advance(frame_);
    if (frame_ >= PLAY_BONUS_END_FRAME && (Decided() || Back())) Pop();
}

// Offers a bonus once the opening animation is over. The first command claims it; the second
// command or the back key marks the offer as checked and closes.
void FriendForm::UpdateBonusOffer() {
    Advance(frame_);
    formMan_->DrawAllForms();
    if (frame_ < PLAY_BONUS_END_FRAME) return;
    bool decided = false;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT)) {
        select_ = (select_ + 1) % 2;
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
        // Adding 3 is the same as adding 1 modulo 2, so left and right both toggle.
        select_ = (select_ + 3) % 2;
    } else {
        decided = Decided();
    }
    const bool back = Back();
    if (!decided && !back) return;
    const bool claim = decided && select_ == COMMAND_FIRST;
    if (!claim) {
        (type_ == TYPE_PLAY_BONUS1 ? friendData_->alreadyCheckPlayTimeBonus_
                                   : friendData_->alreadyCheckNewFriendBonus_) = true;
        Pop();
        return;
    }
    if (type_ == TYPE_PLAY_BONUS1) {
        auto result = std::make_shared<FriendForm>(TYPE_PLAY_BONUS2);
        // The amount is read before the minute difference is cleared and travels in value1_,
        // because the result screen pays it out only when it is closed.
        result->value1_ = friendData_->GetPlayBonus();
        friendData_->SetInt(FriendData::FRISAVEI_MINUTE_DIFF, 0);
        try {
            OrvaneBase::GetInstance().SaveAll();
        } catch (const std::exception& e) {
            Log::Info(e);
        }
        Push(result);
    } else {
        // Each new friend is greeted by a screen of its own. A push goes straight above this screen, so
        // the first friend, pushed first, ends on top.
        for (const FriendPtr& person : friendData_->GetNewFriendList()) {
            auto result = std::make_shared<FriendForm>(TYPE_NEW_FRIEND_BONUS2);
            result->friend_ = person;
            Push(result);
        }
    }
    Pop();
}

// Pays the bonus when the player closes the result, not when it opens. Payment and Pop happen in
// the same update, so one screen pays once.
void FriendForm::UpdateBonusResult() {
    Advance(frame_);
    formMan_->DrawAllForms();
    if (frame_ < PLAY_BONUS2_END_FRAME) {
        // A press during the animation only jumps to its end. The return below keeps that same
        // press from also closing the screen.
        if (Decided()) frame_ = PLAY_BONUS2_END_FRAME;
        return;
    }
    if (!Decided() && !Back()) return;
    if (type_ == TYPE_PLAY_BONUS2) {
        MyFriend::GetInstance().PlayBonus(value1_);
        try {
            OrvaneBase::GetInstance().SaveAll();
        } catch (const std::exception& e) {
            // Told as a failed save from the menu is, and play goes on.
            Push(SubForm::MakeDialog(apdat_->ReportSaveFailure(e)));
        }
    } else {
        MyFriend::GetInstance().PlayBonus(friendData_->PLAY_NEW_FRIEND_BONUS);
        // Taken off the list before the save, so that the data written already counts this friend
        // as greeted.
        friendData_->RemoveNewFriend(friend_);
        try {
            OrvaneBase::GetInstance().SaveAll();
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }
    Pop();
}

// Opens the text panel for a nickname or an ID, starting from the present text_. The labels are
// emptied and sent to the canvas first, then restored and all forms redrawn afterwards, on the
// failing path as well.
void FriendForm::OpenPanel(bool nickname) {
    MyFormBase::SetSoftLabel("", "");
    canvas_->UpdateSoftLabel();
    const std::string label = SocialText::LT(nickname ? "ﾆｯｸﾈｰﾑ" : "フレンドのID");
    const std::string item =
        framework::StringEx::Trim(SocialText::LT(nickname ? "ﾆｯｸﾈｰﾑ " : "フレンドのID "));
    auto panel =
        std::make_shared<framework::MainPanel>(label, text_, nickname ? NAME_MAX_LENGTH : ID_MAX_LENGTH,
                                               nickname ? NAME_INPUT_MODE : ID_INPUT_MODE, item);
    // A weak reference, so that the panel's callback does not keep a closed form alive. The panel
    // itself is captured by value and lives as long as the callback does.
    std::weak_ptr<FriendForm> self = std::static_pointer_cast<FriendForm>(shared_from_this());
    try {
        panel->Show(*canvas_, [self, panel](const std::optional<std::string>& result) {
            // No result or an empty one leaves the former text in place.
            const auto form = self.lock();
            if (form && result && !result->empty()) form->text_ = *result;
        });
    } catch (...) {
        ShowTypeSoftLabels();
        formMan_->DrawAllForms();
        throw;
    }
    ShowTypeSoftLabels();
    formMan_->DrawAllForms();
}

// Builds a two-part error screen when the message has at least two pieces around "&", and a plain
// dialog otherwise. An empty or absent message falls back to DEFAULT_ERROR; args fills the
// placeholder, for example with a friend's name.
std::shared_ptr<game::FormBase> FriendForm::MakeErrorDialog(const std::optional<std::string>& msgIn,
                                                            const std::optional<std::string>& args) {
    std::string msg = msgIn && !msgIn->empty() ? *msgIn : SocialText::LT(DEFAULT_ERROR);
    // friendData_ is null on a form whose Init has not run, hence the fallback.
    const int max = friendData_ ? friendData_->FRIEND_MAX : 5;
    msg = StringUtil::Replace(msg, "|", "");
    // Split first and fill once, so that a name can neither add a line nor a placeholder.
    const auto pieces = StringUtil::Split(msg, "&", false);
    Vector<std::string> lines;
    for (const std::string& piece : pieces) {
        lines.Add(SocialText::Fill(StringUtil::Replace(piece, "<friend_max>", std::to_string(max)),
                                   args.value_or("")));
    }
    if (lines.Size() >= 2) return MakeErrorMsgForm(lines[0], lines[1]);
    return SubForm::MakeDialog(lines.IsEmpty() ? "" : lines[0]);
}

std::shared_ptr<FriendForm> FriendForm::MakeErrorMsgForm(const std::string& msg, const std::string& msgSub) {
    auto form = std::make_shared<FriendForm>(TYPE_ERROR_MSG);
    form->textLay_.SetSize(140, 44);
    form->textLay_.SetColor(COLOR_BLACK);
    form->textLay_.SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    form->textLay_.SetLineSpace(4);
    form->textLay_.SetText(msg);
    form->textLay_.Flush();
    form->text_ = msgSub;
    return form;
}

int FriendForm::GetTouchValue(int type, int index) {
    const int kind = type & game::VALUE_KIND_MASK;
    if (kind == GameView::VALUE_SELECT) return select_;
    if (kind == VALUE_MAIL) return select2_;
    return MyFormBase::GetTouchValue(type, index);
}

void FriendForm::SetTouchValue(int type, int value) {
    const int kind = type & game::VALUE_KIND_MASK;
    if (kind == GameView::VALUE_SELECT) {
        select_ = value;
        // On the list, touch values past the rows mean the bottom buttons. With five rows, 5 gives
        // select2_ 0, the explanation, and 6 gives select2_ 1, the invitation.
        if (type_ == TYPE_FRIEND_LIST && value > 4) {
            select_ = BOTTOM_ROW;
            select2_ = value - BOTTOM_ROW;
        }
    } else if (kind == VALUE_MAIL) {
        select2_ = value;
    } else {
        MyFormBase::SetTouchValue(type, value);
    }
}

std::string FriendForm::ToString() const {
    return "FriendForm:" + std::to_string(type_);
}

// Workers

void FriendForm::StartWorker(Work work, const std::string& name) {
    // Set on the calling thread before the start, so the next update already ignores keys and
    // cannot start a second worker.
    working_ = true;
    // Shared ownership keeps the form alive until the worker ends, even if the form is popped
    // meanwhile.
    auto self = std::static_pointer_cast<FriendForm>(shared_from_this());
    framework::JThread([self, work, name] {
        try {
            (self.get()->*work)();
        } catch (const std::exception& e) {
            Log::Info("the friends screen's " + name + " failed: " + framework::DescribeException(e));
        }
        // Cleared last, after the screens have been changed, and also when the method threw a
        // standard exception.
        self->working_ = false;
    }).Start();
}

std::optional<std::string> FriendForm::ServerText() {
    return framework::Http::PopErrorText();
}

void FriendForm::PushError(const std::optional<std::string>& msg, const std::optional<std::string>& args) {
    Push(MakeErrorDialog(msg, args));
}

// Saves, reports the play minutes if they changed, then fetches the lists. A failure shows the
// general message and closes the list.
void FriendForm::WorkListStart() {
    try {
        OrvaneBase::GetInstance().Save();
        const int minutes = friendData_->GetInt(FriendData::FRISAVEI_MINUTE_MY);
        // previousUpdateMinute_ starts at -1, so the first visit with 12 minutes sends them and a
        // second visit at 12 goes straight to the refresh.
        if (minutes != friendData_->previousUpdateMinute_) {
            friendData_->CgiRegistFriend(std::nullopt, minutes);
            // Reached only if the request did not throw, so minutes that failed to arrive are sent
            // again on the next visit.
            friendData_->previousUpdateMinute_ = minutes;
        }
        friendData_->RefreshFriendList();
    } catch (const std::exception& e) {
        Log::Info(e);
        // The service's text is taken out and dropped, as the general message is shown here; left
        // waiting, it could turn up with a later error.
        ServerText();
        PushError(std::nullopt, std::nullopt);
        Pop();
    }
}

// The service must accept the nickname before it is stored and saved, so a refused one never
// becomes the local name. On failure the screen stays open for another try.
void FriendForm::WorkRegister() {
    try {
        friendData_->CgiRegistFriend(text_, friendData_->GetInt(FriendData::FRISAVEI_MINUTE_MY));
        friendData_->SetFriendName(text_);
        OrvaneBase::GetInstance().Save();
        bool booting = false;
        for (int i = 0; i < formMan_->GetFormsNum(); ++i) {
            booting = booting || formMan_->GetForm(i)->GetId() == AppData::FORMID_BOOT;
        }
        // During the boot the nickname is only asked for and the screen closes. Otherwise the
        // friend list takes its place.
        if (!booting) Push(std::make_shared<FriendForm>(TYPE_FRIEND_LIST));
        Pop();
    } catch (const std::exception& e) {
        Log::Info(e);
        ServerText();
        PushError(std::nullopt, std::nullopt);
    }
}

void FriendForm::WorkRename() {
    try {
        friendData_->CgiRegistFriend(text_, -1);
        friendData_->SetFriendName(text_);
        OrvaneBase::GetInstance().Save();
        Pop();
    } catch (const std::exception& e) {
        Log::Info(e);
        ServerText();
        PushError(std::nullopt, std::nullopt);
    }
}

void FriendForm::WorkSearch() {
    try {
        const FriendPtr found = friendData_->CgiSearchFriend(text2_);
        if (!found) {
            // Nobody answers to the id: say so, and stay on the search.
            PushError(std::nullopt, std::nullopt);
            return;
        }
        auto apply = std::make_shared<FriendForm>(TYPE_APPLY);
        apply->friend_ = found;
        // The search is not popped, so leaving the application screen returns to it with the typed
        // ID.
        Push(apply);
    } catch (const std::exception& e) {
        Log::Info(e);
        PushError(ServerText(), std::nullopt);
    }
}

// Replaces this screen with the confirmation on success. On failure it stays open beneath the
// error, whose placeholder receives the friend's name.
void FriendForm::WorkApply() {
    try {
        friendData_->CgiApplyFriend(friend_->friendId_.value_or(""));
        auto confirm = std::make_shared<FriendForm>(TYPE_APPLY_CONFIRM);
        confirm->friend_ = friend_;
        Push(confirm);
        Pop();
    } catch (const std::exception& e) {
        Log::Info(e);
        PushError(ServerText(), friend_->name_);
    }
}

void FriendForm::WorkApprove() {
    try {
        friendData_->CgiApproveFriend(friend_->friendId_.value_or(""));
        auto done = std::make_shared<FriendForm>(TYPE_APPROVE2);
        done->friend_ = friend_;
        // Set before the push, so that UpdateApprove finds it once the message has been closed.
        next_ = done;
        Push(done);
    } catch (const std::exception& e) {
        Log::Info(e);
        PushError(ServerText(), friend_->name_);
    }
}

// Moves the approval screen on to the next waiting request, or closes it when the fresh list has
// none.
void FriendForm::WorkAfterApproval() {
    try {
        friendData_->RefreshFriendList();
        const Vector<FriendPtr> requests = friendData_->GetApplyList();
        if (requests.IsEmpty()) {
            Pop();
        } else {
            friend_ = requests[0];
        }
    } catch (const std::exception& e) {
        Log::Info(e);
        PushError(ServerText(), std::nullopt);
    }
}

// Serves both refusing a request and deleting a friend. The lists are refreshed before the Pop
// because the screen beneath reads them as soon as it is updated again.
void FriendForm::WorkRefuse() {
    try {
        friendData_->CgiRefuseFriend(friend_->friendId_.value_or(""));
        friendData_->RefreshFriendList();
        Pop();
    } catch (const std::exception& e) {
        Log::Info(e);
        PushError(ServerText(), friend_->name_);
    }
}

}  // namespace online::social

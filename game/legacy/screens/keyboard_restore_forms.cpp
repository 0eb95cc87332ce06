/*
 * Runs two forms that each do one job and then close themselves by returning Pop() from Update.
 * The keyboard form finishes within its first update and leaves the answer in its own fields. The
 * restore form starts a worker in Init and polls for the result on later updates. The two threads
 * meet in the shared Work block, where the release store and acquiring load of the result make the
 * unlocked message readable.
 */
#include "game/legacy/screens/keyboard_restore_forms.h"

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/main_panel.h"
#include "online/store/billing_manager.h"
#include "platform/threads.h"

namespace legacy::screens {

std::shared_ptr<KeyboardForm> KeyboardForm::MakeKeyboardForm(int inputID, const std::string& title,
                                                             const std::string& text, int maxLength) {
    auto form = std::make_shared<KeyboardForm>();
    form->inputID_ = inputID;
    form->title_ = title;
    form->text_ = text;
    form->maxLength_ = maxLength;
    return form;
}

bool KeyboardForm::Init() {
    MyFormBase::Init();
    frame_ = 0;
    SetSoftLabel("", "");
    return true;
}

bool KeyboardForm::Update() {
    MyFormBase::Update();
    Advance(frame_);
    game::MainPanel panel(title_, text_, maxLength_);
    if (const auto entered = panel.Show(framework::Canvas::GetInstance())) {
        isChange_ = true;
        resultText_ = *entered;
    } else {
        // isChange_ stays false here, so the opener can tell a cancelled entry from one that
        // confirmed the same text again.
        resultText_ = text_;
    }
    return Pop();
}

bool KeyboardForm::Finish() {
    MyFormBase::Finish();
    return true;
}

bool RestoreForm::Init() {
    MyFormBase::Init();
    SetSoftLabel("", "");
    // The lambda copies the shared pointer and not `this`, so the block it writes to exists even
    // after the form is gone.
    platform::Threads::Start([work = work_] {
        std::string message;
        bool restored = false;
        if (online::store::BillingManager* billing = online::store::BillingManager::GetInstance()) {
            try {
                restored = billing->CallRestoreFlow(message);
            } catch (const std::exception& error) {
                // The player is shown the game's own words in the game's language; the cause goes to the log.
                framework::Log::Info("the purchases were not restored", error);
                message = framework::Language::LT("通信に失敗しました");
            }
        } else {
            message = framework::Language::LT("通信に失敗しました");
        }
        // An empty message stays nullopt, and Update then pushes no dialog. This must come before
        // the store below, because the form reads the message as soon as the result changes.
        if (!message.empty()) work->message = message;
        work->result.store(restored ? 1 : 0, std::memory_order_release);
    });
    return true;
}

bool RestoreForm::Update() {
    MyFormBase::Update();
    if (Result() == -1) return true;
    // Each goes directly above this form, so the dialog waits below the follow-up form.
    if (next_) Push(next_);
    if (work_->message) Push(*work_->message);
    return Pop();
}

}  // namespace legacy::screens

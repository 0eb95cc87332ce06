// FormManagerBase: editing the stack, and the events that travel down it.
#include <algorithm>
#include <optional>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/form_manager_base.h"
#include "framework/base/scope_exit.h"
#include "framework/online/orvane_base.h"
#include "platform/threads.h"

namespace framework {
namespace {

/// Leaves another requester time to ask before the next step begins.
constexpr int RELEASE_PAUSE_MILLIS = 10;

void ShowSoftLabels(const FormBase& form) {
    Canvas::GetInstance().SetSoftLabel(form.leftSoftLabel_, form.rightSoftLabel_, form.softLabel3_,
                                       form.softLabel4_);
}

/// Offers something to the live forms from the top down; true when one of them took it.
template <class Handler>
bool OfferDown(const Vector<std::shared_ptr<FormBase>>& stack, Handler takes) {
    const auto forms = stack;  // A handler may edit the stack.
    for (int i = forms.Size() - 1; i >= 0; --i) {
        if (forms[i]->IsAlive() && takes(*forms[i])) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<FormBase> FormManagerBase::GetTopForm() const {
    return formStack_.IsEmpty() ? nullptr : formStack_.LastElement();
}

bool FormManagerBase::Push(std::shared_ptr<FormBase> form) {
    return Push(nullptr, std::move(form));
}

bool FormManagerBase::Push(const FormBase* position, std::shared_ptr<FormBase> form, bool before) {
    if (termination_) return true;
    // The lambda refers to this call's parameters, so it has to run before Push returns.
    Require(IApplication::GetCurrentApp()).RunOnUiThread([&] { Insert(position, form, before); }, true);
    return true;
}

void FormManagerBase::Insert(const FormBase* position, const std::shared_ptr<FormBase>& form, bool before) {
    // A form already on the stack is only moved and keeps its mode; a new one starts at MODE_NEW.
    if (!formStack_.Remove(form.get())) Require(form).formProcMode_ = FormBase::MODE_NEW;
    // Looked up after the removal, which may shift the indices. On a stack of map, menu and
    // window, the position menu gives anchor 1: the form goes in at 2, or at 1 with `before`. No
    // position, or one that is not alive, gives -1: the top, or index 0 with `before`.
    const int anchor = position && position->IsAlive() ? formStack_.IndexOf(position) : -1;
    const int above = anchor >= 0 ? anchor + 1 : formStack_.Size();
    formStack_.InsertElementAt(form, before ? std::max(anchor, 0) : above);
    drawall_ = true;
    ShowSoftLabels(*GetTopForm());
    form->formManager_ = this;
}

// Only marks the form, which stays on the stack for now, so the search below must skip closing
// forms.
bool FormManagerBase::Pop(FormBase* form) {
    const auto close = [&] {
        if (formStack_.IsEmpty()) return;
        (form ? *form : *GetTopForm()).formProcMode_ = FormBase::MODE_FINISHING;
        drawall_ = true;
        if (formStack_.Size() < 2) return;
        for (int i = formStack_.Size() - 1; i >= 0; --i) {
            FormBase& uncovered = *formStack_[i];
            if (!CheckUsable(uncovered)) continue;
            ShowSoftLabels(uncovered);
            // It may have been waiting for a draw when it was covered; now it need not wait for
            // one.
            if (uncovered.formProcMode_ == FormBase::MODE_UPDATED)
                uncovered.formProcMode_ = FormBase::MODE_READY;
            return;
        }
    };
    Require(IApplication::GetCurrentApp()).RunOnUiThread(close, true);
    return true;
}

bool FormManagerBase::ChangeCurrentForm(std::shared_ptr<FormBase> form, bool async) {
    if (termination_) return true;
    const std::thread::id stepThread = thread_;
    // BeginSynchronize waits for the step thread to arrive, so calling it from that thread would
    // never end. A default id means that no step has run yet and nobody would come to park.
    const bool park = stepThread != std::thread::id() && stepThread != std::this_thread::get_id();
    if (park) BeginSynchronize();
    const ScopeExit release([&] {
        if (park) EndSynchronize();
    });

    asyncChange_ = async;
    const bool wasOnStack = formStack_.Remove(form.get());
    // A form that changes to itself from within its own hook starts afresh: it is off the stack
    // now, so Insert resets it to MODE_NEW. Another form found on the stack goes back with its
    // mode kept.
    const bool restart = !wasOnStack || form == GetCurrentForm();
    for (const auto& other : formStack_) other->formProcMode_ = FormBase::MODE_FINISHING;
    if (restart) {
        // Not through Push: a parked step thread does not serve the UI queue.
        Insert(nullptr, form, false);
    } else {
        formStack_.Add(form);
        ShowSoftLabels(*form);
    }
    RestoreGameState(form);
    return true;
}

// The first visit records whether the game was being played, and a later one restores that record.
void FormManagerBase::RestoreGameState(const std::shared_ptr<FormBase>& form) {
    OrvaneBase& service = OrvaneBase::GetInstance();
    for (const auto& [known, playing] : formIsGame_) {
        if (known == form) return service.SetGameState(playing);
    }
    formIsGame_.emplace_back(form, service.IsGamePlaying());
}

bool FormManagerBase::RemoveAllForms() {
    // Sent before the marking, because OfferDown passes over closing forms.
    ProcessEvent(AppEventType::Exit);
    for (const auto& form : formStack_) form->formProcMode_ = FormBase::MODE_FINISHING;
    return true;
}

void FormManagerBase::ProcessEvent(const AppEvent& evt) {
    if (evt.Type == AppEventType::Exit && std::exchange(notifiedExitEvent_, true)) return;
    OfferDown(formStack_, [&](FormBase& form) { return form.ProcessEvent(evt); });
}

void FormManagerBase::ProcessEvent(AppEventType type, Vector<std::string> args) {
    IApplication* app = IApplication::GetCurrentApp();
    FormManagerBase* manager = app ? app->GetFormManager() : nullptr;
    if (manager) manager->ProcessEvent(AppEvent{type, std::move(args)});
}

void FormManagerBase::ProcessBackKey() {
    // By default a window consumes the key and a main window lets it pass; when nobody takes it,
    // the player is asked whether to quit.
    if (!OfferDown(formStack_, [](FormBase& form) { return form.ProcessBackKey(); })) ShowTerminationDialog();
}

void FormManagerBase::ShowTerminationDialog() {
    showTerminationDialog_ = true;
    endUpdateForm_.reset();
}

bool FormManagerBase::DoTerminationDialog() {
    // Enter keeps the player playing; quitting takes a step to the side.
    constexpr int NO = 1;
    Dialog dialog(Dialog::DIALOG_YESNO, "確認");
    dialog.SetText("ゲームを終了します");
    dialog.SetFocusedButton(NO);
    return dialog.Show() == Dialog::BUTTON_YES;
}

void FormManagerBase::BeginSynchronize() {
    // Several threads may see the flag clear; the exchange lets one win and sends the others back
    // to wait. Waiting for synchronizing_ to fall as well keeps a requester from taking the
    // previous parking for its own.
    do {
        platform::Threads::WaitUntil([this] { return !requestSynchronize_ && !synchronizing_; });
    } while (requestSynchronize_.exchange(true));
    platform::Threads::WaitUntil([this] { return synchronizing_.load(); });
}

void FormManagerBase::SynchronizationPoint() {
    while (requestSynchronize_) {
        synchronizing_ = true;
        platform::Threads::WaitUntil([this] { return !requestSynchronize_; });
        // Cleared before the pause, since the next requester waits for this before it can ask.
        synchronizing_ = false;
        platform::Threads::Sleep(RELEASE_PAUSE_MILLIS);
    }
}

}  // namespace framework

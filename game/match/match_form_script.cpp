// The match screen's own command queue: events, waits and changes of the engine's state, run in order.
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

// Queues commands for the match screen as lists of integers and runs them in order. Element 0 is
// the kind and the arguments follow from element 1. Script works from the front and, after most
// kinds, ends its call, so that what follows waits for the next one.
void Append(CommandQueue& queue, int command, const Vector<int>& arguments) {
    auto queued = std::make_shared<QueuedCommand>(arguments);
    queued->InsertElementAt(command, 0);
    queue.Add(queued);
}

}  // namespace

std::shared_ptr<QueuedCommand> RodovoviMatchForm::GetFirstScript() const {
    return script_.IsEmpty() ? nullptr : script_.FirstElement();
}

void RodovoviMatchForm::ClearScript() {
    script_.Clear();
}

void RodovoviMatchForm::AddCommandWait(int wait) {
    Append(script_, SCR_WAIT, {wait});
}

void RodovoviMatchForm::AddCommandEvent(int evtId) {
    Append(script_, SCR_EVENT, {evtId});
}

void RodovoviMatchForm::AddCommandScene(int on) {
    Append(script_, SCR_SCENE, {on});
}

void RodovoviMatchForm::AddCommandSpecial(const Vector<int>& arg) {
    Append(script_, SCR_SPECIAL, arg);
}

void RodovoviMatchForm::AddCommandCard(const Vector<int>& arg) {
    Append(script_, SCR_CARD, arg);
}

void RodovoviMatchForm::AddCommandGMChangeState(int state) {
    Append(script_, SCR_GM_CHANGESTATE, {state});
}

void RodovoviMatchForm::Script() {
    // A command may clear the queue, so each is held until it has run.
    while (const auto command = GetFirstScript()) {
        const int kind = (*command)[0];
        switch (kind) {
            case SCR_EVENT: apdat_->ExecEvent((*command)[1], apdat_->Save().strs[AppData::SAVES_NAME]); break;
            case SCR_WAIT: Push(SubForm::MakeWait((*command)[1])); break;
            case SCR_GM_CHANGESTATE: gameManager_->ChangeState((*command)[1]); break;
            case SCR_SCENE:
            case SCR_SPECIAL:
            case SCR_CARD: break;
            // An unknown kind is not removed, so it stays at the front of the queue.
            default: return;
        }
        // Removes this very command and not whatever is first, as running it may have changed the
        // queue.
        script_.Remove(command);
        // With a state change, a wait and an event queued, one call runs the first two and the
        // next call runs the event.
        if (kind != SCR_SCENE && kind != SCR_GM_CHANGESTATE) return;
    }
}

}  // namespace game

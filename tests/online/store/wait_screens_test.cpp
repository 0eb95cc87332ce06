// The screens that cover a wait for the network: the HTTP job's form and the purchase overlay.
#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "game/shell/form_manager.h"
#include "online/store/forms/connect_form.h"
#include "online/store/forms/http_form.h"
#include "platform/threads.h"
#include "tests/support/game/game_fixture.h"

namespace online::store {
namespace {

using game::FormManager;

class WaitScreenTest : public game::GameTest {
protected:
    /// Pushes the form and runs its Init, as the form manager's init pass would.
    template <typename Form>
    std::shared_ptr<Form> Open(std::shared_ptr<Form> form) {
        // A form that starts a worker must be in the manager first, as it would be in the game,
        // and Init is called by hand because no frame loop runs here.
        FormManager::GetInstance().Push(form);
        form->Init();
        return form;
    }

    /// Lets the worker run until it has stored its result.
    static void AwaitWorker(const HttpForm& form) {
        // The wait ends when the state leaves THSTATE_RUN or after 5000 ms. The assertion then
        // tells the two apart, but a fatal failure here returns only from this helper, not from
        // the calling test.
        platform::Threads::WaitUntil([&form] { return form.GetThreadState() != HttpForm::THSTATE_RUN; },
                                     5000);
        ASSERT_NE(form.GetThreadState(), HttpForm::THSTATE_RUN);
    }

    // What the result step was given. The recorder writes here by reference, so a Seen must be
    // declared before its form and outlive the form's last Update.
    struct Seen {
        int calls = 0;
        bool succeed = false;
        std::optional<std::string> error;
    };
    static HttpForm::HttpMethod Recorder(Seen& seen) {
        return [&seen](HttpForm&, HttpForm::ResultData& result) {
            // Counting calls, rather than setting a flag, lets a test notice a result that is
            // delivered twice.
            ++seen.calls;
            seen.succeed = result.Succeed;
            seen.error = result.Error;
        };
    }
};

TEST_F(WaitScreenTest, HttpJobWithoutAConnectStepSucceedsAtItsFirstUpdate) {
    Seen seen;
    const auto form = Open(std::make_shared<HttpForm>(nullptr, Recorder(seen)));
    AwaitWorker(*form);
    // The finished worker only stores its result; this Update hands it to the result step and
    // returns the state to THSTATE_NONE. The second Update below therefore finds nothing to
    // deliver and the count stays at 1.
    form->Update();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.succeed);
    EXPECT_EQ(form->GetThreadState(), HttpForm::THSTATE_NONE);
    form->Update();
    EXPECT_EQ(seen.calls, 1);
}

TEST_F(WaitScreenTest, HttpJobFailureReachesTheResultStepOnlyWhenTheFormShowsNoDialog) {
    const auto fail = [](HttpForm&, HttpForm::ResultData&) { throw IOException("no route"); };

    Seen quiet;
    const auto handled = Open(std::make_shared<HttpForm>(fail, Recorder(quiet)));
    // With error processing off, the failure goes to the result step with Succeed false, and no
    // form is pushed. It has to be set before Update, where the failure is dealt with.
    handled->SetProcessError(false);
    AwaitWorker(*handled);
    // Counted after the job's own form was pushed, so any difference comes from Update alone.
    const int formsBefore = FormManager::GetInstance().GetFormsNum();
    handled->Update();
    EXPECT_EQ(quiet.calls, 1);
    EXPECT_FALSE(quiet.succeed);
    EXPECT_EQ(quiet.error, "");  // not an HTTP failure, so no HTTP error text
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), formsBefore);

    Seen shown;
    const auto dialog = Open(std::make_shared<HttpForm>(fail, Recorder(shown)));
    AwaitWorker(*dialog);
    const int formsBeforeDialog = FormManager::GetInstance().GetFormsNum();
    dialog->Update();
    // Here the default setting applies: the error dialog is the one extra form, and the result
    // step is not called in this Update.
    EXPECT_EQ(shown.calls, 0);
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), formsBeforeDialog + 1);
}

TEST_F(WaitScreenTest, OverlayClosesAtOnceWhenItsThreadEndedBeforeIt) {
    // The flag is static, so it can be set before an overlay exists. It must survive construction
    // and Init, or a purchase thread that ends early would leave the overlay up with nobody to
    // close it.
    ConnectForm::close_ = true;
    const auto overlay = Open(std::make_shared<ConnectForm>());
    EXPECT_TRUE(FormManager::GetInstance().CheckUsable(*overlay));
    overlay->Update();
    EXPECT_FALSE(FormManager::GetInstance().CheckUsable(*overlay));

    // Set explicitly so that the second overlay does not depend on what the first one left in the
    // shared flag.
    ConnectForm::close_ = false;
    const auto waiting = Open(std::make_shared<ConnectForm>());
    waiting->Update();
    EXPECT_TRUE(FormManager::GetInstance().CheckUsable(*waiting));
}

}  // namespace
}  // namespace online::store

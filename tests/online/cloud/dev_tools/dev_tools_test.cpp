// The developers' transfer tools: the FTP upload with its progress, and the mail sender's choice of server,
// recipients and attachments.
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>

#include "online/cloud/dev_tools/ftp_uploader.h"
#include "online/cloud/dev_tools/send_mail_helper.h"
#include "online/publisher/debug.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/threads.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace online::cloud {
namespace {

using publisher::Debug;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives a test its own data folder and captured log. Debug and the mail helper hold static state,
// so both are reset before and after a test; otherwise a sender or log hook set in one test would
// reach the next.
class DeveloperTools : public testing::Test {
protected:
    DeveloperTools() {
        Debug::Reset();
        // The hook captures this fixture, so the destructor has to take it out again before the
        // log member goes away.
        Debug::SetPlatformLog(
            [this](publisher::PlatformLogType, const std::string& line) { log.push_back(line); });
        SendMailHelper::Reset();
    }
    ~DeveloperTools() override {
        // Waiting comes first: an upload worker that is still running could touch the folder or
        // the log while they are being torn down.
        platform::Threads::WaitUntil([] { return platform::Threads::GetWorkerCount() == 0; });
        Debug::SetPlatformLog(nullptr);
        Debug::Reset();
        SendMailHelper::Reset();
    }
    // Writes an empty file and stretches it to the wanted size, so files of several MiB need no
    // content in memory. Reusing a name is fine, as the resize fixes the final size.
    std::string File(const std::string& name, std::uintmax_t size) {
        const std::string path = data.path + "/" + name;
        platform::Files::Write(path, std::vector<uint8_t>{});
        std::filesystem::resize_file(path, size);
        return path;
    }

    platform::ScratchDataFolder data;
    std::vector<std::string> log;
};

TEST_F(DeveloperTools, UploadsAFileInChunksReportingTheBytesSentAfterEveryRead) {
    std::vector<uint8_t> bytes(5000);
    // The cast keeps the low byte: i = 37 gives 259 and stores 3.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    const std::string source = data.path + "/save.bin";
    platform::Files::Write(source, bytes);
    platform::Files::CreateFolder(data.path + "/server");

    std::vector<int64_t> progress;
    AsynchronousFtpUpLoader uploader;
    const auto state = uploader.Upload(source, "file://" + data.path + "/server", "dev", "secret",
                                       [&progress](int64_t sent) { progress.push_back(sent); });
    EXPECT_EQ(state->FileName(), source);
    // The outcome and the progress list are looked at only after no worker is left, when nothing
    // can change them.
    ASSERT_TRUE(platform::Threads::WaitUntil([] { return platform::Threads::GetWorkerCount() == 0; }, 10000));
    EXPECT_EQ(state->OperationException(), nullptr);
    // 5000 bytes go as 2048 + 2048 + 904. The fourth read finds nothing more and reports the total
    // of 5000 once again.
    EXPECT_THAT(progress, ElementsAre(2048, 4096, 5000, 5000));
    EXPECT_EQ(platform::Files::Read(data.path + "/server/save.bin"), bytes);
}

TEST_F(DeveloperTools, AFileThatCannotBeReadEndsTheUploadWithItsFailure) {
    AsynchronousFtpUpLoader uploader;
    const auto state =
        uploader.Upload(data.path + "/missing", "file://" + data.path, "dev", "secret", nullptr);
    ASSERT_TRUE(platform::Threads::WaitUntil([] { return platform::Threads::GetWorkerCount() == 0; }, 10000));
    // A missing source does not make Upload throw; the failure arrives in the returned state.
    EXPECT_NE(state->OperationException(), nullptr);
}

TEST_F(DeveloperTools, AttachesFilesOnlyUpToTenWholeMiB) {
    // The limit is on the sum of both files: 6000000 + 5534335 = 11534335 bytes passes, while one
    // byte more is exactly 11 * 1048576 and is refused.
    const struct {
        std::uintmax_t first, second;
        bool attached;
    } cases[] = {
        {11534335, 0, true},  // just under 11 MiB counts as 10
        {11534336, 0, false},
        {6000000, 5534335, true},
        {6000000, 5534336, false},
    };
    for (const auto& c : cases) {
        // The second path has blanks around it. Unless they are trimmed the file is not found, and
        // its size would be missing from the sum.
        const std::vector<std::string> files = {File("a", c.first), " " + File("b", c.second) + " "};
        EXPECT_EQ(SendMailHelper::CheckMailAttachments(files), c.attached) << c.first << " + " << c.second;
        const MailMessage message =
            SendMailHelper::ComposeMailMsg("s", "b", "me@x", {"you@y"}, std::nullopt, files);
        // Attachments go in all together or not at all; the message itself is composed either way.
        EXPECT_EQ(message.attachments.size(), c.attached ? 2u : 0u);
    }
    EXPECT_FALSE(SendMailHelper::CheckMailAttachments(std::nullopt));
}

TEST_F(DeveloperTools, LeavesOutRecipientsWithoutAnAtSign) {
    const MailMessage message =
        SendMailHelper::ComposeMailMsg("TestMailSubject", "<b>hi</b>", "me@x", {"you@y", "nobody", "them@z"},
                                       std::vector<std::string>{"cc"}, std::nullopt);
    EXPECT_THAT(message.to, ElementsAre("you@y", "them@z"));
    EXPECT_TRUE(message.cc.empty());
    EXPECT_TRUE(message.isBodyHtml);
    // One line for each dropped address, those of the to list before those of the cc list.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_THAT(log[0], HasSubstr("Have a wrong mailbox address! nobody"));
    EXPECT_THAT(log[1], HasSubstr("Have a wrong mailbox address! cc"));
}

TEST_F(DeveloperTools, TakesTheProvidersServerAndTheSendersSettings) {
    SendMailHelper::SendMail("s", "b", "me@x", {"you@y"}, std::nullopt, std::nullopt);
    EXPECT_EQ(SendMailHelper::Client(), nullptr) << "no sender, nothing sent";
    ASSERT_EQ(log.size(), 1u);

    // A provider setting holds a mail domain and its server with a blank between them. The
    // sender's part after the at sign picks the entry.
    platform::Preferences::SetString(SendMailHelper::PROVIDER_SETTINGS[2], "mail.example smtp.mail.example");
    SendMailHelper::SetMailSender("dev@mail.example", "pw", "Dev");
    ASSERT_NE(SendMailHelper::Client(), nullptr);
    EXPECT_EQ(SendMailHelper::Client()->host, "smtp.mail.example");
    EXPECT_EQ(SendMailHelper::Client()->port, 25);
    EXPECT_EQ(SendMailHelper::Client()->timeout, 5000);
    SendMailHelper::SetMailSender("dev@elsewhere.example", "pw", "Dev");
    // A domain that no provider lists replaces the earlier client with one whose host is empty;
    // the old host does not linger.
    EXPECT_EQ(SendMailHelper::Client()->host, "");

    platform::Preferences::SetString(SendMailHelper::SENDER_SETTING, "dev@mail.example");
    platform::Preferences::SetString(SendMailHelper::FEEDBACK_SETTING, "nobody");
    SendMailHelper::TestCode();
    EXPECT_EQ(SendMailHelper::Client()->password, "quembry") << "the password setting's default";
    platform::Preferences::SetString(SendMailHelper::PASSWORD_SETTING, "changed");
    // The second run picks up the new value, so TestCode reads the preferences on each call.
    SendMailHelper::TestCode();
    EXPECT_EQ(SendMailHelper::Client()->password, "changed");
}

}  // namespace
}  // namespace online::cloud

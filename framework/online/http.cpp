/*
 * Runs blocking requests and turns each reply into parts, or into an exception with error state
 * left behind for the caller to query. Http::Connect takes the calling thread's slot, puts a fresh
 * HttpObject in it and runs the request there without holding the lock. HttpObject::Connect
 * repeats Attempt for as long as a retry is allowed and the player agrees; Attempt prepares the
 * address and body, Transfer waits for the answer and ReadReply unpacks it. The slot list and the
 * runner pointers in it are shared between threads under lock_, and the error getters find their
 * runner through that list.
 */
#include "framework/online/http.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/clock_time.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/stream_util.h"
#include "framework/native/orvane_plugin.h"
#include "framework/text/language.h"
#include "platform/clock.h"
#include "platform/http.h"

namespace framework {
namespace {

/// Marks the end of a request body, so that the server can tell a cut one.
constexpr int POST_END_MARK = 1234567890;
constexpr int64_t RETRY_PAUSE_MILLIS = 500;
constexpr int RETRY_ANSWER = Dialog::BUTTON_YES;

constexpr int FIRST_ERROR_STATUS = 400;
constexpr int NOT_FOUND_STATUS = 404;

/// What the player is told when the server answered with an error status such as "404 Not Found": the
/// connection worked, so the cause is the address or the server, never the player's signal.
std::string AnsweredWithError(int status, const std::string& statusLine) {
    return Language::LT(status == NOT_FOUND_STATUS ? "そのアドレスには何もありませんでした。(<0>)"
                                                   : "サーバーに断られました。(<0>)",
                        statusLine);
}

bool OnUiThread() {
    // Without a current application the answer is false.
    const IApplication* app = IApplication::GetCurrentApp();
    return app && app->CheckUiThread();
}

/// True to try again.
bool AskRetry() {
    const bool japanese = Language::Japanese();
    Dialog dialog(Dialog::DIALOG_YESNO, japanese ? "接続確認" : "Connection");
    dialog.SetText(
        japanese ? "ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない可能性があります。"
                 : "Failure to network connection. \nOr radio waves do not, there is a possibility "
                   "that the communication is not permitted.");
    dialog.SetButtons(StringUtil::Split(japanese ? "再接続,中止" : "Retry,Cancel", ","));
    return dialog.Show() == RETRY_ANSWER;
}

/// The second line of an error report, or its whole text when the report has no code.
void ReadErrorReport(ByteView rest, int& errorCode, std::optional<std::string>& errorText) {
    const std::string text = JString::New(Bytes(rest.begin(), rest.end()));
    const Vector<std::string> lines = StringUtil::Split(text, "\n");
    try {
        // A report "3\nA|B" gives code 3 and the text "A\nB". With the code alone, errorText stays
        // unset and GetErrorText falls back to its general advice.
        errorCode = JInteger::ParseInt(lines.IsEmpty() ? "" : lines[0]);
        // A code of 0 would read as no error, so it is replaced.
        if (errorCode == 0) errorCode = HttpObject::ERROR_CONNECTION;
        if (lines.Size() > 1) errorText = StringUtil::Replace(lines[1], "|", "\n");
    } catch (const std::exception&) {
        errorCode = HttpObject::ERROR_CONNECTION;
        // The text did not start with a number, so it may be a whole HTML page. It is flattened
        // for display: "<br>" becomes "(br)" and the lines are joined by spaces. "\r\n" must be
        // replaced before "\n", or the "\r" would remain.
        std::string shown = StringUtil::Replace(text, "<", "(");
        shown = StringUtil::Replace(shown, ">", ")");
        shown = StringUtil::Replace(shown, "\r\n", " ");
        errorText = StringUtil::Replace(shown, "\n", " ");
    }
    if (Config::PRINT) Log::Info(fmt::format("Http\t\t[error]{}:{}", errorCode, errorText.value_or("")));
}

}  // namespace

Bytes HttpObject::Connect(const std::string& url, const std::optional<Bytes>& send, bool check) {
    // Taking the first part is sound because ReadReply, when not splitting, returns at least one
    // part, if need be an empty one.
    return Connect(url, send, check, false)[0];
}

Vector<Bytes> HttpObject::Connect(const std::string& url, const std::optional<Bytes>& send, bool check,
                                  bool split) {
    // The first failure asks at once; from the second on, a pause of 500 ms comes before the
    // dialog. When the player declines, the exception of the latest attempt goes to the caller.
    for (int dialogs = 0;; ++dialogs) {
        try {
            return Attempt(url, send, check, split);
        } catch (const std::exception&) {
            if (!askRetry_) throw;
            if (dialogs > 0) JThread::Sleep(RETRY_PAUSE_MILLIS);
            if (!AskRetry()) throw;
        }
    }
}

Vector<Bytes> HttpObject::Attempt(const std::string& url, const std::optional<Bytes>& send, bool check,
                                  bool split) {
    // Cleared for each attempt, because Connect reads it after a failure: a flag left from an
    // earlier timeout would offer a retry for a server's error report.
    askRetry_ = false;
    // The ranking service has closed; its answer is always the empty table.
    if (url.find("get_score.php") != std::string::npos) return {StringEx::GetBytes("OK\n0,0")};

    errorUrl_.clear();
    errorCode_ = 0;
    errorText_.reset();
    // The time stamp joins an existing query with "&" and otherwise starts one: "a?b=1" becomes
    // "a?b=1&_ts=...".
    const std::string full = url + (url.find('?') != std::string::npos ? "&" : "?") + GetTimeStampParam();
    if (Config::TRACE_URL && Config::PRINT) Log::Info("[URL] " + full);

    // The mark is added to a copy, so a retry starts from the unmarked body and does not carry the
    // mark twice.
    std::optional<Bytes> body = send;
    if (body && Config::POST_MARK) {
        ByteArrayOutputStream marked;
        StreamUtil::Write(marked, *body);
        StreamUtil::WriteInt(marked, POST_END_MARK);
        body = marked.ToByteArray();
    }
    // The address checks lie inside the try so that their failures also record the URL and a code.
    try {
        // Without a configured host the address has no scheme: nothing may leave the machine for it.
        if (!url.starts_with("http://") && !url.starts_with("https://")) {
            throw IOException("no server is set for " + url);
        }
        // A carrier gateway's placeholder for a subscriber id is never sent on.
        if (url.find("NULLGWDOCOMO") != std::string::npos)
            throw IOException("the address names no subscriber");
        const std::optional<Bytes> reply = Transfer(full, body);
        // An empty result means only that the time ran out; Transfer reports other failures by
        // throwing.
        if (!reply) {
            askRetry_ = IsRetryEnable;
            throw IOException("timeout");
        }
        return ReadReply(*reply, check, split, errorCode_, errorText_);
    } catch (const std::exception&) {
        errorUrl_ = full;
        // A code that ReadReply took from the server's report is kept; any other failure gets the
        // general one.
        if (errorCode_ == 0) errorCode_ = ERROR_CONNECTION;
        throw;
    }
}

std::optional<Bytes> HttpObject::Transfer(const std::string& url, const std::optional<Bytes>& send) {
    // The server keeps real time: on the virtual clock, frames may run far ahead of its answer.
    const int64_t begin = platform::Clock::RealUptimeMillis();
    platform::HttpRequest request(url, send);
    while (!request.IsDone()) {
        // The limit covers the whole exchange, not the time since the last data. It is tested
        // before each 10 ms sleep, so the wait can overrun 60 seconds slightly.
        if (platform::Clock::RealUptimeMillis() - begin >= TIMEOUT_MILLIS) return std::nullopt;
        JThread::Sleep(POLL_MILLIS);
    }
    if (const std::string error = request.GetError(); !error.empty()) {
        // A transport failure, unlike a report from the server, may be the player's signal: offer a retry.
        askRetry_ = IsRetryEnable;
        // Below 400 no text is stored, so GetErrorText gives its advice about the connection.
        if (const int status = request.GetStatus(); status >= FIRST_ERROR_STATUS)
            errorText_ = AnsweredWithError(status, error);
        throw IOException(error);
    }
    return request.GetBody();
}

// recvSize counts the bytes consumed so far and must move with every read from the stream, since
// the loop's end and the length check below both depend on it.
Vector<Bytes> HttpObject::ReadReply(ByteView reply, bool check, bool split, int& errorCode,
                                    std::optional<std::string>& errorText) {
    const int totalSize = static_cast<int>(reply.size());
    ByteArrayInputStream stream(Bytes(reply.begin(), reply.end()));
    int recvSize = 0;
    if (check) {
        if (totalSize <= 1) throw IOException(fmt::format("response {} bytes", totalSize));
        const Bytes status = StreamUtil::Read(stream, 2);
        recvSize += 2;
        // The separator is skipped whatever byte it is. A bare "OK" is accepted and has an empty
        // body, while "OK\nabc" leaves "abc" from offset 3.
        if (totalSize > 2) {
            StreamUtil::ReadByte(stream);
            recvSize += 1;
        }
        if (status[0] != 'O' || status[1] != 'K') {
            ReadErrorReport(reply.subspan(recvSize), errorCode, errorText);
            // The message is empty because the details are already in errorCode and errorText.
            throw IOException("");
        }
    }
    Vector<Bytes> parts;
    while (recvSize < totalSize) {
        if (split) {
            const int length = StreamUtil::ReadInt(stream);
            recvSize += 4;
            // Comparing with the bytes left, rather than adding length to recvSize, cannot
            // overflow on a huge length. For an 11-byte body, a first length of 3 is checked
            // against 7 left; the next, 0, against 0 left, which gives parts of 3 and 0 bytes.
            if (length < 0 || length > totalSize - recvSize) {
                throw EOFException(
                    fmt::format("a reply part of {} bytes with {} left", length, totalSize - recvSize));
            }
            parts.Add(StreamUtil::Read(stream, length));
            recvSize += length;
        } else {
            parts.Add(StreamUtil::Read(stream));
            recvSize = totalSize;
        }
    }
    // An empty body counts as one empty part when not splitting, which the single-part Connect
    // relies on. With split it yields no parts, so callers must check the size.
    if (parts.IsEmpty() && !split) parts.Add({});
    return parts;
}

std::string HttpObject::GetErrorText() const {
    if (errorText_) return *errorText_;
    if (Language::Japanese()) return Language::TranslateText("通信を許可し電波状況<br>を確認して下さい");
    // The break that the Japanese line takes would leave "network and" on a line of its own in a dialog's
    // width, so the English lines wrap where they fill.
    return "Make sure to allow connection to network and check your signal quality.";
}

std::string HttpObject::PopErrorText() {
    std::string text = GetErrorText();
    // Only the text is cleared; the code and URL stay, and a second call returns the general
    // advice.
    errorText_.reset();
    return text;
}

std::string HttpObject::GetTimeStampParam() {
    JCalendar calendar = JCalendar::GetInstance();
    calendar.SetTimeInMillis(ClockTime::GetTime());
    return fmt::format("_ts={}{:02}{:02}{:02}{:02}{:02}", calendar.Get(JCalendar::YEAR),
                       calendar.Get(JCalendar::MONTH) + 1, calendar.Get(JCalendar::DAY_OF_MONTH),
                       calendar.Get(JCalendar::HOUR_OF_DAY), calendar.Get(JCalendar::MINUTE),
                       calendar.Get(JCalendar::SECOND));
}

Bytes Http::Connect(const std::string& url, const std::optional<Bytes>& send, bool check) {
    return Connect(url, send, check, false)[0];
}

Vector<Bytes> Http::Connect(const std::string& url, const std::optional<Bytes>& send, bool check,
                            bool split) {
    const std::shared_ptr<HttpThread> slot = MakeHttp();
    if (Config::DEBUG && OnUiThread()) {
        // untranslated: a developer's hint, shown only in a debug build
        OrvanePlugin::ShowToast("UIスレッドで通信が行われました。\niOS版ではフリーズします。\n" + url, 0);
    }
    // Runs after success and failure alike, or the slot would count as running and could not be
    // evicted. MoveToFront locks the same non-recursive mutex, so it must be called before the
    // lock is taken here.
    const auto finish = [&] {
        MoveToFront(slot);
        const std::lock_guard lock(lock_);
        slot->connect_ = false;
    };
    try {
        Vector<Bytes> parts = slot->http_->Connect(url, send, check, split);
        finish();
        return parts;
    } catch (const std::exception&) {
        finish();
        throw;
    }
}

// Finds or creates the calling thread's slot, puts it first and marks it as running, all under one
// lock.
std::shared_ptr<Http::HttpThread> Http::MakeHttp() {
    const JThread current = JThread::CurrentThread();
    const std::lock_guard lock(lock_);
    std::shared_ptr<HttpThread> slot;
    for (int i = 0; i < httpThreads_.Size(); ++i) {
        if (httpThreads_[i]->thread_ != current) continue;
        slot = httpThreads_[i];
        httpThreads_.RemoveElementAt(i);
        break;
    }
    if (!slot) {
        slot = std::make_shared<HttpThread>();
        slot->thread_ = current;
    }
    httpThreads_.InsertElementAt(slot, 0);
    slot->connect_ = true;
    // The slot was marked as running above, so it cannot evict itself. With 21 slots, the search
    // starts at index 20 and drops the first idle one it meets. If all are running, none is
    // dropped and the list grows past the limit.
    if (httpThreads_.Size() > MAX_IDLE_SLOTS) {
        for (int i = httpThreads_.Size() - 1; i >= 0; --i) {
            if (httpThreads_[i]->connect_) continue;
            httpThreads_.RemoveElementAt(i);
            break;
        }
    }
    // A new runner starts with no error state, and a getter that still holds the old one can
    // finish with it. A RetryScope on this thread takes precedence over the global switch.
    slot->http_ = std::make_shared<HttpObject>(threadRetry_.value_or(isRetryEnable_.load()));
    return slot;
}

void Http::MoveToFront(const std::shared_ptr<HttpThread>& slot) {
    const std::lock_guard lock(lock_);
    for (int i = 0; i < httpThreads_.Size(); ++i) {
        if (httpThreads_[i] != slot) continue;
        httpThreads_.RemoveElementAt(i);
        httpThreads_.InsertElementAt(slot, 0);
        return;
    }
}

std::shared_ptr<Http::HttpThread> Http::GetHttp() {
    const JThread current = JThread::CurrentThread();
    const std::lock_guard lock(lock_);
    if (httpThreads_.IsEmpty()) return nullptr;
    for (const auto& slot : httpThreads_) {
        if (slot->thread_ == current) return slot;
    }
    // A thread without a slot gets the first idle one, which is the most recently finished because
    // finishing moves a slot to the front. If every slot is running, the front one is used.
    for (const auto& slot : httpThreads_) {
        if (!slot->connect_) return slot;
    }
    return httpThreads_[0];
}

std::shared_ptr<HttpObject> Http::ErrorRunner() {
    // GetHttp locks and releases the mutex itself, so it has to return before the lock is taken
    // here.
    const auto slot = GetHttp();
    if (!slot) return nullptr;
    // The slot's owner replaces its runner under the lock when it starts its next request.
    const std::lock_guard lock(lock_);
    return slot->http_;
}

int Http::GetErrorCode() {
    const auto runner = ErrorRunner();
    return runner ? runner->GetErrorCode() : 0;
}

std::string Http::GetErrorText() {
    const auto runner = ErrorRunner();
    return runner ? runner->GetErrorText() : "";
}

std::string Http::GetErrorUrl() {
    const auto runner = ErrorRunner();
    return runner ? runner->GetErrorUrl() : "";
}

std::string Http::PopErrorText() {
    // For a thread without a slot of its own, this clears the text in another thread's runner, so
    // that thread will no longer find it.
    const auto runner = ErrorRunner();
    return runner ? runner->PopErrorText() : "";
}

int Http::GetSlotCount() {
    // Running and idle slots both count, so the number can exceed MAX_IDLE_SLOTS.
    const std::lock_guard lock(lock_);
    return httpThreads_.Size();
}

}  // namespace framework

/*
 * Receives a save in numbered pieces over POST, keeps it in the database under a generated code,
 * and gives the joined bytes back in ranges over GET. An "info" report opens an upload and must
 * come first; the "save" pieces after it go to the newest upload of the same session. A download
 * can ask for the total size and then read by position and length. The handlers share one
 * SaveUploads, and a plain text list shows the uploads with their codes.
 */
#include "services/social/save_transfer.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <random>

#include "services/database.h"
#include "services/host.h"

namespace services {

namespace {

// Leaves out I, O, 0 and 1, which are easily mistaken for one another when a code is copied by
// hand.
constexpr std::string_view CODE_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::string_view BIN_SUFFIX = ".bin";
/// The file that an empty inquiry code asks for.
constexpr std::string_view DEFAULT_FILE = "save.bin";

// The key over upload and piece lets a piece that is sent again replace the earlier one. The
// received time is set when the row is created and is not renewed by later reports or pieces.
const char* const SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS save_uploads (id INTEGER PRIMARY KEY, session TEXT NOT NULL, "
    "code TEXT NOT NULL UNIQUE, info TEXT NOT NULL, received INTEGER NOT NULL DEFAULT (strftime('%s')))",
    "CREATE TABLE IF NOT EXISTS save_pieces (upload INTEGER NOT NULL REFERENCES save_uploads(id), "
    "piece INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (upload, piece))",
};

// The generator is seeded once per thread, so no lock is needed. A code may repeat; TakeReport
// checks for that.
std::string NewCode() {
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> letter(0, CODE_LETTERS.size() - 1);
    std::string code;
    for (size_t i = 0; i < SaveUploads::CODE_LENGTH; ++i) code += CODE_LETTERS[letter(random)];
    return code;
}

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and "+5" give
// none. "-1" is accepted, so callers check the sign themselves.
std::optional<int> ParseNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The body without the end mark; none when the mark is missing.
std::optional<framework::Bytes> WithoutEndMark(const std::string& body) {
    if (body.size() < 4) return std::nullopt;
    uint32_t mark = 0;
    // Reads the last four bytes with the most significant first: 01 02 03 04 gives 0x01020304.
    // Without the cast, a byte from 0x80 up could be sign-extended and overwrite the higher bits.
    for (size_t i = body.size() - 4; i < body.size(); ++i) mark = mark << 8 | static_cast<uint8_t>(body[i]);
    if (mark != SaveUploads::POST_END_MARK) return std::nullopt;
    return framework::Bytes(body.begin(), body.end() - 4);
}

// Sets no status, so a client tells a refusal by the text "NG".
void Answer(httplib::Response& response, std::string_view body) {
    response.set_content(std::string(body), "application/octet-stream");
}

/// The code of "&load=CODE.bin"; none when it is not a code. The default file has the empty code.
std::optional<std::string> LoadedCode(const httplib::Request& request) {
    const std::string load = request.get_param_value("load");
    // Must come before the suffix check, which would cut this name to "save" and judge it as a
    // code.
    if (load == DEFAULT_FILE) return "";
    if (!load.ends_with(BIN_SUFFIX)) return std::nullopt;
    std::string code = load.substr(0, load.size() - BIN_SUFFIX.size());
    if (!SaveUploads::IsCode(code)) return std::nullopt;
    return code;
}

void Upload(SaveUploads& uploads, const httplib::Request& request, httplib::Response& response) {
    // The report and its pieces must carry the same date and uid, since this text is all that
    // links them.
    const std::string session = request.get_param_value("date") + "|" + request.get_param_value("uid");
    const auto body = WithoutEndMark(request.body);
    const auto index = ParseNumber(request.get_param_value("index"));
    const std::string file = request.get_param_value("file");
    bool taken = false;
    if (body && index && file == "info" && *index == 0) {
        // The new code is not part of the answer; it can be read from the list of uploads.
        uploads.TakeReport(session, std::string(body->begin(), body->end()));
        taken = true;
    } else if (body && index && file == "save") {
        taken = uploads.TakePiece(session, *index, *body);
    }
    Answer(response, taken ? "OK\n" : "NG");
}

void Download(SaveUploads& uploads, const httplib::Request& request, httplib::Response& response) {
    const auto code = LoadedCode(request);
    // No code at all means a malformed name; an empty code is the default file and goes on.
    if (!code) return Answer(response, "NG");
    // Nothing has been prepared under the default name.
    const auto package = code->empty() ? std::nullopt : uploads.Package(*code);
    const size_t size = package ? package->size() : 0;
    // An unknown code and the default file both report a size of 0 here, not "NG".
    if (request.has_param("size")) return Answer(response, std::to_string(size));
    const auto position = ParseNumber(request.get_param_value("pos"));
    const auto length = ParseNumber(request.get_param_value("len"));
    // The sign checks come before the casts, and the sum is made in size_t so that two large ints
    // do not overflow. With a size of 100, position 90 and length 10 pass, while length 11 is
    // refused.
    if (!package || !position || !length || *position < 0 || *length <= 0 ||
        static_cast<size_t>(*position) + static_cast<size_t>(*length) > size) {
        return Answer(response, "NG");
    }
    Answer(response, std::string_view(reinterpret_cast<const char*>(package->data()) + *position, *length));
}

}  // namespace

SaveUploads::SaveUploads(Database& db) : db_(db) {
    for (const char* statement : SCHEMA) db_.Execute(statement);
}

bool SaveUploads::IsCode(const std::string& code) {
    return !code.empty() && code.size() <= MAX_CODE_LENGTH &&
           std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// A report repeated before the first piece updates the open upload and keeps its code. Once a
// piece is stored, the next report of that session opens a new upload with a new code.
std::string SaveUploads::TakeReport(const std::string& session, const std::string& info) {
    return db_.Transaction([&] {
        const auto open = db_.Query(
            "SELECT id, code FROM save_uploads WHERE session = ?1 AND NOT EXISTS "
            "(SELECT 1 FROM save_pieces WHERE upload = save_uploads.id) ORDER BY id DESC LIMIT 1",
            {session});
        if (!open.empty()) {
            db_.Execute("UPDATE save_uploads SET info = ?1 WHERE id = ?2", {info, open[0][0]});
            return AsText(open[0][1]);
        }
        for (;;) {
            const std::string code = NewCode();
            // Draws again while the code is taken; the UNIQUE column would otherwise make the
            // insert fail.
            if (db_.QueryValue("SELECT 1 FROM save_uploads WHERE code = ?1", {code})) continue;
            db_.Execute("INSERT INTO save_uploads (session, code, info) VALUES (?1, ?2, ?3)",
                        {session, code, info});
            return code;
        }
    });
}

bool SaveUploads::TakePiece(const std::string& session, int index, const framework::Bytes& piece) {
    return db_.Transaction([&] {
        const auto upload = db_.QueryValue(
            "SELECT id FROM save_uploads WHERE session = ?1 ORDER BY id DESC LIMIT 1", {session});
        if (!upload || index < 0) return false;
        const int64_t pieces =
            AsInteger(*db_.QueryValue("SELECT count(*) FROM save_pieces WHERE upload = ?1", {*upload}));
        // Keeps the pieces free of gaps, so their count is also the next index: with 0 to 2
        // stored, 3 appends, 0 to 2 replace, and 4 is refused.
        if (index > pieces) return false;
        db_.Execute("INSERT OR REPLACE INTO save_pieces (upload, piece, data) VALUES (?1, ?2, ?3)",
                    {*upload, int64_t{index}, piece});
        return true;
    });
}

// None for an unknown code, but an empty package for an upload that has a report and no pieces
// yet.
std::optional<framework::Bytes> SaveUploads::Package(const std::string& code) {
    const auto upload = db_.QueryValue("SELECT id FROM save_uploads WHERE code = ?1", {code});
    if (!upload) return std::nullopt;
    framework::Bytes package;
    for (const Row& row :
         db_.Query("SELECT data FROM save_pieces WHERE upload = ?1 ORDER BY piece", {*upload})) {
        const framework::Bytes piece = AsBytes(row[0]);
        package.insert(package.end(), piece.begin(), piece.end());
    }
    return package;
}

// Newest upload first, one line each: code, time in UTC, total bytes and the first line of the
// report. The coalesce turns the NULL sum of an upload without pieces into 0.
std::string SaveUploads::List() {
    std::string list;
    const auto rows = db_.Query(
        "SELECT code, datetime(received, 'unixepoch'), (SELECT coalesce(sum(length(data)), 0) "
        "FROM save_pieces WHERE upload = save_uploads.id), info FROM save_uploads ORDER BY id DESC");
    for (const Row& row : rows) {
        const std::string info = AsText(row[3]);
        // Without a line break find gives npos, and substr then takes the whole report.
        list += AsText(row[0]) + "\t" + AsText(row[1]) + "\t" + std::to_string(AsInteger(row[2])) + "\t" +
                info.substr(0, info.find('\n')) + "\n";
    }
    return list;
}

void StartSaveTransfer(Host& host) {
    auto uploads = std::make_shared<SaveUploads>(host.Db());
    // Matches save.php at the root or below any path, such as "/a/b/save.php"; the method alone
    // separates upload from download.
    const std::string script = R"((/.*)?/save\.php)";
    host.Web().Post(script, [uploads](const httplib::Request& request, httplib::Response& response) {
        Upload(*uploads, request, response);
    });
    host.Web().Get(script, [uploads](const httplib::Request& request, httplib::Response& response) {
        Download(*uploads, request, response);
    });
    host.Web().Get("/support/saves", [uploads](const httplib::Request&, httplib::Response& response) {
        response.set_content(uploads->List(), "text/plain; charset=utf-8");
    });
}

}  // namespace services

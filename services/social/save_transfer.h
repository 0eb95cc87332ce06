// The support service's save script: it keeps the reports and save packages that players send, gives each
// an inquiry code, and hands a package back in pieces to whoever names its code.
#pragma once

#include <optional>
#include <string>

#include "framework/base/bytes.h"

namespace services {

class Database;
class Host;

void StartSaveTransfer(Host& host);

/// The saves that players have sent, newest first, with the codes that bring them back.
class SaveUploads {
public:
    /// The tail that the game's HTTP layer puts after every body it posts.
    static constexpr uint32_t POST_END_MARK = 1234567890;
    static constexpr size_t CODE_LENGTH = 8;
    static constexpr size_t MAX_CODE_LENGTH = 12;

    explicit SaveUploads(Database& db);

    /// Starts an upload for the screen that `session` names, or takes a repeated report for one that has
    /// no piece yet. Returns the upload's inquiry code.
    std::string TakeReport(const std::string& session, const std::string& info);
    /// False when the session has no report, or the index would leave a gap.
    bool TakePiece(const std::string& session, int index, const framework::Bytes& piece);
    /// The package behind a code; none for an unknown code.
    std::optional<framework::Bytes> Package(const std::string& code);

    /// One line per upload, newest first: its code, when it came, its package's size and the report's
    /// first line, for support staff to find the code of a player's upload.
    std::string List();

    /// True for a code of up to MAX_CODE_LENGTH ASCII letters and digits.
    static bool IsCode(const std::string& code);

private:
    Database& db_;
};

}  // namespace services

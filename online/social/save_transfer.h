// The save transfer: what a package sent to the support service holds, and the requests that carry it, or
// a prepared one that comes back, in pieces.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "online/cloud/save_package.h"

namespace online::social {

using cloud::SavePackage;
using framework::Bytes;
using framework::ByteView;
using framework::Vector;

/// What a transfer carries; the number is also the package's marker byte.
struct SaveKind {
    static constexpr int MANUAL1 = 0;
    static constexpr int MANUAL2 = 1;
    static constexpr int AUTO1 = 10;
    static constexpr int AUTO2 = 11;
    static constexpr int ALL = -1;      ///< every record of the save store
    static constexpr int SCRATCH = -2;  ///< the two scratch pads
    static constexpr int ERROR_TEXT = -3;
    static constexpr int RECEIVE = -4;  ///< not a kind of data: the row that downloads

    static bool IsAuto(int kind) { return kind >= 10 && kind <= 19; }
    static int Slot(int kind) { return kind % 10; }
    /// The record of the save store that a single save lives in.
    static int Record(int kind) { return Slot(kind) + (IsAuto(kind) ? 3 : 1); }
    /// "save1", "auto2", "system" or "all": the last word of the upload's report.
    static std::string Label(int kind);
};

/// The sizes of the pieces in which a package travels.
struct SaveTransfer {
    static constexpr int PIECE_SIZE = 51200;
    /// A download announcing more than this is refused before anything is allocated.
    static constexpr int MAX_DOWNLOAD_SIZE = 16 * 1024 * 1024;
};

/// One request of an upload: the first carries the report, the others the pieces of the package.
struct UploadPiece {
    Bytes body;
    std::string file;  ///< "info" or "save"
    std::string index;
};

struct DownloadPiece {
    int position = 0;
    int length = 0;
};

/// The report, then the package cut into pieces of at most SaveTransfer::PIECE_SIZE bytes.
std::deque<UploadPiece> CutUpload(const std::string& info, ByteView package);
std::deque<DownloadPiece> PlanDownload(int total);

/// Throws when the service refused: a reply of two or more bytes that begins with "NG".
void CheckRefusal(ByteView reply);
/// The announced size of a download; throws on a refusal, a text that is no number, or a size below 0 or
/// above MAX_DOWNLOAD_SIZE.
int ParseDownloadSize(ByteView reply);
/// The query part that names the file behind an inquiry code. Everything but ASCII letters and digits is
/// percent-encoded, so that a code cannot add parameters of its own.
std::string LoadQuery(const std::string& code);

}  // namespace online::social

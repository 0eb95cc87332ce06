/*
 * Cuts a transfer into requests of limited size and reads the short text replies of the service.
 * An upload is a queue of one report followed by the package's pieces. For a download, LoadQuery
 * names the file, ParseDownloadSize turns the announced size into a checked number, and
 * PlanDownload divides that number into ranges. Refusals and unusable replies become an
 * IOException.
 */
#include "online/social/save_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "framework/base/exceptions.h"

namespace online::social {

using framework::IOException;

namespace {

bool StartsWith(ByteView data, std::string_view text) {
    return data.size() >= text.size() && std::equal(text.begin(), text.end(), data.begin());
}

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string SaveKind::Label(int kind) {
    // The negative kinds must be handled before the slot is worked out, since the remainder of a
    // negative number is no slot. Kind 11 gives slot 1 and so "auto2".
    if (kind == ALL) return "system";
    if (kind == SCRATCH) return "all";
    return (IsAuto(kind) ? "auto" : "save") + std::to_string(Slot(kind) + 1);
}

std::deque<UploadPiece> CutUpload(const std::string& info, ByteView package) {
    std::deque<UploadPiece> pieces;
    pieces.push_back({Bytes(info.begin(), info.end()), "info", "0"});
    // The pieces are numbered from 0 apart from the report: 120000 bytes make pieces 0, 1 and 2 of
    // 51200, 51200 and 17600 bytes. An empty package leaves only the report.
    for (size_t begin = 0, index = 0; begin < package.size(); begin += SaveTransfer::PIECE_SIZE, ++index) {
        const size_t end = std::min(package.size(), begin + SaveTransfer::PIECE_SIZE);
        pieces.push_back(
            {Bytes(package.begin() + begin, package.begin() + end), "save", std::to_string(index)});
    }
    return pieces;
}

std::deque<DownloadPiece> PlanDownload(int total) {
    std::deque<DownloadPiece> pieces;
    // The last piece holds just the remainder, and a total of 0 plans no request at all.
    for (int position = 0; position < total; position += SaveTransfer::PIECE_SIZE) {
        pieces.push_back({position, std::min(SaveTransfer::PIECE_SIZE, total - position)});
    }
    return pieces;
}

void CheckRefusal(ByteView reply) {
    if (reply.size() > 1 && StartsWith(reply, "NG")) throw IOException("the service refused the transfer");
}

int ParseDownloadSize(ByteView reply) {
    CheckRefusal(reply);
    const std::string text(reply.begin(), reply.end());
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The number must fill the whole reply, so "12ab" or a trailing line break is refused, as is a
    // number too large for an int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw IOException(fmt::format("the service announced no size but \"{}\"", text.substr(0, 40)));
    }
    if (size < 0 || size > SaveTransfer::MAX_DOWNLOAD_SIZE) {
        throw IOException(fmt::format("the service announced {} bytes, outside 0 to {}", size,
                                      SaveTransfer::MAX_DOWNLOAD_SIZE));
    }
    return size;
}

std::string LoadQuery(const std::string& code) {
    if (code.empty()) return "&load=save.bin";
    std::string query = "&load=";
    for (const char c : code) {
        if (IsLetterOrDigit(c)) {
            query += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers. The code "a
            // b" becomes "&load=a%20b.bin".
            query += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return query + ".bin";
}

}  // namespace online::social

/*
 * Turns an HTTP request into checked parameters and a body, and frames the replies. The
 * constructor strips the end mark from the body, copies the plain parameters, lays the unscrambled
 * ones over them and last checks the body's digest. A mismatch leaves as a MakerRefusal, which
 * Serve passes to ReplyError. Replies put a status line first: OK before raw bytes, NG before a
 * code line and a message line.
 */
#include "services/maker/maker_request.h"

#include <httplib.h>

#include <charconv>

#include "framework/base/byte_array_output_stream.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/url_decoder.h"
#include "framework/io/base64.h"
#include "framework/io/encrypter.h"
#include "framework/io/md5.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_base.h"

namespace services {
namespace {

using framework::Bytes;

/// The tail that the game's HTTP layer puts after every body it posts.
constexpr uint32_t POST_END_MARK = 1234567890;
constexpr size_t MARK_BYTES = 4;

Bytes WithoutEndMark(const std::string& body) {
    Bytes bytes(body.begin(), body.end());
    // A shorter body cannot hold the mark, and without this return the subtraction below would
    // wrap around.
    if (bytes.size() < MARK_BYTES) return bytes;
    uint32_t mark = 0;
    // The mark is read with its high byte first: 1234567890 is the tail 49 96 02 D2 in hex.
    for (size_t i = bytes.size() - MARK_BYTES; i < bytes.size(); ++i) mark = mark << 8 | bytes[i];
    if (mark == POST_END_MARK) bytes.resize(bytes.size() - MARK_BYTES);
    return bytes;
}

}  // namespace

MakerRequest::MakerRequest(const httplib::Request& request) : body_(WithoutEndMark(request.body)) {
    // Of a parameter given twice, emplace keeps the value it meets first.
    for (const auto& [name, value] : request.params) params_.emplace(name, value);
    if (request.has_param("_1")) {
        const std::string scrambled = request.get_param_value("_1");
        // The digest covers the text as sent, before Base64 decoding, so damage is found before
        // anything is decoded.
        if (request.get_param_value("_2") !=
            framework::MD5::GetValue(framework::StringEx::GetBytes(scrambled))) {
            throw MakerRefusal{MAKER_ERROR_CHECK_SUM,
                               "The request was damaged on the way.|Please try again."};
        }
        std::optional<Bytes> hidden = framework::Base64::Decode(scrambled);
        if (!hidden) throw MakerRefusal{MAKER_ERROR_PARAM_NG, "The request could not be read."};
        // Works in place, so it has to come before the split into pairs.
        framework::Encrypter::Decode(*hidden, framework::OrvaneBase::GetScrambleKey());
        for (const std::string& pair :
             framework::StringUtil::Split(framework::JString::New(*hidden), "&", false, true)) {
            // Only the first "=" separates: "a=b=c" gives the value "b=c", and a bare "a" gives an
            // empty value. URL decoding follows the split, so an escaped "&" or "=" stays inside
            // its value.
            const size_t equals = pair.find('=');
            const std::string name = framework::URLDecoder::Decode(pair.substr(0, equals));
            const std::string value =
                equals == std::string::npos ? "" : framework::URLDecoder::Decode(pair.substr(equals + 1));
            // Replaces a plain parameter of the same name; of repeated scrambled ones the last
            // wins.
            params_[name] = value;
        }
    }
    // The digest is compared with the body after its end mark was cut off.
    if (request.has_param("_3") && request.get_param_value("_3") != framework::MD5::GetValue(body_)) {
        throw MakerRefusal{MAKER_ERROR_CHECK_SUM, "The data sent was damaged on the way.|Please try again."};
    }
}

std::optional<std::string> MakerRequest::Param(const std::string& name) const {
    const auto found = params_.find(name);
    if (found == params_.end()) return std::nullopt;
    return found->second;
}

std::string MakerRequest::Required(const std::string& name) const {
    const std::optional<std::string> value = Param(name);
    if (!value || value->empty())
        throw MakerRefusal{MAKER_ERROR_PARAM_MISSING, "The request lacks " + name + "."};
    return *value;
}

int64_t MakerRequest::Number(const std::string& name, int64_t fallback) const {
    const std::optional<std::string> text = Param(name);
    if (!text || text->empty()) return fallback;
    int64_t value = 0;
    // Refuses trailing text such as "12x", a leading "+" or space, and values beyond 64 bits.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        throw MakerRefusal{MAKER_ERROR_PARAM_NG, name + " must be a number."};
    }
    return value;
}

void ReplyOk(httplib::Response& response, const Bytes& body) {
    std::string content = "OK\n";
    content.append(body.begin(), body.end());
    response.set_content(content, "application/octet-stream");
}

void ReplyOk(httplib::Response& response, const std::string& body) {
    ReplyOk(response, framework::StringEx::GetBytes(body));
}

void ReplyParts(httplib::Response& response, const framework::Vector<Bytes>& parts) {
    framework::ByteArrayOutputStream stream;
    for (const Bytes& part : parts) framework::StreamUtil::Write(stream, part, true);
    ReplyOk(response, stream.ToByteArray());
}

void ReplyError(httplib::Response& response, int code, const std::string& message) {
    std::string line = message;
    // A line feed in the message would break the report's three-line form.
    std::erase(line, '\n');
    response.set_content("NG\n" + std::to_string(code) + "\n" + line, "text/plain; charset=utf-8");
}

std::string MakerCgiRoute(const std::string& name) {
    std::string escaped;
    for (const char c : name) {
        // Escaped, the dot matches only itself: "lineup.php" becomes "lineup\.php".
        if (c == '.') escaped += '\\';
        escaped += c;
    }
    return R"(/[a-z]+/gm\d+/cgi/)" + escaped;
}

}  // namespace services

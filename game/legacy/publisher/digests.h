// Text digests, the text cipher of the publisher layer, and the record of one downloaded file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"

namespace legacy::publisher {

/// The MD5 of the text's UTF-8 bytes as 32 upper-case hexadecimal digits.
std::string GetMD5HashFromString(std::string_view str);
/// The MD5 of the bytes as 32 lower-case hexadecimal digits.
std::string GetMD5Hash(framework::ByteView bytedata);
/// DES in cipher-block chaining with PKCS#7 padding, the key's eight ASCII characters serving as key and
/// initialisation vector; upper-case hexadecimal. Another key length throws ArgumentException.
std::string Encrypt(std::string_view pToEncrypt, std::string_view key);
/// Two upper-case hexadecimal digits per byte.
std::string HexStringFromByteArray(framework::ByteView bytes);

/// A file as the download list names it; any field may be missing.
struct DownLoadedObject {
    std::optional<std::string> File;
    std::optional<std::string> Version;
    std::optional<std::string> Md5;
};

}  // namespace legacy::publisher

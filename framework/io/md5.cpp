/*
 * Hashes the buffer in one OpenSSL call and writes each digest byte as two digits, so that 10
 * becomes "0a".
 */
#include "framework/io/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "framework/base/exceptions.h"

namespace framework {

std::string MD5::GetValue(ByteView buf) {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(buf.data(), buf.size(), digest, &size, EVP_md5(), nullptr))
        throw NotSupportedException("MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace framework

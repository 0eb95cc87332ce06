/*
 * Wraps OpenSSL's big numbers as a value type and supplies the digests and byte forms used with
 * them. Arithmetic writes to a fresh number and leaves its operands unchanged. Numbers enter a
 * hash through their shortest big-endian bytes, which FinalizeHash joins with the other parts
 * before digesting.
 */
#include "online/net/hash_utilities.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <algorithm>
#include <stdexcept>

namespace online::net {

// Owns one number. Freeing it also wipes its memory, which matters because such a number can be a
// session key.
struct BigInteger::Impl {
    BIGNUM* n = BN_new();
    ~Impl() { BN_clear_free(n); }
};

namespace {

struct Context {
    BN_CTX* ctx = BN_CTX_new();
    ~Context() { BN_CTX_free(ctx); }
};

}  // namespace

BigInteger::BigInteger() : impl_(std::make_unique<Impl>()) {}
BigInteger::BigInteger(uint32_t value) : BigInteger() {
    BN_set_word(impl_->n, value);
}
BigInteger::BigInteger(const BigInteger& other) : BigInteger() {
    BN_copy(impl_->n, other.impl_->n);
}
BigInteger& BigInteger::operator=(const BigInteger& other) {
    // Copies the value into the number already held, so the two objects never share one.
    BN_copy(impl_->n, other.impl_->n);
    return *this;
}
BigInteger::~BigInteger() = default;

BigInteger BigInteger::FromBytes(ByteView bytes) {
    BigInteger value;
    BN_bin2bn(bytes.data(), int(bytes.size()), value.impl_->n);
    return value;
}

BigInteger BigInteger::FromHex(const std::string& hex) {
    BigInteger value;
    // BN_hex2bn returns how many characters it used and accepts a minus sign: "-1f" would return
    // 3, equal to its length. The character test is what refuses it.
    if (hex.empty() || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos ||
        BN_hex2bn(&value.impl_->n, hex.c_str()) != int(hex.size()))
        throw std::invalid_argument("not a hexadecimal number");
    return value;
}

Bytes BigInteger::ToBytes() const {
    // The size follows the value: 256 gives 01 00, and 0 gives an empty array. Leading zero bytes
    // that FromBytes was given do not come back.
    Bytes bytes(size_t(BN_num_bytes(impl_->n)));
    BN_bn2bin(impl_->n, bytes.data());
    return bytes;
}

std::string BigInteger::ToHex() const {
    // OpenSSL allocates this text, so it is copied and then released with OpenSSL's own function.
    // Its digits are upper-case, unlike those of ArrayToString.
    char* text = BN_bn2hex(impl_->n);
    std::string hex(text);
    OPENSSL_free(text);
    return hex;
}

bool BigInteger::IsZero() const {
    return BN_is_zero(impl_->n);
}
bool BigInteger::operator==(const BigInteger& other) const {
    return BN_cmp(impl_->n, other.impl_->n) == 0;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    BigInteger r;
    BN_add(r.impl_->n, a.impl_->n, b.impl_->n);
    return r;
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    BigInteger r;
    BN_sub(r.impl_->n, a.impl_->n, b.impl_->n);
    return r;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    Context c;
    BigInteger r;
    BN_mul(r.impl_->n, a.impl_->n, b.impl_->n, c.ctx);
    return r;
}

BigInteger BigInteger::Mod(const BigInteger& m) const {
    Context c;
    BigInteger r;
    // BN_nnmod keeps the result from going negative: -3 modulo 7 gives 4, where a plain remainder
    // would be -3.
    BN_nnmod(r.impl_->n, impl_->n, m.impl_->n, c.ctx);
    return r;
}

BigInteger BigInteger::ModPow(const BigInteger& exponent, const BigInteger& m) const {
    Context c;
    // operator- can yield a negative base, so it is reduced first: -2 squared modulo 7 becomes 5
    // squared, 25, and gives 4.
    const BigInteger base = Mod(m);
    BigInteger r;
    BN_mod_exp(r.impl_->n, base.impl_->n, exponent.impl_->n, m.impl_->n, c.ctx);
    return r;
}

namespace {

Bytes Digest(const EVP_MD* md, ByteView data) {
    Bytes digest(size_t(EVP_MD_size(md)));
    unsigned length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, md, nullptr);
    digest.resize(length);
    return digest;
}

}  // namespace

// The digest is SHA-256 whatever the first argument says. The parts are joined in order without
// separators or lengths, so "ab", "c" and "a", "bc" give the same digest.
Bytes HashUtilities::FinalizeHash(HashAlgorithm /*algorithm*/, const std::vector<HashDataBroker>& brokers) {
    Bytes joined;
    for (const auto& broker : brokers)
        joined.insert(joined.end(), broker.RawData.begin(), broker.RawData.end());
    return Digest(EVP_sha256(), joined);
}

BigInteger HashUtilities::HashToBigInteger(HashAlgorithm algorithm,
                                           const std::vector<HashDataBroker>& brokers) {
    return BigInteger::FromBytes(FinalizeHash(algorithm, brokers));
}

Bytes HashUtilities::CalculateMD5HashArray(const std::string& text) {
    return Digest(EVP_md5(), ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string HashUtilities::CalculateMD5Hash(const std::string& text) {
    return ArrayToString(CalculateMD5HashArray(text));
}

std::string HashUtilities::ArrayToString(ByteView bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    // Each byte gives two digits, high half first, so 0x0a becomes "0a" and the text is always
    // twice as long as the input.
    for (const uint8_t b : bytes) {
        text += DIGITS[b >> 4];
        text += DIGITS[b & 15];
    }
    return text;
}

// The result is one byte longer than the input, so an empty input gives a single zero byte.
Bytes HashUtilities::AddZeroFirst(ByteView bytes) {
    Bytes out(bytes.size() + 1, 0);
    std::copy(bytes.begin(), bytes.end(), out.begin() + 1);
    return out;
}

}  // namespace online::net

#include "services/net/login_crypto.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <stdexcept>

namespace services::net {
namespace {

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

Bytes HexBytes(const std::string& hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    if (bytes.size() != 16) throw std::invalid_argument("a header key needs 32 hexadecimal digits");
    return bytes;
}

Bytes Digest(const EVP_MD* md, ByteView data) {
    Bytes digest(size_t(EVP_MD_size(md)));
    unsigned length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, md, nullptr);
    return digest;
}

struct Bn {
    BIGNUM* n = BN_new();
    Bn() = default;
    explicit Bn(ByteView bytes) { BN_bin2bn(bytes.data(), int(bytes.size()), n); }
    Bn(const Bn&) = delete;
    ~Bn() { BN_clear_free(n); }
    Bytes ToBytes() const {
        Bytes bytes(size_t(BN_num_bytes(n)));
        BN_bn2bin(n, bytes.data());
        return bytes;
    }
};

struct Ctx {
    BN_CTX* c = BN_CTX_new();
    ~Ctx() { BN_CTX_free(c); }
};

Bytes Sha256Of(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& p : parts) joined.insert(joined.end(), p.begin(), p.end());
    return Digest(EVP_sha256(), joined);
}

}  // namespace

std::string Hex(ByteView bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t b : bytes) {
        text += DIGITS[b >> 4];
        text += DIGITS[b & 15];
    }
    return text;
}

std::string LoginKeys::SrpModulus() {
    return Setting("PERSIO_SRP_MODULUS", "138C182F98C0190DDBCE0D1D056531979956C51FECDB3B2DCC5F03533C5F6EA5");
}
std::string LoginKeys::LoginPepper() {
    return Setting("PERSIO_LOGIN_PEPPER", "Vt7_mQ&p2Lz^rK9_wE3&nB");
}
Bytes LoginKeys::HeaderDecryptionKey() {
    return HexBytes(Setting("PERSIO_HEADER_DECRYPTION_KEY", "5be2c07a19f4d83e6a21b9c4f0573d8e"));
}
Bytes LoginKeys::HeaderEncryptionKey() {
    return HexBytes(Setting("PERSIO_HEADER_ENCRYPTION_KEY", "c3918fe42d70b65a0e4f9a1d37c68b25"));
}

std::string DeviceCredentials(const std::string& deviceId) {
    const std::string text =
        deviceId + LoginKeys::LoginPepper() + (deviceId.size() > 1 ? deviceId.substr(1, 3) : "");
    return Hex(Digest(EVP_md5(), ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

std::string DeviceAccountName(const std::string& deviceId) {
    std::string digits;
    for (const char c : deviceId) {
        if (c >= '0' && c <= '9') digits += c;
        if (digits.size() == 9) break;
    }
    return digits.empty() ? "188888" : digits;
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), int(count)) != 1) throw std::runtime_error("the random generator failed");
    return bytes;
}

struct ServerProof::Numbers {
    Bn N, g, b, B, v, salt;
};

ServerProof::ServerProof(const Bytes& salt, const std::string& credentials)
    : n_(std::make_unique<Numbers>()) {
    Ctx ctx;
    BN_hex2bn(&n_->N.n, LoginKeys::SrpModulus().c_str());
    BN_set_word(n_->g.n, 7);
    BN_bin2bn(salt.data(), int(salt.size()), n_->salt.n);
    const Bytes x = Sha256Of({n_->salt.ToBytes(), Bytes(credentials.begin(), credentials.end())});
    const Bn xn(x);
    BN_mod_exp(n_->v.n, n_->g.n, xn.n, n_->N.n, ctx.c);
    do {
        const Bytes random = RandomBytes(32);
        BN_bin2bn(random.data(), 32, n_->b.n);
        Bn gb, kv, three;
        BN_set_word(three.n, 3);
        BN_mod_exp(gb.n, n_->g.n, n_->b.n, n_->N.n, ctx.c);
        BN_mod_mul(kv.n, three.n, n_->v.n, n_->N.n, ctx.c);
        BN_mod_add(n_->B.n, kv.n, gb.n, n_->N.n, ctx.c);
    } while (BN_is_zero(n_->B.n));
}

ServerProof::~ServerProof() = default;

Bytes ServerProof::PublicValue() const {
    return n_->B.ToBytes();
}

std::optional<Bytes> ServerProof::Verify(ByteView a, ByteView m1) {
    Ctx ctx;
    const Bn A(a);
    Bn aModN;
    BN_nnmod(aModN.n, A.n, n_->N.n, ctx.c);
    if (BN_is_zero(aModN.n)) return std::nullopt;
    const Bytes aBytes = A.ToBytes(), bBytes = n_->B.ToBytes();
    const Bn u(Sha256Of({aBytes, bBytes}));
    Bn vu, base, S;
    BN_mod_exp(vu.n, n_->v.n, u.n, n_->N.n, ctx.c);
    BN_mod_mul(base.n, A.n, vu.n, n_->N.n, ctx.c);
    BN_mod_exp(S.n, base.n, n_->b.n, n_->N.n, ctx.c);
    const Bytes sBytes = S.ToBytes();
    const Bytes expected = Bn(Sha256Of({aBytes, bBytes, sBytes})).ToBytes();
    if (Bn(m1).ToBytes() != expected) return std::nullopt;
    sessionKey_ = sBytes;
    return Bn(Sha256Of({aBytes, expected, sBytes})).ToBytes();
}

HeaderStream::HeaderStream(ByteView headerKey, ByteView sessionKey) {
    std::string text = Hex(sessionKey);
    text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
    uint8_t key[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha1(), headerKey.data(), int(headerKey.size()), reinterpret_cast<const uint8_t*>(text.data()),
         text.size(), key, &length);
    for (int i = 0; i < 256; ++i) state_[i] = uint8_t(i);
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = uint8_t(j + key[unsigned(i) % length] + state_[i]);
        std::swap(state_[i], state_[j]);
    }
    uint8_t dropped[1024] = {};
    Apply(dropped, sizeof dropped);
}

void HeaderStream::Apply(uint8_t* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        x_ = uint8_t(x_ + 1);
        y_ = uint8_t(y_ + state_[x_]);
        std::swap(state_[x_], state_[y_]);
        bytes[i] ^= state_[uint8_t(state_[x_] + state_[y_])];
    }
}

}  // namespace services::net

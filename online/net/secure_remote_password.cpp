/*
 * Computes the client's values of the exchange from the credentials, a random secret and the
 * server's challenge. The caller sets Salt and PublicEphemeralValueB, sends A and M, then sets
 * ServerProof and asks ServerProofValid. A, the credentials hash and S are computed once and kept,
 * so a later change to their inputs does not reach them; each login needs a new object.
 */
#include "online/net/secure_remote_password.h"

#include <openssl/rand.h>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "online/net/net_settings.h"

namespace online::net {

BigInteger SecureRemotePassword::SRPParameters::Modulus() {
    return BigInteger::FromHex(NetSettings::SrpModulus());
}

SecureRemotePassword::SecureRemotePassword(SRPParameters parameters)
    : m_srpParams(parameters), modulus_(SRPParameters::Modulus()), m_secretEphemeralValueA(RandomNumber()) {}

SecureRemotePassword::SecureRemotePassword(std::string username, std::string credentials,
                                           SRPParameters parameters)
    : SecureRemotePassword(parameters) {
    // Only the name is folded; the credentials keep their case. The name enters none of the hashes
    // here.
    if (!parameters.CaseSensitive)
        std::transform(username.begin(), username.end(), username.begin(),
                       [](unsigned char c) { return std::toupper(c); });
    username_ = std::move(username);
    credentials_ = std::move(credentials);
}

BigInteger SecureRemotePassword::RandomNumber(unsigned size) {
    Bytes bytes(size);
    if (RAND_bytes(bytes.data(), int(size)) != 1) throw std::runtime_error("the random generator failed");
    if (!bytes.empty() && bytes[0] == 0) bytes[0] = 1;
    return BigInteger::FromBytes(bytes);
}

BigInteger SecureRemotePassword::Hash(const std::vector<HashDataBroker>& brokers) const {
    return HashUtilities::HashToBigInteger(HashAlgorithm::Sha256, brokers);
}

BigInteger SecureRemotePassword::Multiplier() const {
    if (m_srpParams.AlgorithmVersion == SRPVersion::SRP6) return BigInteger(3);
    return Hash({modulus_, Generator()});
}

// Tests the remainder, so N and 2N fail just as 0 does. Nothing in this class calls it, so the
// caller has to ask before using the session key.
bool SecureRemotePassword::PublicEphemeralValueBValid() const {
    return !PublicEphemeralValueB.Mod(modulus_).IsZero();
}

const BigInteger& SecureRemotePassword::PublicEphemeralValueA() {
    if (!m_publicEphemeralValueA)
        m_publicEphemeralValueA = Generator().ModPow(m_secretEphemeralValueA, modulus_);
    return *m_publicEphemeralValueA;
}

const BigInteger& SecureRemotePassword::CredentialsHash() {
    if (!m_credentialsHash) m_credentialsHash = Hash({Salt, credentials_});
    return *m_credentialsHash;
}

BigInteger SecureRemotePassword::ScramblingParameter() {
    return Hash({PublicEphemeralValueA(), PublicEphemeralValueB});
}

const BigInteger& SecureRemotePassword::SessionKeyRaw() {
    if (!m_sessionKey) {
        const BigInteger& x = CredentialsHash();
        // The server's B is k * g^x + g^b, so the subtraction leaves g^b, and the power a + u * x
        // gives the same S that the server reaches from A. The difference is not reduced first and
        // can be negative, so this relies on ModPow accepting such a base.
        const BigInteger base = PublicEphemeralValueB - Multiplier() * Generator().ModPow(x, modulus_);
        m_sessionKey = base.ModPow(m_secretEphemeralValueA + ScramblingParameter() * x, modulus_);
    }
    return *m_sessionKey;
}

BigInteger SecureRemotePassword::SessionKey() {
    return Hash({SessionKeyRaw()});
}

BigInteger SecureRemotePassword::ClientSessionKeyProof_M() {
    return Hash({PublicEphemeralValueA(), PublicEphemeralValueB, SessionKeyRaw()});
}

BigInteger SecureRemotePassword::ServerSessionKeyProof_H() {
    return Hash({PublicEphemeralValueA(), ClientSessionKeyProof_M(), SessionKeyRaw()});
}

bool SecureRemotePassword::ServerProofValid() {
    return ServerSessionKeyProof_H() == ServerProof;
}

}  // namespace online::net

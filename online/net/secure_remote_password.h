// The client side of the password proof: SRP-6 over the login's group with SHA-256. The client proves
// that it knows the credentials without sending them, and both sides derive the session key that keys
// the header cipher. Nothing here writes a secret, the credentials or the key anywhere.
#pragma once

#include <optional>
#include <string>

#include "online/net/hash_utilities.h"

namespace online::net {

enum class SRPVersion { SRP6 = 0, SRP6a = 1 };

class SecureRemotePassword {
public:
    struct SRPParameters {
        static constexpr unsigned KeyLength = 32;
        static constexpr uint32_t Generator = 7;
        /// N, a setting shared with the server.
        static BigInteger Modulus();

        SRPVersion AlgorithmVersion = SRPVersion::SRP6;
        bool CaseSensitive = false;

        static SRPParameters Defaults() { return {}; }
    };

    explicit SecureRemotePassword(SRPParameters parameters = SRPParameters::Defaults());
    SecureRemotePassword(std::string username, std::string credentials,
                         SRPParameters parameters = SRPParameters::Defaults());

    const SRPParameters& Parameters() const { return m_srpParams; }
    const std::string& Username() const { return username_; }
    const std::string& Credentials() const { return credentials_; }

    BigInteger Salt;
    BigInteger PublicEphemeralValueB;
    BigInteger ServerProof;

    BigInteger Modulus() const { return modulus_; }
    BigInteger Generator() const { return BigInteger(SRPParameters::Generator); }
    BigInteger Multiplier() const;
    /// False when B is 0 modulo N, which would make the session key known to anyone; the login refuses
    /// such a challenge.
    bool PublicEphemeralValueBValid() const;

    const BigInteger& PublicEphemeralValueA();
    const BigInteger& CredentialsHash();
    BigInteger ScramblingParameter();
    /// S: the shared secret, whose byte form is the connection's session key.
    const BigInteger& SessionKeyRaw();
    /// K = H(S); the login uses S.
    BigInteger SessionKey();
    BigInteger ClientSessionKeyProof_M();
    BigInteger ServerSessionKeyProof_H();
    bool ServerProofValid();

    /// A random number of `size` bytes whose first byte is never 0.
    static BigInteger RandomNumber(unsigned size = SRPParameters::KeyLength);
    /// Replaces the drawn secret; for checks against known values.
    void SetSecretForTest(const BigInteger& a) { m_secretEphemeralValueA = a; }

private:
    BigInteger Hash(const std::vector<HashDataBroker>& brokers) const;

    SRPParameters m_srpParams;
    BigInteger modulus_;
    std::string username_;
    std::string credentials_;
    BigInteger m_secretEphemeralValueA;
    std::optional<BigInteger> m_publicEphemeralValueA;
    std::optional<BigInteger> m_credentialsHash;
    std::optional<BigInteger> m_sessionKey;
};

}  // namespace online::net

/*
 * Checks the client's half of the password proof exchange against a small server model computed
 * here from the same inputs. The main test hands salt and public values from one side to the
 * other, then requires equal secrets and matching proofs. The others fix details both sides must
 * agree on, such as dropped leading zeros, the multiplier and the case of names. The last test
 * covers the hash helpers.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include "online/net/secure_remote_password.h"

namespace online::net {
namespace {

Bytes Sha256(const Bytes& data) {
    Bytes digest(32);
    unsigned length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

/// The server's side of the exchange, as the login server computes it.
struct Server {
    BigInteger N = SecureRemotePassword::SRPParameters::Modulus();
    BigInteger g{7};
    // A fixed private value instead of a random one keeps B the same in each run.
    BigInteger b = BigInteger::FromHex("3F1A2B3C4D5E6F708192A3B4C5D6E7F8091A2B3C4D5E6F708192A3B4C5D6E7F8");
    BigInteger v;
    BigInteger B;

    Server(const Bytes& salt, const std::string& credentials) {
        // The detour through BigInteger drops leading zero bytes, so 00 00 12 34 is hashed as 12
        // 34. The client does the same; hashing the raw salt would give another v.
        Bytes input = BigInteger::FromBytes(salt).ToBytes();
        input.insert(input.end(), credentials.begin(), credentials.end());
        v = g.ModPow(BigInteger::FromBytes(Sha256(input)), N);
        // The 3 has to equal the client's default multiplier, since the client takes 3 * v away
        // again to be left with g^b.
        B = (BigInteger(3) * v + g.ModPow(b, N)).Mod(N);
    }
    BigInteger SharedSecret(const BigInteger& A) const {
        Bytes input = A.ToBytes();
        const Bytes bBytes = B.ToBytes();
        input.insert(input.end(), bBytes.begin(), bBytes.end());
        const BigInteger u = BigInteger::FromBytes(Sha256(input));
        // With A = g^a and v = g^x this is g^(b * (a + u * x)). The client reaches the same number
        // from B without knowing b.
        return (A * v.ModPow(u, N)).ModPow(b, N);
    }
};

// Joins the values without padding or separators, so their order matters and each enters in its
// shortest form.
BigInteger Hash(std::initializer_list<BigInteger> values) {
    Bytes input;
    for (const auto& v : values) {
        const Bytes bytes = v.ToBytes();
        input.insert(input.end(), bytes.begin(), bytes.end());
    }
    return BigInteger::FromBytes(Sha256(input));
}

TEST(SecureRemotePassword, ClientAndServerReachTheSameSecretAndProveIt) {
    const Bytes salt = {0x00, 0x00, 0x12, 0x34};
    const Server server(salt, "credentials");
    SecureRemotePassword client("player", "credentials");
    client.Salt = BigInteger::FromBytes(salt);
    client.PublicEphemeralValueB = server.B;

    const BigInteger A = client.PublicEphemeralValueA();
    const BigInteger S = server.SharedSecret(A);
    EXPECT_EQ(client.SessionKeyRaw().ToHex(), S.ToHex());
    EXPECT_EQ(client.ClientSessionKeyProof_M().ToHex(), Hash({A, server.B, S}).ToHex());

    client.ServerProof = Hash({A, client.ClientSessionKeyProof_M(), S});
    EXPECT_TRUE(client.ServerProofValid());
    Bytes wrong = client.ServerProof.ToBytes();
    // Flipping the lowest bit is the smallest possible change, and it is certain to alter the
    // number.
    wrong.back() ^= 1;
    client.ServerProof = BigInteger::FromBytes(wrong);
    EXPECT_FALSE(client.ServerProofValid());
}

TEST(SecureRemotePassword, TheSaltEntersWithoutLeadingZeros) {
    SecureRemotePassword client("p", "pw");
    client.Salt = BigInteger::FromBytes(Bytes{0x00, 0x00, 0x12, 0x34});
    const Bytes expected = Sha256(Bytes{0x12, 0x34, 'p', 'w'});
    EXPECT_EQ(client.CredentialsHash().ToBytes(), BigInteger::FromBytes(expected).ToBytes());
}

TEST(SecureRemotePassword, AHighFirstByteReadsAsAPositiveNumber) {
    const BigInteger b = BigInteger::FromBytes(Bytes{0x00, 0x80, 0x01});
    // Read as signed, the bytes 80 01 would be negative. The leading zero is not part of the value
    // and doesn't come back.
    EXPECT_EQ(b.ToHex(), "8001");
}

TEST(SecureRemotePassword, RefusesAServerValueOfZeroModuloN) {
    SecureRemotePassword client("p", "pw");
    const BigInteger N = SecureRemotePassword::SRPParameters::Modulus();
    // All three are 0 modulo N, so comparing with zero alone would let N and N + N through. N + 1
    // leaves 1 and has to be accepted.
    for (const BigInteger& B : {BigInteger(0), N, N + N}) {
        client.PublicEphemeralValueB = B;
        EXPECT_FALSE(client.PublicEphemeralValueBValid()) << B.ToHex();
    }
    client.PublicEphemeralValueB = N + BigInteger(1);
    EXPECT_TRUE(client.PublicEphemeralValueBValid());
}

TEST(SecureRemotePassword, SecretsHaveAllTheirBytesAndNamesAreUpperCased) {
    // ToBytes() drops leading zeros, so 32 bytes mean the top byte is never zero. If it could be,
    // one draw in 256 would be short, hence the 64 tries.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(SecureRemotePassword::RandomNumber().ToBytes().size(), 32u);
    EXPECT_EQ(SecureRemotePassword("abc12", "x").Username(), "ABC12");
    SecureRemotePassword::SRPParameters sensitive;
    sensitive.CaseSensitive = true;
    EXPECT_EQ(SecureRemotePassword("abc12", "x", sensitive).Username(), "abc12");
}

TEST(SecureRemotePassword, TheMultiplierFollowsTheVersion) {
    EXPECT_EQ(SecureRemotePassword().Multiplier().ToHex(), "03");
    SecureRemotePassword::SRPParameters six_a;
    six_a.AlgorithmVersion = SRPVersion::SRP6a;
    Bytes input = SecureRemotePassword::SRPParameters::Modulus().ToBytes();
    // In the SRP6a version the multiplier is the hash of N followed by g as the single byte 7, not
    // padded to the length of N.
    input.push_back(7);
    EXPECT_EQ(SecureRemotePassword(six_a).Multiplier().ToHex(), BigInteger::FromBytes(Sha256(input)).ToHex());
}

TEST(HashUtilities, GivesTextsAndPrefixes) {
    EXPECT_EQ(HashUtilities::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HashUtilities::ArrayToString(Bytes{0x00, 0xAB}), "00ab");
    // Even an empty input gains the zero byte, so the result can still be read as a number, namely
    // 0.
    EXPECT_EQ(HashUtilities::AddZeroFirst(Bytes{}), Bytes{0});
    EXPECT_TRUE(BigInteger::FromBytes(HashUtilities::AddZeroFirst(Bytes{})).IsZero());
}

}  // namespace
}  // namespace online::net

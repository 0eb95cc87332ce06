// Hashing helpers of the password proof: SHA-256 over byte forms of numbers and texts, MD5 texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/bytes.h"

namespace online::net {

using framework::Bytes;
using framework::ByteView;

/// An arbitrary-precision integer, signed, over the platform's big numbers.
class BigInteger {
public:
    BigInteger();
    explicit BigInteger(uint32_t value);
    /// Reads the bytes as an unsigned big-endian number.
    static BigInteger FromBytes(ByteView bytes);
    /// Throws std::invalid_argument for text that is not hexadecimal.
    static BigInteger FromHex(const std::string& hex);
    BigInteger(const BigInteger& other);
    BigInteger& operator=(const BigInteger& other);
    ~BigInteger();

    /// The unsigned big-endian bytes without leading zero bytes (none for 0). For a non-negative value.
    Bytes ToBytes() const;
    std::string ToHex() const;
    bool IsZero() const;
    bool operator==(const BigInteger& other) const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// The least non-negative residue of this value modulo `m`.
    BigInteger Mod(const BigInteger& m) const;
    /// this^exponent mod m, the least non-negative residue also for a negative base.
    BigInteger ModPow(const BigInteger& exponent, const BigInteger& m) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// One part of a hash input: a byte array as it is, a text's UTF-8 bytes or a number's byte form.
class HashDataBroker {
public:
    HashDataBroker(Bytes data) : RawData(std::move(data)) {}
    HashDataBroker(const std::string& text) : RawData(text.begin(), text.end()) {}
    HashDataBroker(const char* text) : HashDataBroker(std::string(text)) {}
    HashDataBroker(const BigInteger& number) : RawData(number.ToBytes()) {}
    HashDataBroker(uint32_t number) : RawData(BigInteger(number).ToBytes()) {}
    size_t Length() const { return RawData.size(); }

    Bytes RawData;
};

enum class HashAlgorithm { Sha256 };

class HashUtilities {
public:
    static Bytes FinalizeHash(HashAlgorithm algorithm, const std::vector<HashDataBroker>& brokers);
    static BigInteger HashToBigInteger(HashAlgorithm algorithm, const std::vector<HashDataBroker>& brokers);
    /// The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(const std::string& text);
    static Bytes CalculateMD5HashArray(const std::string& text);
    static std::string ArrayToString(ByteView bytes);
    static Bytes AddZeroFirst(ByteView bytes);
};

}  // namespace online::net

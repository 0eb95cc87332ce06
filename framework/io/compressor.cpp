#include "framework/io/compressor.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/io/encode_util.h"

namespace framework {

namespace {

constexpr int BYTE_VALUES = 256;
constexpr int HEADER_SIZE = 4;
/// No tree over 256 values is deeper.
constexpr int MAX_DEPTH = 256;

struct Node {
    Node* parent_ = nullptr;
    Node* left_ = nullptr;
    Node* right_ = nullptr;
    int weight_ = 0;
    int value_ = 0;
};

/// Owns the nodes of one tree at stable addresses.
using NodePool = std::deque<Node>;
using LeafTable = std::array<Node*, BYTE_VALUES>;

class BitWriter {
public:
    void WriteBit(bool bit) {
        if (bitPoint_ % 8 == 0) bytes_.push_back(0);
        bytes_.back() |= bit << bitPoint_++ % 8;
    }

    void WriteByte(int value) {
        for (int i = 0; i < 8; ++i) WriteBit(value >> i & 1);
    }

    Bytes ToBlock() const {
        Bytes block = EncodeUtil::IntToByteAry(bitPoint_, true);
        block.insert(block.end(), bytes_.begin(), bytes_.end());
        return block;
    }

private:
    Bytes bytes_;
    int bitPoint_ = 0;
};

[[noreturn]] void ThrowDamaged(const std::string& reason) {
    throw FormatException("damaged compressed block: " + reason);
}

class BitReader {
public:
    explicit BitReader(ByteView block)
        : bitCount_(EncodeUtil::ByteAryToInt(block, true)), bytes_(block.subspan(HEADER_SIZE)) {
        if (bitCount_ > std::ssize(bytes_) * 8) ThrowDamaged("it is shorter than its bit count");
    }

    bool AtEnd() const { return bitPoint_ >= bitCount_; }

    bool ReadBit() {
        if (AtEnd()) ThrowDamaged("its bits end early");
        const bool bit = bytes_[bitPoint_ / 8] >> bitPoint_ % 8 & 1;
        ++bitPoint_;
        return bit;
    }

    int ReadByte() {
        int value = 0;
        for (int i = 0; i < 8; ++i) value |= ReadBit() << i;
        return value;
    }

private:
    int bitCount_;
    ByteView bytes_;
    int bitPoint_ = 0;
};

/// Of equal weights the last wins; the shape of the tree, and so the block, depends on it.
Node* TakeLowestNode(std::vector<Node*>& trees) {
    const auto lowest = std::min_element(
        trees.rbegin(), trees.rend(), [](const Node* a, const Node* b) { return a->weight_ < b->weight_; });
    Node* node = *lowest;
    std::erase(trees, node);
    return node;
}

Node* Join(NodePool& pool, Node* left, Node* right) {
    Node* parent = &pool.emplace_back(Node{nullptr, left, right, left->weight_ + right->weight_, 0});
    left->parent_ = right->parent_ = parent;
    return parent;
}

const Node& BuildTree(ByteView data, NodePool& pool, LeafTable& leaves) {
    std::array<int, BYTE_VALUES> weights{};
    for (const uint8_t byte : data) ++weights[byte];

    std::vector<Node*> trees;
    for (int value = 0; value < BYTE_VALUES; ++value) {
        if (weights[value] == 0) continue;
        leaves[value] = &pool.emplace_back(Node{.weight_ = weights[value], .value_ = value});
        trees.push_back(leaves[value]);
    }

    // A lone value still needs a code of one bit.
    if (trees.size() == 1) return *Join(pool, trees[0], trees[0]);
    while (trees.size() > 1) {
        Node* lowest = TakeLowestNode(trees);
        Node* secondLowest = TakeLowestNode(trees);
        trees.push_back(Join(pool, secondLowest, lowest));
    }
    return *trees[0];
}

void WriteNode(BitWriter& bits, const Node& node) {
    if (!node.left_) {
        bits.WriteBit(true);
        bits.WriteByte(node.value_);
        return;
    }
    for (const Node* branch : {node.left_, node.right_}) {
        bits.WriteBit(false);
        WriteNode(bits, *branch);
    }
}

/// The path from the root down to `node`.
void WriteCode(BitWriter& bits, const Node& node) {
    if (!node.parent_) return;
    WriteCode(bits, *node.parent_);
    bits.WriteBit(node.parent_->left_ != &node);
}

Node* ReadNode(BitReader& bits, NodePool& pool, int depth) {
    if (depth > MAX_DEPTH) ThrowDamaged("its tree is too deep");
    Node& node = pool.emplace_back();
    if (bits.ReadBit()) {
        node.value_ = bits.ReadByte();
    } else {
        node.left_ = ReadNode(bits, pool, depth + 1);
        if (!bits.ReadBit()) node.right_ = ReadNode(bits, pool, depth + 1);
    }
    return &node;
}

uint8_t ReadCode(BitReader& bits, const Node* node) {
    while (node->left_) {
        node = bits.ReadBit() ? node->right_ : node->left_;
        if (!node) ThrowDamaged("a code leads to a missing branch");
    }
    return static_cast<uint8_t>(node->value_);
}

class Stopwatch {
public:
    void LogLap(const char* label) {
        const int64_t now = JSystem::CurrentTimeMillis();
        Log::Println(label + std::to_string(now - start_));
        start_ = now;
    }

private:
    int64_t start_ = JSystem::CurrentTimeMillis();
};

}  // namespace

Bytes Compressor::Compress(ByteView data) {
    if (data.empty()) return {};
    Stopwatch stopwatch;

    NodePool pool;
    LeafTable leaves{};
    const Node& root = BuildTree(data, pool, leaves);
    stopwatch.LogLap("符号化時間=");

    BitWriter bits;
    WriteNode(bits, root);
    for (const uint8_t byte : data) WriteCode(bits, *leaves[byte]);
    stopwatch.LogLap("圧縮時間=");
    return bits.ToBlock();
}

Bytes Compressor::Expand(ByteView data) {
    if (data.empty()) return {};
    Stopwatch stopwatch;

    BitReader bits(data);
    NodePool pool;
    const Node* root = ReadNode(bits, pool, 0);
    if (!root->left_) ThrowDamaged("its root is a leaf");

    Bytes expanded;
    while (!bits.AtEnd()) expanded.push_back(ReadCode(bits, root));
    stopwatch.LogLap("解凍時間=");
    return expanded;
}

}  // namespace framework

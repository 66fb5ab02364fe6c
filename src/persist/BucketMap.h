// The hash map of the language collections: 512 buckets, a new element goes
// to the front of its bucket, and a walk visits buckets 0 to 511, newest
// element first. That walk order is what the player sees as the order of the
// language list, so it is kept exactly.
#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>

namespace orl {

// h := h * 65599 + c over the UTF-16 code units of the key (unsigned 32-bit).
std::uint32_t HashKey(std::string_view utf8);

template <typename Value>
class BucketMap {
 public:
  static constexpr std::size_t kBuckets = 512;

  Value* Find(std::string_view key) {
    for (Node& node : Bucket(key))
      if (node.key == key) return &node.value;
    return nullptr;
  }

  // The element of the key, added with a default value when missing.
  // References stay valid while the map grows.
  Value& operator[](std::string_view key) {
    auto& bucket = Bucket(key);
    for (Node& node : bucket)
      if (node.key == key) return node.value;
    bucket.push_front(Node{std::string(key), Value{}});
    return bucket.front().value;
  }

  template <typename Visit>
  void Walk(Visit visit) const {
    for (const auto& bucket : buckets_)
      for (const Node& node : bucket) visit(node.key, node.value);
  }

 private:
  struct Node {
    std::string key;
    Value value;
  };

  std::forward_list<Node>& Bucket(std::string_view key) {
    return buckets_[HashKey(key) % kBuckets];
  }

  std::array<std::forward_list<Node>, kBuckets> buckets_;
};

}  // namespace orl

// The INI-like text format shared by the preferences and the language files:
// comments, [groups] and "Name = value" keys, one per line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orl {

struct TextEntry {
  enum class Kind { Comment, Group, Key };
  Kind kind = Kind::Key;
  std::string name;   // comment text, group name or key name
  std::string value;  // keys only; trailing blanks and tabs already removed
};

class TextFile {
 public:
  // Reading. Open fails only when the file cannot be read; an empty file
  // opens and simply holds no entries.
  bool Open(const std::string& path);
  // The same from bytes already in memory.
  void Parse(std::string_view bytes);

  // Selects the group for the reads that follow (first group of that name,
  // ASCII case-insensitively); a missing group makes every read default.
  void SelectGroup(std::string_view name);
  // Back to the keys before the first group line (the state after Open).
  void SelectNoGroup() { group_ = -1; }
  std::string ReadText(std::string_view key, const std::string& fallback) const;
  // Decimal with optional sign up to the first non-digit; no digits give 0,
  // only a missing key gives the fallback.
  std::int32_t ReadInteger(std::string_view key, std::int32_t fallback) const;

  // Every key below a group line, in file order, with the name of its group.
  // Keys before the first group are not visited.
  void WalkKeys(const std::function<void(const std::string& group, const std::string& key,
                                         const std::string& value)>& visit) const;

  // Writing: entries collect in memory; Bytes() gives the whole file.
  void AddComment(std::string_view text);
  // Written keys go into this group; it is added after the existing entries
  // when the first key is written into it.
  void SelectWriteGroup(std::string_view name);
  void WriteText(std::string_view key, std::string_view value);
  void WriteInteger(std::string_view key, std::int64_t value);
  // EF BB BF, a line feed, then every entry followed by a line feed.
  std::string Bytes() const;

  const std::vector<TextEntry>& Entries() const { return entries_; }

 private:
  const TextEntry* FindKey(std::string_view key) const;

  std::vector<TextEntry> entries_;
  // Index of the selected group line; -1 before the first group, kNone when
  // the selected group does not exist.
  std::ptrdiff_t group_ = -1;
  std::string writeGroup_;
  static constexpr std::ptrdiff_t kNone = -2;
};

// Byte-level helpers shared with the language code.
std::string Latin1ToUtf8(std::string_view bytes);
// Invalid sequences become U+FFFD, so every text handed on is valid UTF-8.
std::string ValidUtf8(std::string_view bytes);
bool EqualsAsciiNoCase(std::string_view a, std::string_view b);

}  // namespace orl

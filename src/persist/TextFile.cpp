/*
 * Parses INI-like text into one flat list of entries and writes such a list back out as bytes.
 * Groups are not nested: a key belongs to the nearest group entry above it, so reads and writes
 * both scan from a group entry to the next one. Reads start from an index chosen by SelectGroup,
 * while writes look up a separately stored group name each time, so the two selections do not
 * affect each other. Text is held as UTF-8 once parsed, whatever the encoding of the bytes.
 */
#include "persist/TextFile.h"

#include <optional>

#include "persist/SafeFile.h"

namespace orl {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Takes a code point unchecked; callers pass a single byte or U+FFFD. For example 0xE9 gives C3
// A9: the top bits (3) go into the lead byte, the low six (0x29) into the continuation byte.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Length of the valid UTF-8 sequence at the start of s, 0 when invalid
// (overlong forms, surrogates and values past U+10FFFF are invalid).
std::size_t ValidSequenceLength(std::string_view s) {
  // Goes through unsigned char because a plain char may be signed, and bytes from 0x80 up would
  // then compare as negative. s must not be empty, as byte 0 is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so neither
  // range is accepted as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end of a sequence cut off by
  // the end of the text.
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Two-byte sequences need no such test, since the smallest lead, C2, already gives at least
  // 0x80. E0 80 80 decodes to 0 and is refused here as overlong.
  if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
  if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
  return length;
}

// A text written into the file must stay on its line.
std::string OneLine(std::string_view text) {
  std::string out(text);
  // Without this a value holding a line feed and then "[b]" would be read back as a group line.
  for (char& c : out)
    if (IsLineEnd(c)) c = ' ';
  return out;
}

// line must hold something besides blanks, because front() is read right after trimming; Parse
// skips blank lines first. keep is false for a line that yields no entry.
TextEntry ParseLine(std::string_view line, bool& keep) {
  keep = true;
  line = TrimLeft(line);
  if (line.front() == ';') {
    line.remove_prefix(1);
    // Takes off just the one space that Bytes puts after the semicolon, so deeper indentation of a
    // comment survives a round trip.
    if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return {TextEntry::Kind::Comment, std::string(line), {}};
  }
  if (line.front() == '[') {
    line.remove_prefix(1);
    // Without a "]" find gives npos and the rest of the line becomes the name; text after the "]"
    // is dropped.
    return {TextEntry::Kind::Group, std::string(line.substr(0, line.find(']'))), {}};
  }
  // A line without "=" holds no key; it is passed over.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    keep = false;
    return {};
  }
  // Splits at the first "=", so "a = b=c" gives the name "a" and the value "b=c".
  return {TextEntry::Kind::Key, std::string(TrimRight(line.substr(0, equals))),
          std::string(TrimRight(TrimLeft(line.substr(equals + 1))))};
}

}  // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // A Latin-1 byte is its own code point. The cast stops a signed char from being sign-extended
  // into a huge code.
  for (char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

std::string ValidUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = ValidSequenceLength(bytes);
    if (length == 0) {
      AppendUtf8(out, 0xFFFD);
      // Drops one byte only, so decoding resumes at the next possible start: E2 82 41 becomes two
      // U+FFFD and then "A".
      bytes.remove_prefix(1);
    } else {
      out.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
    }
  }
  return out;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

bool TextFile::Open(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  // A failed read returns before Parse, so earlier entries and the group selection stay as they
  // were.
  if (!bytes) return false;
  Parse(*bytes);
  return true;
}

void TextFile::Parse(std::string_view bytes) {
  entries_.clear();
  group_ = -1;
  // The byte order mark alone decides the encoding: without it even valid UTF-8 is read as
  // Latin-1.
  const std::string text = (bytes.size() > 2 && bytes.substr(0, 3) == kByteOrderMark)
                               ? ValidUtf8(bytes.substr(3))
                               : Latin1ToUtf8(bytes);
  std::string_view rest = text;
  while (!rest.empty()) {
    // The second loop takes a whole run of line ends, so CR LF and empty lines need no case of
    // their own. One of the two loops always advances, which ends the outer loop.
    std::size_t end = 0;
    while (end < rest.size() && !IsLineEnd(rest[end])) ++end;
    const std::string_view line = rest.substr(0, end);
    while (end < rest.size() && IsLineEnd(rest[end])) ++end;
    rest.remove_prefix(end);
    if (TrimLeft(line).empty()) continue;
    bool keep = false;
    TextEntry entry = ParseLine(line, keep);
    if (keep) entries_.push_back(std::move(entry));
  }
}

void TextFile::SelectGroup(std::string_view name) {
  group_ = kNone;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].kind == TextEntry::Kind::Group && EqualsAsciiNoCase(entries_[i].name, name)) {
      group_ = static_cast<std::ptrdiff_t>(i);
      return;
    }
  }
}

// Starting at group_ + 1 serves both states: -1 begins at entry 0, a group index begins just below
// its line. The first matching key wins. The pointer leads into entries_ and is valid only until
// the entries change.
const TextEntry* TextFile::FindKey(std::string_view key) const {
  if (group_ == kNone) return nullptr;
  for (std::size_t i = static_cast<std::size_t>(group_ + 1); i < entries_.size(); ++i) {
    const TextEntry& entry = entries_[i];
    if (entry.kind == TextEntry::Kind::Group) break;
    if (entry.kind == TextEntry::Kind::Key && EqualsAsciiNoCase(entry.name, key)) return &entry;
  }
  return nullptr;
}

std::string TextFile::ReadText(std::string_view key, const std::string& fallback) const {
  const TextEntry* entry = FindKey(key);
  // A key that is present with an empty value gives the empty text, not the fallback.
  return entry ? entry->value : fallback;
}

std::int32_t TextFile::ReadInteger(std::string_view key, std::int32_t fallback) const {
  const TextEntry* entry = FindKey(key);
  if (!entry) return fallback;
  std::string_view digits = entry->value;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // Unsigned arithmetic wraps: an over-long number keeps its low 32 bits.
  std::uint32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    value = value * 10u + static_cast<std::uint32_t>(c - '0');
  }
  // Negating while still unsigned lets "-2147483648" come out right without signed overflow.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

void TextFile::WalkKeys(const std::function<void(const std::string&, const std::string&,
                                                 const std::string&)>& visit) const {
  // Stays null until the first group line, which is what leaves out the keys above it. visit
  // receives references into entries_, so it must not change this object's entries.
  const std::string* group = nullptr;
  for (const TextEntry& entry : entries_) {
    if (entry.kind == TextEntry::Kind::Group) group = &entry.name;
    if (entry.kind == TextEntry::Kind::Key && group) visit(*group, entry.name, entry.value);
  }
}

void TextFile::AddComment(std::string_view text) {
  entries_.push_back({TextEntry::Kind::Comment, std::string(text), {}});
}

// Only stores the name; a group that receives no key never appears in the output.
void TextFile::SelectWriteGroup(std::string_view name) { writeGroup_ = name; }

void TextFile::WriteText(std::string_view key, std::string_view value) {
  std::size_t group = entries_.size();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].kind == TextEntry::Kind::Group &&
        EqualsAsciiNoCase(entries_[i].name, writeGroup_)) {
      group = i;
      break;
    }
  }
  // The new group lands at the old size, which is the value group already has, so the index is
  // right afterwards.
  if (group == entries_.size()) entries_.push_back({TextEntry::Kind::Group, writeGroup_, {}});

  std::size_t end = group + 1;
  for (; end < entries_.size() && entries_[end].kind != TextEntry::Kind::Group; ++end) {
    TextEntry& entry = entries_[end];
    if (entry.kind == TextEntry::Kind::Key && EqualsAsciiNoCase(entry.name, key)) {
      // An existing key keeps its place and its spelling; only the value changes.
      entry.value = value;
      return;
    }
  }
  // end is the next group line or the end of the list, so a new key becomes the last entry of its
  // group.
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(end),
                  TextEntry{TextEntry::Kind::Key, std::string(key), std::string(value)});
}

void TextFile::WriteInteger(std::string_view key, std::int64_t value) {
  WriteText(key, std::to_string(value));
}

std::string TextFile::Bytes() const {
  // Parse needs this mark to read the text back as UTF-8.
  std::string out(kByteOrderMark);
  out += '\n';
  for (const TextEntry& entry : entries_) {
    switch (entry.kind) {
      case TextEntry::Kind::Comment:
        out += "; " + OneLine(entry.name);
        break;
      case TextEntry::Kind::Group:
        out += "[" + OneLine(entry.name) + "]";
        break;
      case TextEntry::Kind::Key:
        out += OneLine(entry.name) + " = " + OneLine(entry.value);
        break;
    }
    out += '\n';
  }
  return out;
}

}  // namespace orl

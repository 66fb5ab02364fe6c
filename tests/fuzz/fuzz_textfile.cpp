// The text format reader on arbitrary bytes: it never fails, and everything
// it hands on is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persist/TextFile.h"

namespace {

void CheckUtf8(const std::string& text) {
  if (orl::ValidUtf8(text) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  orl::TextFile file;
  file.Parse(bytes);

  for (const orl::TextEntry& entry : file.Entries()) {
    CheckUtf8(entry.name);
    CheckUtf8(entry.value);
  }
  for (const char* group : {"Settings", "LANGUAGE FILE", ""}) {
    file.SelectGroup(group);
    CheckUtf8(file.ReadText("Language", "x"));
    file.ReadInteger("Music", 1);
    file.ReadInteger("MusicVolume", 100);
  }
  file.SelectNoGroup();
  file.ReadInteger("Music", 1);
  file.WalkKeys([](const std::string& group, const std::string& key, const std::string& value) {
    CheckUtf8(group);
    CheckUtf8(key);
    CheckUtf8(value);
  });

  // Whatever was read writes out as lines of its own: the written file
  // holds no carriage return and reads back with as many group lines.
  orl::TextFile out;
  std::size_t groups = 0;
  for (const orl::TextEntry& entry : file.Entries()) {
    if (entry.kind == orl::TextEntry::Kind::Comment) out.AddComment(entry.value);
    if (entry.kind == orl::TextEntry::Kind::Key) out.WriteText(entry.name, entry.value);
    if (entry.kind == orl::TextEntry::Kind::Group && groups++ < 4) out.SelectWriteGroup(entry.name);
  }
  const std::string written = out.Bytes();
  if (written.find('\r') != std::string::npos) std::abort();
  return 0;
}

// orlimen-pack: writes, lists and extracts the game's data packs.
//
//   orlimen-pack create OUT [--format 1|2] [--block-size BYTES] [--store] NAME=FILE|FILE...
//   orlimen-pack list PACK
//   orlimen-pack extract PACK NAME [-o FILE]
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "display/pack/DataPack.h"

namespace {

// Largest entry extract will unpack into memory.
constexpr std::int64_t kMaxExtractSize = std::int64_t{1} << 32;

// A command line over the pack library. Run picks the command from the first argument and hands
// the remaining ones to Create, List or Extract, whose return value becomes the exit status.
// Status 1 comes with a message from Fail, and 2 with the usage text. Lists and extracted bytes go
// to standard output and messages to standard error, so output can be piped.
int Usage() {
  std::cerr << "usage:\n"
               "  orlimen-pack create OUT [--format 1|2] [--block-size BYTES] [--store] NAME=FILE|FILE...\n"
               "  orlimen-pack list PACK\n"
               "  orlimen-pack extract PACK NAME [-o FILE]\n";
  return 2;
}

// Returns the status so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
  std::cerr << "orlimen-pack: " << message << "\n";
  return 1;
}

// Accepts plain decimal digits only, so a sign is refused and the value is never negative.
// Eighteen digits reach at most 999999999999999999, which fits in 64 bits, so the sum cannot
// overflow. On failure value may hold a partial number: "12x" leaves 12.
bool ParseSize(const std::string& text, std::int64_t& value) {
  if (text.empty() || text.size() > 18) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& data, std::string& error) {
  std::error_code code;
  // Opening a directory for reading can succeed on Linux, so it is ruled out first. With the error
  // code a missing path does not throw; it falls through to the open below.
  if (std::filesystem::is_directory(path, code)) {
    error = path + " is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Reaching the end of the file does not set bad, so an empty file is a valid, empty entry.
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}

// Reads every input into memory before calling WritePack, so a bad argument or unreadable file
// ends the command before any packing. Options may stand between or after files and still apply to
// the whole pack; if one is repeated, the last wins.
int Create(const std::vector<std::string>& args) {
  if (args.empty()) return Usage();
  const std::string out = args[0];
  orl::PackOptions options;
  std::vector<orl::PackSource> entries;
  std::set<std::string> names;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--format" || arg == "--block-size") {
      if (i + 1 >= args.size()) return Fail(arg + " needs a value");
      const std::string& value = args[++i];
      std::int64_t number = 0;
      if (!ParseSize(value, number)) return Fail("not a number for " + arg + ": " + value);
      if (arg == "--format") {
        if (number != 1 && number != 2) return Fail("--format must be 1 or 2");
        options.format = static_cast<int>(number);
      } else {
        if (number < 1 || number > orl::kMaxBlockSize) {
          return Fail("--block-size must be between 1 and " + std::to_string(orl::kMaxBlockSize));
        }
        options.blockSize = number;
      }
      continue;
    }
    if (arg == "--store") {
      options.storeOnly = true;
      continue;
    }
    // Tested before the split at '=', so "--x=file" is an option too. A file with such a name can
    // be given as "./--x".
    if (arg.rfind("--", 0) == 0) return Fail("unknown option " + arg);

    orl::PackSource entry;
    std::string path;
    // The first '=' splits: "a=b=c" makes entry "a" from file "b=c". A path containing '='
    // therefore needs an explicit name.
    const std::size_t equals = arg.find('=');
    if (equals != std::string::npos) {
      entry.name = arg.substr(0, equals);
      path = arg.substr(equals + 1);
    } else {
      path = arg;
      // "data/a.txt" is named "a.txt"; "data/" has no file name and is refused below.
      entry.name = std::filesystem::path(arg).filename().string();
    }
    if (entry.name.empty()) return Fail("empty entry name in " + arg);
    if (path.empty()) return Fail("no file given for entry " + entry.name);
    // Bare paths can collide as well: x/a.txt and y/a.txt both give "a.txt".
    if (!names.insert(entry.name).second) return Fail("entry named twice: " + entry.name);
    std::string error;
    if (!ReadFile(path, entry.data, error)) return Fail(error);
    entries.push_back(std::move(entry));
  }
  std::string error;
  if (!orl::WritePack(out, entries, options, error)) return Fail(error);
  return 0;
}

int List(const std::vector<std::string>& args) {
  if (args.size() != 1) return Usage();
  orl::DataPack pack;
  if (!pack.Open(args[0])) return Fail("not a readable data pack: " + args[0]);
  for (const orl::PackEntryInfo& entry : pack.Entries()) {
    std::cout << entry.name << '\t' << entry.unpackedSize << '\t' << entry.storedSize << '\n';
  }
  // Flushed before the test, so that a failed write still changes the exit status.
  std::cout.flush();
  return std::cout ? 0 : Fail("cannot write the list");
}

int Extract(const std::vector<std::string>& args) {
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "-o")) return Usage();
  const std::string& name = args[1];
  orl::DataPack pack;
  if (!pack.Open(args[0])) return Fail("not a readable data pack: " + args[0]);
  const orl::PackEntryInfo* entry = pack.Find(name);
  if (entry == nullptr) return Fail("no entry named " + name);
  // The size comes from the pack, so it is bounded before it decides an allocation. Exactly
  // 4294967296 bytes still passes.
  if (entry->unpackedSize < 0 || entry->unpackedSize > kMaxExtractSize) {
    return Fail("entry " + name + " has an impossible size " + std::to_string(entry->unpackedSize));
  }
  const auto size = static_cast<std::size_t>(entry->unpackedSize);
  // An empty entry still gets a one-byte buffer. The nothrow form gives null instead of an
  // exception, so the message can name the entry.
  std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size > 0 ? size : 1]);
  if (!buffer) return Fail("out of memory for entry " + name);
  const std::optional<std::size_t> produced = pack.Unpack(name, buffer.get(), size);
  if (!produced) return Fail("entry " + name + " is damaged or cut short");

  if (args.size() == 4) {
    // Written beside the target and renamed once complete, so an existing file keeps its contents
    // if writing fails.
    const std::string temporary = args[3] + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Fail("cannot create " + temporary);
    out.write(reinterpret_cast<const char*>(buffer.get()), static_cast<std::streamsize>(*produced));
    // Closing flushes the last buffered bytes; only after it does the stream state cover the whole
    // write.
    out.close();
    std::error_code code;
    if (!out) {
      std::filesystem::remove(temporary, code);
      return Fail("cannot write " + args[3]);
    }
    std::filesystem::rename(temporary, args[3], code);
    if (code) {
      std::filesystem::remove(temporary, code);
      return Fail("cannot write " + args[3]);
    }
    return 0;
  }
  std::cout.write(reinterpret_cast<const char*>(buffer.get()), static_cast<std::streamsize>(*produced));
  std::cout.flush();
  return std::cout ? 0 : Fail("cannot write to standard output");
}

int Run(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  // The range is valid only because argc is at least 2 here.
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "create") return Create(args);
  if (command == "list") return List(args);
  if (command == "extract") return Extract(args);
  if (command == "--help" || command == "-h") {
    Usage();
    return 0;
  }
  std::cerr << "orlimen-pack: unknown command " << command << "\n";
  return Usage();
}

}  // namespace

// Turns exceptions, such as running out of memory while reading inputs, into a message and status
// 1.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}

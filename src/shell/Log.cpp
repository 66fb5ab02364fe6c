#include "shell/Log.h"

namespace orl {

Log::~Log() { Close(); }

int Log::LogOpen(const std::string& path, const std::string& firstLine) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return 0;
  // Lines reach the disk when the 4 KiB buffer fills and when the file is
  // closed at exit, so logging costs little during start-up.
  std::setvbuf(file_, nullptr, _IOFBF, 4096);
  std::fputs(firstLine.c_str(), file_);
  std::fputc('\n', file_);
  return 1;
}

void Log::LogEnable() {
  if (file_ != nullptr) enabled_ = true;
}

void Log::LogWrite(const std::string& line) {
  if (!enabled_) return;
  if (file_ == nullptr || std::ferror(file_)) {
    enabled_ = false;  // the file went bad: stay quiet for the rest of the run
    return;
  }
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
}

void Log::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  enabled_ = false;
}

std::string LogTabs(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '\t'); }

std::string LogVersion() { return "1.2"; }

std::string LogLine(const std::string& label, const std::string& value) {
  return label + LogTabs(2) + value;
}

}  // namespace orl

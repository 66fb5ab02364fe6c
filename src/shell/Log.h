// The optional diagnostic log of one run: whole lines, label + two tabs +
// value, LF line ends, no byte-order mark.
#pragma once

#include <cstdio>
#include <string>

namespace orl {

class Log {
 public:
  Log() = default;
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  ~Log();

  // Creates (or truncates) the file and writes the first line; 1 on success.
  int LogOpen(const std::string& path, const std::string& firstLine);
  void LogEnable();
  void LogWrite(const std::string& line);
  // Flushes and closes; the platform shutdown does this at every exit.
  void Close();
  bool Enabled() const { return enabled_; }

 private:
  std::FILE* file_ = nullptr;
  bool enabled_ = false;
};

std::string LogTabs(int n);
std::string LogVersion();
// label + two tabs + value
std::string LogLine(const std::string& label, const std::string& value);

}  // namespace orl

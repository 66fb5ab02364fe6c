/*
 * Answers system queries from the given options and fixed machine facts, so results do not depend
 * on the real machine. The constructor makes a temporary folder on the real disk and the
 * destructor removes it. The options are kept by reference and must outlive this object.
 */
#include "platform/headless/HeadlessSystem.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orl::platform::headless {

HeadlessSystem::HeadlessSystem(const HeadlessOptions& options)
    : heldFiles_(options.descriptorFolder), options_(options) {
  std::error_code error;
  std::string pattern = (std::filesystem::temp_directory_path(error) / "orlimen-headless-XXXXXX").string();
  if (error) pattern = "/tmp/orlimen-headless-XXXXXX";
  // mkdtemp fills in the X characters inside the string itself, so pattern then holds the real
  // name. On failure tempDir_ stays empty, which tells the destructor to remove nothing.
  if (mkdtemp(pattern.data())) tempDir_ = pattern + "/";
}

HeadlessSystem::~HeadlessSystem() {
  if (tempDir_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(tempDir_, error);
}

std::optional<std::string> HeadlessSystem::Environment(const std::string& name) {
  auto it = options_.environment.find(name);
  if (it == options_.environment.end()) return std::nullopt;
  return it->second;
}

bool HeadlessSystem::ProcessAlive(std::int64_t pid) {
  return std::find(options_.liveProcesses.begin(), options_.liveProcesses.end(), pid) !=
         options_.liveProcesses.end();
}

SystemInfo HeadlessSystem::Info() {
  SystemInfo info;
  info.cpuName = "Headless CPU";
  info.configuredCores = 4;
  info.onlineCores = 4;
  info.totalMemory = std::int64_t{8} * 1024 * 1024 * 1024;
  info.freeMemory = std::int64_t{4} * 1024 * 1024 * 1024;
  info.osCode = 1200;
  return info;
}

}  // namespace orl::platform::headless

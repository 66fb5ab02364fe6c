/*
 * Turns input frames into text lines and back, and builds a recorder and a player on that pair.
 * The recorder reads a frame from the wrapped input, passes it on and appends its line to a file;
 * it holds that input by reference, so the input must outlive it. The player parses the whole file
 * when constructed and then hands out one stored frame per call.
 */
#include "platform/InputRecording.h"

#include <fstream>
#include <sstream>

namespace orl::platform {
namespace {

// Highest event number a line may hold. An event added after EndRequested must be used here
// instead, or lines containing it are refused.
constexpr int kLastWindowEvent = static_cast<int>(WindowEvent::EndRequested);

// Keys in the order of `Key`, first key first (bitset::to_string is the
// other way round).
std::string KeyDigits(const std::bitset<kKeyCount>& keys) {
  std::string digits(kKeyCount, '0');
  for (std::size_t k = 0; k < kKeyCount; ++k) {
    if (keys[k]) digits[k] = '1';
  }
  return digits;
}

// Every key, or only the first six: recordings made before the focus keys
// existed replay as they were made.
bool ParseKeyDigits(const std::string& digits, std::bitset<kKeyCount>& keys) {
  if (digits.size() != kKeyCount && digits.size() != kFirstKeyCount) return false;
  // Clears the keys a short line does not list, so they count as not set.
  keys.reset();
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (digits[k] != '0' && digits[k] != '1') return false;
    keys[k] = digits[k] == '1';
  }
  return true;
}

bool ParseFlag(const std::string& text, bool& flag) {
  if (text != "0" && text != "1") return false;
  flag = text == "1";
  return true;
}

bool ParseEvents(const std::string& text, InputFrame& frame) {
  // The dash keeps the field from being empty, which reading by whitespace could not detect.
  if (text == "-") return true;
  std::istringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    // Two digits at most, so stoi below can neither throw nor overflow.
    if (item.empty() || item.size() > 2 || item.find_first_not_of("0123456789") != std::string::npos) {
      return false;
    }
    const int event = std::stoi(item);
    // AddWindowEvent silently ignores events beyond its limit, so a full frame is caught here and
    // the line refused. An event number 7 is refused too, as EndRequested is 6.
    if (event > kLastWindowEvent || frame.windowEventCount >= InputFrame::kMaxWindowEvents) {
      return false;
    }
    frame.AddWindowEvent(static_cast<WindowEvent>(event));
  }
  return frame.windowEventCount > 0;
}

}  // namespace

std::string FormatInputFrame(const InputFrame& frame) {
  std::ostringstream line;
  line << (frame.screenActive ? 1 : 0) << ' ' << frame.mouseX << ' ' << frame.mouseY << ' '
       << (frame.leftButton ? 1 : 0) << ' ' << (frame.rightButton ? 1 : 0) << ' '
       << KeyDigits(frame.released) << ' ' << KeyDigits(frame.held) << ' ';
  if (frame.windowEventCount == 0) {
    line << '-';
  } else {
    for (std::uint8_t i = 0; i < frame.windowEventCount; ++i) {
      if (i > 0) line << ',';
      line << static_cast<int>(frame.windowEvents[i]);
    }
  }
  return line.str();
}

std::optional<InputFrame> ParseInputFrame(const std::string& line) {
  std::istringstream fields(line);
  std::string active, left, right, released, held, events, extra;
  InputFrame frame;
  // Flags and key digits are read as text so that their exact form can be checked afterwards. The
  // read into extra has to fail: a ninth field makes the line invalid.
  if (!(fields >> active >> frame.mouseX >> frame.mouseY >> left >> right >> released >> held >>
        events) ||
      (fields >> extra)) {
    return std::nullopt;
  }
  if (!ParseFlag(active, frame.screenActive) || !ParseFlag(left, frame.leftButton) ||
      !ParseFlag(right, frame.rightButton) || !ParseKeyDigits(released, frame.released) ||
      !ParseKeyDigits(held, frame.held) || !ParseEvents(events, frame)) {
    return std::nullopt;
  }
  return frame;
}

// ------------------------------------------------------------- recording ----

RecordingInput::RecordingInput(Input& inner, const std::string& path) : inner_(inner) {
  // Mode "w" empties an existing recording. If opening fails, file_ stays null and ReadFrame
  // merely passes frames through.
  file_ = std::fopen(path.c_str(), "w");
  if (file_) std::fputs("# Orlimen input recording: one line per frame\n", file_);
}

RecordingInput::~RecordingInput() {
  if (file_) std::fclose(file_);
}

void RecordingInput::ReadFrame(InputFrame& frame) {
  inner_.ReadFrame(frame);
  if (!file_) return;
  const std::string line = FormatInputFrame(frame) + "\n";
  std::fputs(line.c_str(), file_);
  // A run that crashes keeps the frames up to the crash.
  std::fflush(file_);
}

// ---------------------------------------------------------------- replay ----

ReplayInput::ReplayInput(const std::string& path) {
  std::ifstream file(path);
  if (!file) return;
  ok_ = true;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::optional<InputFrame> frame = ParseInputFrame(line);
    if (!frame) {
      // One bad line makes ok() false for good, yet the frames after it are still collected.
      ok_ = false;
      continue;
    }
    frames_.push_back(*frame);
  }
}

void ReplayInput::ReadFrame(InputFrame& frame) {
  if (next_ < frames_.size()) {
    // Keeps a copy, because the idle frames after the end take their mouse position and screen
    // state from it.
    last_ = frames_[next_++];
    frame = last_;
    return;
  }
  // A fresh frame has no buttons, keys or window events, so nothing from the last recorded frame
  // repeats. With no frames at all, last_ still has its defaults: active screen, mouse at 0, 0.
  InputFrame idle;
  idle.screenActive = last_.screenActive;
  idle.mouseX = last_.mouseX;
  idle.mouseY = last_.mouseY;
  frame = idle;
}

void ReplayInput::MovePointer(std::int64_t x, std::int64_t y) {
  // Only matters once the recording is used up; the recorded frames already
  // hold the moved pointer.
  last_.mouseX = x;
  last_.mouseY = y;
}

}  // namespace orl::platform

// Recording and replaying the input of a run, frame by frame.
//
// A recording is a text file with one line per frame the game read:
//   screenActive mouseX mouseY left right released held events
// e.g. "1 640 360 1 0 00000000000000 00000000000000 -". released and held
// list the keys in the order of `Key`, one digit each ("1" = set); a line
// may list only the first six (F2 to KeypadMinus), as older recordings do.
// events is "-" or the window events' numbers joined by commas. Lines
// starting with "#" are comments.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace orl::platform {

std::string FormatInputFrame(const InputFrame& frame);
// nullopt for a line that is not a frame.
std::optional<InputFrame> ParseInputFrame(const std::string& line);

// Hands out the frames of another input unchanged and writes each of them to
// the recording file.
class RecordingInput final : public Input {
 public:
  RecordingInput(Input& inner, const std::string& path);
  ~RecordingInput() override;
  RecordingInput(const RecordingInput&) = delete;
  RecordingInput& operator=(const RecordingInput&) = delete;

  bool ok() const { return file_ != nullptr; }  // the file could be created
  void ReadFrame(InputFrame& frame) override;
  void ReleasePointer() override { inner_.ReleasePointer(); }
  void CapturePointer() override { inner_.CapturePointer(); }
  void MovePointer(std::int64_t x, std::int64_t y) override { inner_.MovePointer(x, y); }

 private:
  Input& inner_;
  std::FILE* file_ = nullptr;
};

// Hands out the frames of a recording, then idle frames: the mouse where the
// last frame left it, buttons up, no keys, the screen as active as it was.
class ReplayInput final : public Input {
 public:
  explicit ReplayInput(const std::string& path);

  bool ok() const { return ok_; }  // the file could be read and every line was a frame
  std::size_t remainingFrames() const { return frames_.size() - next_; }
  void ReadFrame(InputFrame& frame) override;
  void ReleasePointer() override {}
  void CapturePointer() override {}
  void MovePointer(std::int64_t x, std::int64_t y) override;

 private:
  std::vector<InputFrame> frames_;
  std::size_t next_ = 0;
  bool ok_ = false;
  InputFrame last_;
};

}  // namespace orl::platform

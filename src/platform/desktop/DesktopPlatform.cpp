#include "platform/desktop/DesktopPlatform.h"

#include <malloc.h>

#include "platform/desktop/DesktopDisplay.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopSprites.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/GtkSession.h"
#include "platform/desktop/InputState.h"
#include "platform/desktop/SdlSound.h"
#include "platform/soft/SoftCanvas.h"
#include "platform/soft/SoftFonts.h"
#include "platform/soft/SoftImages.h"
#include "platform/soft/SoftSprites.h"

namespace orl::platform::desktop {

// Members are built in this order and torn down in reverse: the sound stops
// first, then the screen and window go, then the pictures.
struct DesktopPlatform::Impl {
  Impl(int argc, char** argv) : system(argc, argv), session(argc, argv) {}

  // Large pictures have memory of their own (PixelMemory); the renderer's
  // copies of them are as large and come and go too. Blocks of a megabyte
  // and more are mapped for each and given back to the system when freed,
  // rather than kept in the heap for later (the C library would raise this
  // limit after the first large block is freed); smaller ones are reused.
  static int GiveLargeBlocksBack() { return mallopt(M_MMAP_THRESHOLD, 1024 * 1024); }
  int largeBlocks = GiveLargeBlocksBack();

  DesktopSystem system;
  DesktopClock clock;
  DesktopRandom random;
  // The picture workers start before the session begins loading the GL
  // driver on a thread of its own: no thread can start while it does.
  soft::PictureStore pictures;
  int workersStarted = (pictures.workers.Start(), 0);
  GtkSession session;
  InputState inputState;
  // Before the sound starts: SDL then leaves these signals to the game.
  EndSignals endSignals{inputState};
  soft::SoftSprites softSprites{pictures};
  soft::SoftImages images{pictures};
  soft::SoftFonts fonts;
  soft::SoftCanvas canvas{pictures, fonts};
  DesktopDisplay display{session, inputState, pictures, softSprites};
  DesktopSprites sprites{softSprites, display.screen()};
  DesktopInput input{session, inputState, display.window()};
  SdlSound sound;
  Platform platform{system, clock, random, input,  display,
                    sprites, images, fonts, canvas, sound};
};

DesktopPlatform::DesktopPlatform(int argc, char** argv)
    : impl_(std::make_unique<Impl>(argc, argv)) {}

DesktopPlatform::~DesktopPlatform() = default;

Platform& DesktopPlatform::platform() { return impl_->platform; }

}  // namespace orl::platform::desktop

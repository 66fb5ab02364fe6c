// Pictures whose pixels leave memory while nobody looks at them: the
// packing, pictures decoded ahead on the workers and shared, parked
// pictures coming back. Whatever form the pixels took, what comes back is
// exactly what went.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/soft/Picture.h"
#include "platform/soft/PictureStore.h"
#include "platform/soft/PixelMemory.h"
#include "platform/soft/PixelPack.h"
#include "platform/soft/PngDecoder.h"
#include "platform/soft/SoftSprites.h"
#include "platform/soft/WorkQueue.h"
#include "support/CairoPng.h"

namespace orl::platform::soft {
namespace {

struct Pixels {
  std::int64_t width;
  std::int64_t height;
  std::vector<std::uint32_t> data;
};

// A panel: flat areas, a border, rows that repeat the row above, a few
// translucent pixels.
Pixels Panel(std::int64_t width, std::int64_t height) {
  Pixels p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
  for (std::int64_t y = 0; y < height; ++y) {
    for (std::int64_t x = 0; x < width; ++x) {
      std::uint32_t pixel = 0xff6c3111u;
      if (x < 4 || y < 4 || x >= width - 4 || y >= height - 4) pixel = 0x80400810u;
      if (y % 50 == 10 && x > 20 && x < width - 20) pixel = 0xffdb3f51u;
      if (y > height / 2) pixel = PackPremultiplied(static_cast<std::uint8_t>(y), 40, 90, 255);
      p.data[static_cast<std::size_t>(y * width + x)] = pixel;
    }
  }
  return p;
}

// A photograph: no two neighbours alike, opaque.
Pixels Noise(std::int64_t width, std::int64_t height, std::uint32_t seed) {
  Pixels p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
  std::uint32_t state = seed;
  for (auto& pixel : p.data) {
    state = state * 1664525u + 1013904223u;
    pixel = 0xff000000u | (state >> 8);
  }
  return p;
}

std::vector<std::uint8_t> Png(const Pixels& p) {
  return test::CairoPng(static_cast<int>(p.width), static_cast<int>(p.height), p.data);
}

std::vector<std::uint32_t> PixelsOf(const Picture& picture) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(picture.width * picture.height));
  for (std::int64_t y = 0; y < picture.height; ++y) {
    std::memcpy(out.data() + y * picture.width, picture.Row(y),
                static_cast<std::size_t>(picture.width) * 4);
  }
  return out;
}

TEST(PixelPack, EveryKindOfPictureComesBackExactly) {
  Pixels longRuns{300, 3, std::vector<std::uint32_t>(900, 0x11223344u)};
  longRuns.data[450] = 0xffffffffu;  // a run of 450, one pixel, then a run of 449
  Pixels column = Noise(1, 200, 7);  // rows of one pixel: "above" is the pixel before
  for (std::size_t i = 100; i < 200; ++i) column.data[i] = column.data[99];
  const std::vector<std::pair<std::string, Pixels>> cases = {
      {"panel", Panel(301, 97)},
      {"noise", Noise(64, 33, 1)},
      {"long runs", longRuns},
      {"one column", column},
      {"one pixel", Pixels{1, 1, {0x80402010u}}},
  };
  for (const auto& [name, p] : cases) {
    const std::int64_t count = p.width * p.height;
    const std::vector<std::uint8_t> packed = PackPixels(p.data.data(), count, p.width);
    std::vector<std::uint32_t> back(p.data.size(), 0xdeadbeefu);
    ASSERT_TRUE(UnpackPixels(packed, back.data(), count, p.width)) << name;
    EXPECT_EQ(back, p.data) << name;
  }
  const Pixels panel = Panel(400, 300);
  EXPECT_LT(PackPixels(panel.data.data(), 400 * 300, 400).size(), panel.data.size() * 4 / 10)
      << "panels pack to a small part of their size";
}

TEST(PixelPack, GivesUpOverItsLimitAndRejectsPackingsThatDoNotFit) {
  const Pixels noise = Noise(512, 64, 3);
  const std::int64_t count = 512 * 64;
  EXPECT_TRUE(PackPixels(noise.data.data(), count, 512, count * 4 / 2).empty());
  const Pixels panel = Panel(200, 50);
  const std::vector<std::uint8_t> packed = PackPixels(panel.data.data(), 200 * 50, 200);
  ASSERT_FALSE(packed.empty());

  std::vector<std::uint32_t> room(200 * 50 + 200);
  EXPECT_FALSE(UnpackPixels(packed, room.data(), 200 * 50 + 200, 200)) << "more pixels";
  EXPECT_FALSE(UnpackPixels(packed, room.data(), 200 * 49, 200)) << "fewer pixels";
  std::vector<std::uint8_t> truncated(packed.begin(), packed.end() - 3);
  EXPECT_FALSE(UnpackPixels(truncated, room.data(), 200 * 50, 200)) << "truncated";
  EXPECT_FALSE(UnpackPixels({}, room.data(), 200 * 50, 200)) << "empty";
}

TEST(PixelMemory, LargeBlocksStartOnAHugePageAndHoldWhatIsWritten) {
  for (std::size_t bytes : {kMappedPixelsFrom, kMappedPixelsFrom * 3 + 4100}) {
    PixelBytes pixels(bytes);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels.data()) % (std::size_t{2} << 20), 0u)
        << bytes;
    for (std::size_t i = 0; i < bytes; i += 4093) pixels[i] = static_cast<std::uint8_t>(i);
    pixels[bytes - 1] = 0x5a;
    for (std::size_t i = 0; i < bytes; i += 4093) {
      ASSERT_EQ(pixels[i], static_cast<std::uint8_t>(i)) << bytes;
    }
    EXPECT_EQ(pixels[bytes - 1], 0x5a);
  }
}

class PicturesAhead : public ::testing::Test {
 protected:
  PictureStore store;
  SoftSprites sprites{store};
};

// The loading asks for pictures ahead, then makes them; some from the same
// picture (a panel's background drawn on by several panels). A panel large
// enough to be packed while it waits, a photograph that is not, a small
// picture: each sprite has exactly the pixels of a plain decoding, and
// drawing into one leaves the others as they were.
TEST_F(PicturesAhead, SharedDecodingsGiveEverySpriteItsOwnExactPixels) {
  const std::vector<std::pair<std::string, Pixels>> cases = {
      {"panel", Panel(800, 700)},
      {"photograph", Noise(800, 700, 9)},
      {"small", Panel(40, 30)},
  };
  int number = 1;
  std::vector<PictureAheadRef> asked;
  for (const auto& [name, p] : cases) {
    const std::vector<std::uint8_t> png = Png(p);
    const std::vector<std::uint32_t> expected = PixelsOf(*DecodePng(png, true));
    asked.push_back(sprites.DecodeAhead(png));
    const int first = number++, second = number++;
    ASSERT_TRUE(sprites.CreateFromPng(first, asked.back())) << name;
    ASSERT_TRUE(sprites.CreateFromPng(second, asked.back())) << name;
    const int copy = number++;
    ASSERT_TRUE(sprites.Copy(first, copy));

    store.Sprite(copy)->Row(0)[0] = 0x12345678u;  // drawing into the copy
    EXPECT_EQ(store.Sprite(copy)->Pixel(0, 0), 0x12345678u) << name;
    EXPECT_EQ(PixelsOf(*store.Sprite(first)), expected) << name;
    EXPECT_EQ(PixelsOf(*store.Sprite(second)), expected) << name;
    std::vector<std::uint32_t> drawn = expected;
    drawn[0] = 0x12345678u;
    EXPECT_EQ(PixelsOf(*store.Sprite(copy)), drawn) << name;
  }
  // The loading lets go of what it asked for once it is loaded.
  asked.clear();
  EXPECT_EQ(PixelsOf(*store.Sprite(1)), PixelsOf(*DecodePng(Png(cases[0].second), true)))
      << "after the loading the background still gives its pixels";
}

// What was asked for ahead lives as long as the loading holds it or a
// picture made from it does, and no longer.
TEST_F(PicturesAhead, APictureAskedForAheadGoesWithTheLastWhoHoldsIt) {
  PictureAheadRef ahead = sprites.DecodeAhead(Png(Panel(64, 48)));
  const std::weak_ptr<PictureAhead> asked = ahead;
  ASSERT_TRUE(sprites.CreateFromPng(3, ahead));
  ASSERT_TRUE(sprites.Copy(3, 4));
  ahead.reset();
  sprites.Free(3);
  EXPECT_FALSE(asked.expired()) << "the copy still comes back from it";
  sprites.Free(4);
  EXPECT_TRUE(asked.expired());

  const std::weak_ptr<PictureAhead> unused = sprites.DecodeAhead(Png(Panel(64, 48)));
  EXPECT_TRUE(unused.expired()) << "nobody took it";
}

TEST_F(PicturesAhead, BadBytesDecodedAheadStillGiveNoSprite) {
  std::vector<std::uint8_t> png = Png(Panel(30, 20));
  png.resize(png.size() / 2);
  const PictureAheadRef ahead = sprites.DecodeAhead(png);
  ASSERT_TRUE(sprites.CreateEmpty(4, 10, 10, true));
  EXPECT_FALSE(sprites.CreateFromPng(4, ahead));
  EXPECT_FALSE(sprites.Exists(4));
  EXPECT_EQ(sprites.CreateFromPngNew(ahead), -1);
}

// A picture nobody looks at leaves memory and comes back exactly: one drawn
// on (packed by a worker), one made from PNG data (decoded again). A
// pinned one, being drawn on, stays.
TEST_F(PicturesAhead, ParkedPicturesComeBackExactly) {
  const Pixels panel = Panel(640, 480);
  ASSERT_TRUE(sprites.CreateFromPng(1, Png(panel), true));
  ASSERT_TRUE(sprites.Copy(1, 2));
  Picture& drawn = *store.Sprite(2);
  for (std::int64_t x = 0; x < drawn.width; ++x) drawn.Row(100)[x] = 0xff00ff00u;
  const std::vector<std::uint32_t> expected = PixelsOf(drawn);
  const std::vector<std::uint32_t> fromPng = PixelsOf(*store.Sprite(1));

  store.residency.Park(drawn);
  store.residency.Park(*store.Sprite(1));
  EXPECT_FALSE(store.Sprite(1)->Resident()) << "PNG data brings it back: it leaves at once";
  if (drawn.packing().valid()) drawn.packing().Take();
  EXPECT_FALSE(drawn.Resident());
  EXPECT_EQ(PixelsOf(drawn), expected);
  EXPECT_EQ(PixelsOf(*store.Sprite(1)), fromPng);

  drawn.Pin(true);
  store.residency.Park(drawn);
  EXPECT_TRUE(drawn.Resident());
  drawn.Pin(false);
}

// The game's hints: a resting sprite leaves memory, a prepared one decodes
// again on a worker; either way its pixels come back exactly, and they stay
// as they are while it is shown.
TEST_F(PicturesAhead, RestingAndPreparedSpritesComeBackExactly) {
  const Pixels photograph = Noise(320, 200, 5);
  ASSERT_TRUE(sprites.CreateFromPng(1, Png(photograph), true));
  const std::vector<std::uint32_t> expected = PixelsOf(*store.Sprite(1));
  for (bool prepared : {false, true}) {
    sprites.Rest(1);
    EXPECT_FALSE(store.Sprite(1)->Resident()) << prepared;
    if (prepared) sprites.Prepare(1);
    EXPECT_EQ(PixelsOf(*store.Sprite(1)), expected) << prepared;
    EXPECT_TRUE(store.Sprite(1)->Resident()) << prepared;
  }
  sprites.Prepare(1);  // already there: nothing to do
  EXPECT_EQ(PixelsOf(*store.Sprite(1)), expected);
  sprites.Rest(99);  // no such sprite
  sprites.Prepare(99);
}

TEST(WorkQueue, RunsEveryJobAndWaitingOnesDroppedAreDoneByTheTaker) {
  std::vector<Job<int>> results;
  {
    WorkQueue workers(2);
    for (int i = 0; i < 50; ++i) results.push_back(workers.Submit([i] { return i * i; }));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)].Take(), i * i);
  }
  std::promise<void> started, release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> waitingRuns{0};
  Job<int> blocked, waiting;
  {
    WorkQueue workers(1);
    blocked = workers.Submit([&started, released] {
      started.set_value();
      released.wait();
      return 1;
    });
    waiting = workers.Submit([&waitingRuns] { return 2 + 0 * waitingRuns++; });
    started.get_future().wait();
    release.set_value();
  }
  EXPECT_EQ(blocked.Take(), 1) << "a running job finishes";
  EXPECT_EQ(waiting.Take(), 2) << "a job the queue dropped is done by whoever takes it";
  EXPECT_EQ(waiting.Take(), 2);
  EXPECT_EQ(waitingRuns, 1);
}

// Holds a worker until the test lets it go; counts the holds that lasted
// until then (a hold that gave up means somebody waited for the worker).
struct HeldWorkers {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> held{0};
  std::atomic<int> heldToTheEnd{0};

  void Hold(WorkQueue& workers, int count) {
    for (int i = 0; i < count; ++i) {
      workers.Submit([this] {
        ++held;
        // Only a bound on a deadlock: the test lets go long before.
        if (released.wait_for(std::chrono::seconds(30)) == std::future_status::ready)
          ++heldToTheEnd;
        return 0;
      });
    }
    while (held < count) std::this_thread::yield();
  }
};

// A job the worker has not started is taken back. While a worker runs the
// job, the taker does the jobs still waiting, then runs the job again
// itself. None of it waits for a worker.
TEST(WorkQueue, ATakerNeverWaitsForAWorker) {
  HeldWorkers hold;
  std::promise<void> started;
  std::atomic<int> runs{0};
  std::atomic<int> runningHeld{0};
  {
    WorkQueue workers(2);
    hold.Hold(workers, 1);
    Job<int> running = workers.Submit([&] {
      if (runs++ == 0) {
        started.set_value();
        if (hold.released.wait_for(std::chrono::seconds(30)) == std::future_status::ready)
          ++runningHeld;
      }
      return 7;
    });
    started.get_future().wait();
    EXPECT_TRUE(running.Running());
    Job<int> waiting = workers.Submit([] { return 9; });
    Job<int> takenBack = workers.Submit([] { return 11; });
    EXPECT_FALSE(takenBack.Running());
    EXPECT_EQ(takenBack.Take(), 11) << "taken back from the queue";
    EXPECT_FALSE(waiting.Ready());
    EXPECT_EQ(running.Take(), 7);
    EXPECT_TRUE(waiting.Ready()) << "done while the worker ran the job wanted";
    EXPECT_EQ(waiting.Take(), 9);
    hold.release.set_value();
  }
  EXPECT_EQ(hold.heldToTheEnd, 1);
  EXPECT_EQ(runningHeld, 1) << "the running job was not waited for";
  EXPECT_EQ(runs, 2);
}

// While every worker is busy, the main thread's reads still complete: a
// picture decoded ahead, pictures drawn on and parked (more than the
// packing keeps going at once), a photograph rested and prepared.
TEST(PicturesWithHeldWorkers, TheMainThreadDoesTheWorkItNeeds) {
  HeldWorkers hold;
  {
    PictureStore store;
    SoftSprites sprites{store};
    hold.Hold(store.workers, 2);

    const std::vector<std::uint8_t> png = Png(Panel(640, 480));
    ASSERT_TRUE(sprites.CreateFromPng(1, sprites.DecodeAhead(png)));
    EXPECT_EQ(PixelsOf(*store.Sprite(1)), PixelsOf(*DecodePng(png, true)));

    std::vector<std::vector<std::uint32_t>> drawn;
    for (int n = 2; n <= 5; ++n) {
      ASSERT_TRUE(sprites.CreateEmpty(n, 300, 200, true));
      Picture& picture = *store.Sprite(n);
      for (std::int64_t x = 0; x < picture.width; ++x) picture.Row(n * 10)[x] = 0xff000000u + n;
      drawn.push_back(PixelsOf(picture));
      store.residency.Park(picture);
    }
    for (int n = 2; n <= 5; ++n) {
      EXPECT_EQ(PixelsOf(*store.Sprite(n)), drawn[static_cast<std::size_t>(n - 2)]) << n;
    }

    const std::vector<std::uint8_t> photograph = Png(Noise(320, 200, 3));
    ASSERT_TRUE(sprites.CreateFromPng(6, photograph, true));
    const std::vector<std::uint32_t> expected = PixelsOf(*store.Sprite(6));
    sprites.Rest(6);
    sprites.Prepare(6);
    EXPECT_EQ(PixelsOf(*store.Sprite(6)), expected);
    hold.release.set_value();
  }
  EXPECT_EQ(hold.heldToTheEnd, 2) << "every read was done while the workers were held";
}

}  // namespace
}  // namespace orl::platform::soft

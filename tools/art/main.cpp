// orlimen-art OUTDIR: draws every picture of the game into OUTDIR, review
// sheets into OUTDIR/../review and desktop icons into OUTDIR/../icons.
#include <omp.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Canvas.h"
#include "Catalogue.h"
#include "FontCheck.h"
#include "Icons.h"
#include "Mockups.h"
#include "Review.h"
#include "Text.h"

namespace fs = std::filesystem;

namespace {

// Draws each catalogue picture to a file, then builds the review sheets, mock-ups, icons and a
// size report from the results. Two threads take list indices from one shared counter, and Render
// fills the outcome slot with the same index. After the join, main alone walks the slots in
// catalogue order, moving thumbnails and kept surfaces out of them, so the report does not depend
// on thread timing. With --labels only the label check runs and nothing is drawn.
struct Outcome {
  PngResult png;
  Thumb thumb;
  Surface keep;  // full picture, kept for the mock-up screens
  double ms = 0;
};

void Render(const Picture& p, const fs::path& out, Outcome& o) {
  const auto start = std::chrono::steady_clock::now();
  Surface s = NewPicture(p.width, p.height);
  {
    // The context has a block of its own so that it is gone before the surface is encoded and
    // scaled down.
    Context c = Draw(s);
    p.draw(c.get(), p.width, p.height);
  }
  o.png = WritePng(s.get(), (out / p.name).string(), p.kind, p.limit);
  o.thumb = MakeThumb(p.sheet, p.name, s.get());
  // This comes last because the move empties s, which the PNG and the thumbnail still need. A
  // surface that is not kept is freed when Render returns.
  if (UsedByMockups(p.name)) o.keep = std::move(s);
  o.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orlimen-art OUTDIR | --labels\n");
    return 2;
  }
  RegisterFonts(ORL_ART_FONT_DIR);
  if (std::string(argv[1]) == "--labels") {
    bool fits = true;
    std::fputs(CheckLabelFit(fits).c_str(), stdout);
    return fits ? 0 : 1;
  }

  const fs::path out = argv[1];
  // The sibling folders depend on how OUTDIR is spelled: "build/art" gives build/review, while
  // "build/art/" gives build/art/review.
  const fs::path review = out.parent_path() / "review";
  const fs::path icons = out.parent_path() / "icons";
  std::error_code ec;
  for (const fs::path& d : {out, review, icons}) fs::create_directories(d, ec);

  // Pictures are independent: two workers draw them, each picture whole,
  // so the files do not depend on which worker drew what.
  const std::vector<Picture> list = Catalogue();
  // Sized before the threads start: each worker writes to its own elements, and the vector must
  // not reallocate meanwhile.
  std::vector<Outcome> outcomes(list.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The palette quantiser runs on OpenMP; one thread keeps its output the
    // same from run to run.
    omp_set_num_threads(1);
    // The atomic increment hands each index to one worker. With 3 pictures, the workers stop on
    // drawing 3 and 4.
    for (std::size_t i; (i = next++) < list.size();) Render(list[i], out, outcomes[i]);
  };
  std::thread helper(worker);
  worker();
  helper.join();

  bool ok = true;
  const bool timing = std::getenv("ORL_ART_TIMING") != nullptr;
  ReviewSheets sheets;
  Mockups mockups;
  std::string table = "picture                     size          bytes     limit  format\n";
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Picture& p = list[i];
    Outcome& o = outcomes[i];
    char line[160];
    std::snprintf(line, sizeof line, "%-26s %4dx%-4d %9zu %9zu  %s%s\n", p.name.c_str(), p.width,
                  p.height, o.png.bytes, p.limit, o.png.palette ? "palette" : "truecolour",
                  o.png.bytes > p.limit ? "  OVER LIMIT" : "");
    table += line;
    // A picture of exactly its limit passes.
    if (!o.png.ok || o.png.bytes > p.limit) {
      std::fprintf(stderr, "orlimen-art: %s: %s\n", p.name.c_str(),
                   o.png.ok ? "over its byte limit" : "could not be written");
      ok = false;
    }
    if (timing) std::fprintf(stderr, "%-26s %7.0f ms\n", p.name.c_str(), o.ms);
    sheets.Add(p.sheet, std::move(o.thumb));
    if (o.keep) mockups.Keep(p.name, std::move(o.keep));
  }
  // The call stands before "&& ok" so that each output is still written after an earlier failure.
  ok = sheets.Write(review.string()) && ok;
  ok = mockups.Write(review.string()) && ok;
  ok = WriteIcons(icons.string()) && ok;

  bool fits = true;
  // Here the label result only goes into the report; it sets the exit status only under --labels.
  const std::string fit = CheckLabelFit(fits);
  if (FILE* f = std::fopen((review / "pictures.txt").c_str(), "w")) {
    std::fputs(table.c_str(), f);
    std::fputs("\nlabels on the button and row backgrounds:\n", f);
    std::fputs(fit.c_str(), f);
    std::fclose(f);
  }
  return ok ? 0 : 1;
}

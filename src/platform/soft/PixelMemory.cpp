#include "platform/soft/PixelMemory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace orl::platform::soft {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundedUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

std::size_t Pages(std::size_t bytes) {
  return RoundedUp(bytes, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
}

}  // namespace

void* MapPixelMemory(std::size_t bytes) {
  const std::size_t size = Pages(bytes);
  // Mapped with a huge page to spare, so that the block can start on one;
  // the spare part is given back at once.
  const std::size_t mapped = size + kHugePage;
  void* area = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(area);
  const std::uintptr_t aligned = RoundedUp(start, kHugePage);
  if (aligned > start) munmap(area, aligned - start);
  const std::uintptr_t end = start + mapped;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
  void* block = reinterpret_cast<void*>(aligned);
  // Only the whole huge pages: a last, partly used one would count in full.
  // Only advice: without transparent huge pages the block works as well.
  const std::size_t huge = size / kHugePage * kHugePage;
  if (huge > 0) madvise(block, huge, MADV_HUGEPAGE);
  return block;
}

void UnmapPixelMemory(void* block, std::size_t bytes) { munmap(block, Pages(bytes)); }

}  // namespace orl::platform::soft

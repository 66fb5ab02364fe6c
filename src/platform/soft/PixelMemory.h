// Memory for pictures' pixels. A screen-sized picture is megabytes that are
// written once, row after row: taken from the system in huge pages where
// the system offers them, it costs one page fault every 2 MiB instead of
// one every 4 KiB (on a virtual machine each fault is expensive), and it
// goes back to the system as soon as the picture is freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace orl::platform::soft {

// Blocks from this size on are mapped on their own; smaller ones come from
// the C library's heap.
inline constexpr std::size_t kMappedPixelsFrom = std::size_t{2} << 20;

void* MapPixelMemory(std::size_t bytes);  // nullptr when the system has none
void UnmapPixelMemory(void* block, std::size_t bytes);

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kMappedPixelsFrom) return static_cast<T*>(::operator new(bytes));
    void* block = MapPixelMemory(bytes);
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kMappedPixelsFrom) {
      ::operator delete(p);
    } else {
      UnmapPixelMemory(p, bytes);
    }
  }
  // Pixels are left as they come: whoever makes room for them writes them
  // all (or clears them), so the memory is written once, not twice.
  template <typename U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const PixelAllocator<U>&) const {
    return true;
  }
};

using PixelBytes = std::vector<std::uint8_t, PixelAllocator<std::uint8_t>>;

}  // namespace orl::platform::soft

// The heap keeps a large freed block for the next one instead of giving it back to the system.
#include "MemoryPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

// Where the blocks go, so that the compiler keeps them.
char* volatile sink = nullptr;

char* takeBlock(std::size_t bytes) {
  char* block = static_cast<char*>(std::malloc(bytes));
  std::memset(block, 1, bytes);
  sink = block;
  return block;
}

TEST(MemoryPolicy, ALargeFreedBlockStaysWithTheProgramAndIsReused) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator stands in for the C library's heap";
#endif
  ASSERT_TRUE(Desktop::keepFreedMemoryForReuse());
  // Far above the library's own first threshold (128 KB), below the policy's.
  constexpr std::size_t kBytes = std::size_t{20} * 1024 * 1024;
  static_assert(kBytes < Desktop::kHeapBlockBytes && kBytes < Desktop::kKeptFreeBytes);

  const struct mallinfo2 before = mallinfo2();
  ASSERT_LT(before.fordblks, kBytes);
  std::free(takeBlock(kBytes));
  const struct mallinfo2 freed = mallinfo2();
  // Not a mapping of its own, and still held as free heap.
  EXPECT_EQ(freed.hblkhd, before.hblkhd);
  EXPECT_GE(freed.fordblks, kBytes);

  // The next block of the size is the same memory: the heap does not grow.
  char* again = takeBlock(kBytes);
  const struct mallinfo2 reused = mallinfo2();
  std::free(again);
  EXPECT_EQ(reused.arena, freed.arena);
  EXPECT_EQ(reused.hblkhd, before.hblkhd);
}

}  // namespace
#endif

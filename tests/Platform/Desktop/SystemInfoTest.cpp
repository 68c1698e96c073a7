// Reading the machine's memory and processor from the system's files.
#include "SystemInfo.h"

#include <gtest/gtest.h>

namespace {

// With MemAvailable present, the available figure comes from it and not from MemFree, and each kB
// figure is multiplied by 1024; for example, 8000000 kB becomes 8192000000 bytes.
TEST(SystemInfoTest, MemoryIsReadInBytesWithTheAvailableMemoryOrElseTheFree) {
  const Desktop::MemoryStatus m = Desktop::parseMemInfo(
      QStringLiteral("MemTotal:       16318480 kB\nMemFree:          500000 kB\nMemAvailable:    8000000 kB\n"
                     "SwapTotal:       2097148 kB\nSwapFree:        2000000 kB\n"));
  EXPECT_TRUE(m.valid);
  EXPECT_EQ(m.totalPhysical, 16318480ull * 1024);
  EXPECT_EQ(m.availablePhysical, 8000000ull * 1024);
  EXPECT_EQ(m.totalSwap, 2097148ull * 1024);
  EXPECT_EQ(m.availableSwap, 2000000ull * 1024);

  // With no MemAvailable line, MemFree takes its place: 250 kB gives 256000 bytes. Swap lines that
  // are missing read as zero.
  const Desktop::MemoryStatus old = Desktop::parseMemInfo(QStringLiteral("MemTotal: 1000 kB\nMemFree: 250 kB\n"));
  EXPECT_TRUE(old.valid);
  EXPECT_EQ(old.availablePhysical, 250ull * 1024);
  EXPECT_EQ(old.totalSwap, 0u);

  // Without a MemTotal line the result is not valid, even though MemFree is present.
  EXPECT_FALSE(Desktop::parseMemInfo(QStringLiteral("MemFree: 250 kB\n")).valid);
  // This check reads the host's own file, so it only holds where that file exists.
  EXPECT_TRUE(Desktop::readMemoryStatus().valid) << "this machine's /proc/meminfo";
}

TEST(SystemInfoTest, TheProcessorIsItsModelName) {
  EXPECT_EQ(Desktop::parseProcessorModel(QStringLiteral("processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                                        "model name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\n")),
            QStringLiteral("Intel(R) Xeon(R) CPU @ 2.20GHz"));
  // The numbered "processor" line is not the model; a "Processor" line gives the model when there
  // is no "model name" line.
  EXPECT_EQ(Desktop::parseProcessorModel(QStringLiteral("processor : 0\nProcessor : ARMv7 rev 4 (v7l)\n")),
            QStringLiteral("ARMv7 rev 4 (v7l)"));
  // When no line names the model, the result is an empty string.
  EXPECT_EQ(Desktop::parseProcessorModel(QStringLiteral("processor : 0\n")), QString());
}

}  // namespace

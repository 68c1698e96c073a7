#pragma once
// Facts about this machine that the About box and the developer tools show:
// the operating system, the processor and the memory. Linux gives them in
// /proc/meminfo and /proc/cpuinfo; the parsing takes the file's text, so a
// test can hand it any text.
#include <QString>
#include <QtGlobal>

namespace Desktop {

// Amounts in bytes; "swap" is the system's page file.
struct MemoryStatus {
  quint64 totalPhysical = 0;
  quint64 availablePhysical = 0;
  quint64 totalSwap = 0;
  quint64 availableSwap = 0;
  bool valid = false;  // False when nothing could be read
};

// Reads /proc/meminfo (MemAvailable, or MemFree on an old kernel, is the available memory).
MemoryStatus readMemoryStatus();
// The program-wide record of the memory status taken at program start (empty until then).
MemoryStatus& programMemoryStatus();
// The same from a text in the form of /proc/meminfo ("MemTotal:  16318480 kB").
MemoryStatus parseMemInfo(const QString& text);

// "Debian GNU/Linux 12 (bookworm)": the system's own name, or the kernel type when it has none.
QString operatingSystemName();
// The kernel's version ("6.1.0-18-amd64").
QString operatingSystemVersion();
// The processor's model name ("Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz"); "" when unknown.
QString processorModel();
// The "model name" (or on other architectures "Processor"/"cpu model"/"uarch") line of a
// text in the form of /proc/cpuinfo; "" when it has none.
QString parseProcessorModel(const QString& cpuinfo);

}  // namespace Desktop

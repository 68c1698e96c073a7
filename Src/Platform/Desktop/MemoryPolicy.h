#pragma once
// How the program's heap gives memory back to the system.
//
// A list over a large set holds tens of megabytes while it is open: the
// recordset's keys and the grid's row entries (8 bytes a row each). By default
// the C library gives a freed block of that size back to the system at once
// (it had its own mapping, or it lay at the top of the heap), and the next
// list has to be handed fresh pages, each one cleared by the system on first
// touch. On a virtual machine that first touch costs more than reading the
// rows: a million-row list spent two thirds of its opening time on it.
// With the policy the heap keeps freed memory for the next block instead.
#include <cstddef>

namespace Desktop {

// Blocks up to this size come from the heap and are reused when freed.
constexpr std::size_t kHeapBlockBytes = std::size_t{32} * 1024 * 1024;
// Up to this much freed memory at the top of the heap stays with the program.
constexpr std::size_t kKeptFreeBytes = std::size_t{64} * 1024 * 1024;

// Sets the policy for the whole process; called once at start. False where the
// C library does not take it (the library's own policy stays).
bool keepFreedMemoryForReuse();

}  // namespace Desktop

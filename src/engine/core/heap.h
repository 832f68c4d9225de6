#pragma once

/// Keeps the C library from sitting on memory that the game is done with. Only glibc needs it.
namespace quillomar::heap {

/// Left to itself, glibc soon puts whole pictures on the heap, and keeps the holes that they leave.
void KeepLargeBlocksApart();
/// Hands what is free back to the system.
void Trim();

}  // namespace quillomar::heap

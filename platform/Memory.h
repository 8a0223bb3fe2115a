#pragma once
// How the program's heap gives memory back: a long list's temporaries do not stay with the
// program after a reading.

// Gives the memory freed so far back to the system.
void ReleaseFreedMemory();
// Blocks of a list's size get pages of their own, given back whole when freed, so that reading
// after reading does not leave the heap pitted with their remains. (The C library would
// otherwise raise this bound after the first such block is freed.)
void KeepLargeBlocksApart();

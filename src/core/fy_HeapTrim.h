#pragma once

/// Hands the memory that a long piece of work freed back to the system once the program has been
/// idle for a moment. The allocator keeps freed pages for reuse; after a tree of thousands of rows
/// was read again or a search ran they would stay with the program for good. Requests coming close
/// together end in one trim. Does nothing without an application object or off glibc.
void RequestHeapTrim();

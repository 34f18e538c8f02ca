#pragma once

namespace host {

/// Lays the game's heap on huge (2 MB) pages where the system lets a program ask for them. A crowd's objects lie
/// spread over far more 4 KB pages than the processor keeps translations for, and on huge pages a frame of 300
/// soldiers spends about a tenth less. Call it once, first thing in `main`; `KeepHugePages` keeps it up. False when the
/// allocator takes no such advice (a sanitizer's, for one).
bool UseHugePages();
/// Asks for huge pages for what the heap has taken since the last call. The host calls it after every frame; it does
/// nothing unless `UseHugePages` was called.
void KeepHugePages();

}  // namespace host

// Linked into the binaries that draw real frames. Under the sanitizers, Mesa's software
// rasteriser keeps a few allocations past the end of its context; the game keeps its
// libraries loaded (platform/app/GlDriverPin.h) and the asan preset's suppression file names
// them, so these binaries check for leaks like the others. Without the sanitizers nothing
// calls this.
extern "C" const char* __lsan_default_options() { return "detect_leaks=1"; }

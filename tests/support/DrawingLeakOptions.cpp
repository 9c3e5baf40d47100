// Linked into the binaries that draw real frames. Under the sanitizers, Mesa's software
// rasteriser keeps a few allocations past the unloading of its driver, where the leak checker
// cannot even name them; these binaries leave leak checking to the headless tests, which run
// the same engine code. Without the sanitizers nothing calls this.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

#pragma once
// Under the sanitizers only: keeps the GL driver's libraries loaded until the process ends.
// Mesa unloads its driver when the context goes, and LeakSanitizer, which checks at exit, then
// cannot name the module of the few allocations the driver keeps; pinned, they carry the
// driver's name and tools/lsan-gl-driver.supp suppresses exactly those. Without the
// sanitizers this does nothing.
namespace eng {

void KeepGlDriverLoaded();

}  // namespace eng

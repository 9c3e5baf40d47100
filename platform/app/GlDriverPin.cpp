#include "platform/app/GlDriverPin.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace eng {

#if defined(__SANITIZE_ADDRESS__)

namespace {

// The libraries of Mesa's drivers and what they load for compiling shaders.
bool IsGlDriver(std::string_view path) {
    for (std::string_view part : {"/dri/", "libgallium", "libLLVM", "mesa", "libglapi"})
        if (path.find(part) != std::string_view::npos) return true;
    return false;
}

int Pin(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && IsGlDriver(info->dlpi_name))
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void KeepGlDriverLoaded() { dl_iterate_phdr(Pin, nullptr); }

#else

void KeepGlDriverLoaded() {}

#endif

}  // namespace eng

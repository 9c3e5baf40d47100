/*
 * Wraps the free OpenURL in an engine service that records each accepted address, launched or not.
 */
#include "platform/app/Application.h"

#include <iostream>

#include "platform/app/Url.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace eng {

::eng::Application& Component::Application() const { return engine().Service<::eng::Application>(); }

Application::Application(bool launch, std::ostream& log) : launch_(launch), log_(log) {}

bool Application::OpenURL(std::string_view url) {
    // The eng:: qualifier is needed: a bare OpenURL would find this one-argument member instead.
    if (!eng::OpenURL(url, log_, launch_)) return false;
    last_.assign(url);
    ++opened_;
    return true;
}

Application& InstallApplication(Engine& engine, bool launch) { return InstallApplication(engine, launch, std::cerr); }

Application& InstallApplication(Engine& engine, bool launch, std::ostream& log) {
    // The first install wins: a later call's launch and log are ignored.
    if (Application* existing = engine.FindService<Application>()) return *existing;
    return engine.AddService<Application>(launch, log);
}

}  // namespace eng

#pragma once
// The application object. It adds nothing to the framework's Application: one instance, made at
// start-up with its menu bar and held by the framework from then on.

#include <memory>

#include "framework/application.h"

class App : public fw::Application {
public:
    static constexpr const char* kClassName = "App";

    static void RegisterClass();
};

namespace app {
// The registered application object, or nothing before start-up has registered one.
std::shared_ptr<::App> App();
}  // namespace app

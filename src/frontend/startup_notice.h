#pragma once
// The first window of the process: a small notice for two seconds, then the curtain.

#include "platform/form.h"
#include "platform/runtime.h"

namespace quorvane {

class Program;

class StartupNotice {
public:
    explicit StartupNotice(Program& program);

    platform::Form& GetForm() { return form_; }
    void ShowIntroCurtain();   // Timer1, two seconds after the load

private:
    Program& program_;
    platform::Form form_;
};

}  // namespace quorvane

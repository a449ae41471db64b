// A tiny program for the start-up tests: it reports each start-up step on
// standard output and ends the way its first parameter asks.
#include "runtime/core/Process.h"

#include <iostream>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "ok";
    auto say = [](const std::string& s) { std::cout << s << '\n' << std::flush; };

    rt::StartupHooks hooks;
    hooks.errorSetup = [&] {
        say("errorSetup");
        rt::defaultErrorSetup();
    };
    hooks.appsys = [&] {
        say("appsys");
        if (mode == "presented")
            rt::setErrorPresenter(
                [&](const rt::RuntimeError& e) { say("presented: " + e.description); });
    };
    hooks.main = [&] {
        say("main " + std::to_string(rt::PCount()) + " " + rt::PValue(2));
        if (mode == "error" || mode == "presented") {
            rt::raiseError(
                rt::RuntimeError(rt::EG_OPEN, "Errore di apertura", 2, "FOPEN", "A:\\DATI.DBF"));
        } else if (mode == "throw") {
            throw rt::RuntimeError(rt::EG_WRITE, "Errore di scrittura", 112);
        } else if (mode == "std") {
            throw std::runtime_error("unexpected failure");
        } else if (mode == "exit2") {
            throw rt::ProgramExit(2);
        } else if (mode == "quit") {
            rt::setErrorLevel(7);
            rt::Quit();
        } else if (mode == "level") {
            rt::setErrorLevel(5);
        } else if (mode == "pause") {
            rt::setPauseHook([&] { say("hook"); });
            rt::Sleep(1);
            rt::setPauseHook({});
        } else if (mode == "break") {
            rt::setErrorLevel(3);
            rt::breakSequence();
        }
        say("main done");
    };
    hooks.appexit = [&] { say("appexit"); };
    if (mode == "old")
        hooks.runtimeVersion = 1.89;
    if (mode == "v190")
        hooks.runtimeVersion = 1.90;
    return rt::runProgram(argc, argv, hooks);
}

#pragma once
// A ShellBackend for tests: records every request and answers a prepared
// choice (or "cancelled").
//
//   auto fake = std::make_shared<rt::ShellRecording>();
//   fake->answer = rt::ShellChoice{true, "/tmp/t/dati", "dati"};
//   rt::setShellBackend(fake);
//   ... code under test ...
//   rt::resetShellBackend();

#include "runtime/platform/ShellFolder.h"

#include <vector>

namespace rt {

class ShellRecording : public ShellBackend {
public:
    struct Request {
        QWidget* owner = nullptr;
        std::string title;
        std::uint32_t flags = 0;
    };

    std::optional<ShellChoice> answer; // nullopt: the operator cancels
    std::vector<Request> requests;

    std::optional<ShellChoice> browseForFolder(QWidget* owner, const std::string& title,
                                               std::uint32_t flags) override {
        requests.push_back({owner, title, flags});
        return answer;
    }
};

} // namespace rt

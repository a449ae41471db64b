#include "services/DiagnosticLog.h"

#include "runtime/core/Settings.h"
#include "runtime/core/ToInt.h"
#include "runtime/files/Files.h"

namespace services {

void WRITECHANALLOG(const std::string& text) {
    const rt::Value handle = rt::JobContext::get("pr_HandleLog");
    if (!handle.isNumber()) {
        return;
    }
    rt::FWrite(rt::toInt(handle.number()), text + "\r\n");
}

} // namespace services

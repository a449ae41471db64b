#include "services/SendMail.h"

#include "runtime/core/Process.h"
#include "runtime/core/Text.h"
#include "runtime/platform/MailSend.h"
#include "runtime/platform/StructLibrary.h"
#include "services/DllBindings.h"

#include <deque>

namespace services {

namespace {

rt::BaStructure recipient(std::int64_t recipClass, std::string& name, std::string& address) {
    rt::BaStructure r = rt::BaInit(6);
    rt::BaStruct(r, rt::BaLong{0});
    rt::BaStruct(r, rt::BaLong{recipClass});
    rt::BaStruct(r, name, rt::BaByRef);
    rt::BaStruct(r, address, rt::BaByRef);
    rt::BaStruct(r, rt::BaLong{0});
    rt::BaStruct(r, rt::BaPointer{0});
    return r;
}

} // namespace

bool SENDMAIL(std::uintptr_t hwnd, const std::string& subject, const std::string& text,
              const std::string& fromName, const std::string& fromAddress,
              const std::string& toName, const std::string& toAddress, const rt::Value& files,
              bool dialog) {
    // The texts the structures point at live in this frame until the call ends.
    std::deque<std::string> paths;
    rt::Sleep(400);
    unsigned long flags = dialog ? rt::MAPI_DIALOG : 0;

    std::string cSubject = rt::ConvToAnsiCP(subject) + '\0';
    std::string cText = rt::ConvToAnsiCP(text) + '\0';
    std::string cFromName = fromName + '\0';
    std::string cFromAddress = fromAddress + '\0';
    std::string cToName = toName + '\0';
    std::string cToAddress = toAddress + '\0';

    rt::BaStructure originator = recipient(rt::MAPI_ORIG, cFromName, cFromAddress);
    std::string aOriginator = rt::BaAccess(originator);
    rt::BaStructure recip = recipient(rt::MAPI_TO, cToName, cToAddress);
    std::string aRecipient = rt::BaAccess(recip);

    if (files.isArray()) {
        for (const auto& f : files.array())
            paths.push_back(f.text() + '\0');
    } else if (!files.empty()) {
        paths.push_back(files.text() + '\0');
    }

    rt::BaStructure fileDescs = rt::BaInit(6 * paths.size());
    for (auto& path : paths) {
        rt::BaStruct(fileDescs, rt::BaLong{0});
        rt::BaStruct(fileDescs, rt::BaLong{0});
        rt::BaStruct(fileDescs, rt::BaLong{-1});
        rt::BaStruct(fileDescs, path, rt::BaByRef);
        rt::BaStruct(fileDescs, rt::BaPointer{0});
        rt::BaStruct(fileDescs, rt::BaPointer{0});
    }
    std::string aFiles = rt::BaAccess(fileDescs);

    rt::BaStructure message = rt::BaInit(12);
    rt::BaStruct(message, rt::BaLong{0});
    rt::BaStruct(message, cSubject, rt::BaByRef);
    rt::BaStruct(message, cText, rt::BaByRef);
    rt::BaStruct(message, rt::BaPointer{0});
    rt::BaStruct(message, rt::BaPointer{0});
    rt::BaStruct(message, rt::BaPointer{0});
    rt::BaStruct(message, rt::BaLong{0});
    rt::BaStruct(message, aOriginator, rt::BaByRef);
    rt::BaStruct(message, rt::BaLong{1});
    rt::BaStruct(message, aRecipient, rt::BaByRef);
    rt::BaStruct(message, rt::BaLong{static_cast<std::int64_t>(paths.size())});
    rt::BaStruct(message, aFiles, rt::BaByRef);
    std::string aMessage = rt::BaAccess(message);

    return MAPISENDMAIL(0, hwnd, aMessage, flags, 0) == rt::SUCCESS_SUCCESS;
}

} // namespace services

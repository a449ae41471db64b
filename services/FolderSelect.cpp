#include "services/FolderSelect.h"

#include "runtime/core/Text.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/platform/ShellFolder.h"
#include "runtime/platform/StructLibrary.h"
#include "services/DllBindings.h"

namespace services {

namespace {

// The window handle of a part's window; 0 before it is created.
std::uintptr_t getHWND(const rt::PartRef& part) {
    return part ? rt::hwndOfWidget(part->widget()) : 0;
}

} // namespace

std::string FOLDERSELECT(const rt::PartRef& owner, const rt::Value&, const std::string& title,
                         bool editBox, bool validate, const rt::Value&) {
    std::uintptr_t hwnd = getHWND(owner ? owner : rt::AppWindow());
    std::string buffer(rt::MAX_PATH, '\0');
    std::string ansiTitle = rt::ConvToAnsiCP(title) + '\0';
    std::int64_t flags = 0;
    if (editBox)
        flags += rt::BIF_EDITBOX;
    if (validate)
        flags += rt::BIF_VALIDATE;

    rt::BaStructure info = rt::BaInit(8);
    rt::BaStruct(info, rt::BaPointer{hwnd});
    rt::BaStruct(info, rt::BaPointer{0});
    rt::BaStruct(info, buffer, rt::BaByRef);
    rt::BaStruct(info, ansiTitle, rt::BaByRef);
    rt::BaStruct(info, rt::BaLong{flags});
    rt::BaStruct(info, rt::BaPointer{0});
    rt::BaStruct(info, rt::BaPointer{0});
    rt::BaStruct(info, rt::BaLong{0});

    std::uintptr_t list = SHBROWSEFORFOLDER(rt::BaAccess(info));
    if (list == 0)
        return "";
    int found = SHGETPATHFROMIDLIST(list, buffer);
    COTASKMEMFREE(list);
    if (!found)
        return ""; // an item with no file-system path
    std::string path = rt::AllTrim(rt::ConvToOemCP(buffer.substr(0, buffer.find('\0'))));
    if (path.empty())
        return "";
    if (path.back() != '\\')
        path += '\\';
    return path;
}

} // namespace services

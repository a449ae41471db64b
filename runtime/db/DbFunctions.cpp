#include "runtime/db/DbFunctions.h"

#include "runtime/db/WorkAreas.h"

namespace rt::db {

namespace {

WorkArea* cur() {
    return WorkAreas::instance().current();
}

} // namespace

int DbUseArea(const std::string& path, const std::string& alias) {
    return WorkAreas::instance().use(Table::open(path), alias);
}
int DbUseArea(TableRef table, const std::string& alias) {
    return WorkAreas::instance().use(std::move(table), alias);
}
int DbSelectArea(const Value& selector) {
    return WorkAreas::instance().select(selector);
}
int Select() {
    return WorkAreas::instance().selected();
}
void DbCloseArea() {
    WorkAreas::instance().close();
}
void DbCloseAll() {
    WorkAreas::instance().closeAll();
}
std::string Alias() {
    return cur() ? cur()->alias() : std::string();
}

void DbGoTop() {
    if (cur())
        cur()->goTop();
}
void DbGoBottom() {
    if (cur())
        cur()->goBottom();
}
void DbGoto(std::uint32_t recNo) {
    if (cur())
        cur()->goTo(recNo);
}
void DbSkip(long long n) {
    if (cur())
        cur()->skip(n);
}
long long DbSkipper(long long n) {
    return cur() ? cur()->skipper(n) : 0;
}
std::uint32_t RecNo() {
    return cur() ? cur()->recNo() : 0;
}
std::uint32_t LastRec() {
    return cur() ? cur()->table().recCount() : 0;
}
bool Bof() {
    return cur() ? cur()->bof() : true;
}
bool Eof() {
    return cur() ? cur()->eof() : true;
}
bool Deleted() {
    return cur() ? cur()->deleted() : false;
}
int FieldPos(const std::string& name) {
    return cur() ? cur()->table().fieldPos(name) : 0;
}
Value FieldGet(int pos) {
    return cur() ? cur()->fieldGet(pos) : Value();
}
Value FieldGet(const std::string& name) {
    return FieldGet(FieldPos(name));
}
double DbPosition() {
    return cur() ? cur()->position() : 0;
}
void DbGoPosition(double position) {
    if (cur())
        cur()->goPosition(position);
}

Value inArea(const Value& selector, const std::function<Value()>& fn) {
    return WorkAreas::instance().inArea(selector, fn);
}

} // namespace rt::db

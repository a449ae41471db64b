#pragma once
// The database functions of the runtime, acting on the selected work area
// (WorkAreas.h). In an area without a table they change nothing: RecNo() and
// LastRec() answer 0, Bof() and Eof() true, DbSkipper() and DbPosition() 0,
// FieldGet() NIL.

#include "runtime/core/Value.h"
#include "runtime/db/Table.h"

#include <functional>
#include <string>

namespace rt::db {

// Opens the table file at the host path (read-only) or the given table in
// the selected area (the lowest free one when it is busy); answers the area.
int DbUseArea(const std::string& path, const std::string& alias = {});
int DbUseArea(TableRef table, const std::string& alias = {});
int DbSelectArea(const Value& selector); // answers the area selected before
int Select();                            // the selected area's number
void DbCloseArea();
void DbCloseAll();
std::string Alias(); // "" when no table is in use

void DbGoTop();
void DbGoBottom();
void DbGoto(std::uint32_t recNo);
void DbSkip(long long n = 1);
long long DbSkipper(long long n);
std::uint32_t RecNo();
std::uint32_t LastRec();
bool Bof();
bool Eof();
bool Deleted();
int FieldPos(const std::string& name);
Value FieldGet(int pos);
Value FieldGet(const std::string& name);
double DbPosition();
void DbGoPosition(double position);

// Aliased evaluation: fn runs in the area named by selector (alias or number).
Value inArea(const Value& selector, const std::function<Value()>& fn);

} // namespace rt::db

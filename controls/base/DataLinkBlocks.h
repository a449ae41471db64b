#pragma once
// Builders of data-link blocks: each binds a program variable (held in a
// shared cell, so the block may outlive the scope that made it) and answers a
// block that reads the variable when called with NIL or no argument and stores
// a converted value into it when called with a value.

#include "runtime/core/Value.h"

#include <memory>
#include <optional>

namespace controls {

// A program variable passed by reference: the caller and every block built on
// it share the cell.
using VarRef = std::shared_ptr<rt::Value>;

// Makes a variable cell holding `initial`.
VarRef makeVar(rt::Value initial = {});

// The variable unchanged; a store assigns x and answers it.
rt::Block VARBLOCK(VarRef l_FillVar);

// Reads the text without trailing blanks; stores x untrimmed.
rt::Block VARBLOCKTRIM(VarRef l_FillVar);

// Reads the number rounded to a whole number as text, without leading blanks;
// stores the number that the text x denotes ("." as decimal point).
rt::Block VARBLOCKNUM(VarRef l_FillVar);

// As VARBLOCKNUM, but an empty variable (0) reads as "".
rt::Block VARBLOCKNUMBLANK(VarRef l_FillVar);

// l_arScelte = {on value, off value}: reads true when the variable equals the
// on value exactly; stores the on value for true, the off value for false.
rt::Block VARBLOCKCHECKBOX2STR(VarRef l_FillVar, rt::Value l_arScelte);

// Read-only: 310 (checked cell icon) when the variable equals l_arScelte[1]
// exactly, else 311. The choices default to {.T., .F.} only when missing.
rt::Block VARBLOCKCHECKCOLFIELDBMP(VarRef l_FillVar,
                                   std::optional<rt::Value> l_arScelte = std::nullopt);

// l_arScelte = the values of a radio group's buttons: reads the position (from
// 1) of the first equal choice, 0 for none; a store of position x assigns
// choices[x]. A position outside the choices changes nothing.
rt::Block VARBLOCKRADIOGR(VarRef l_FillVar, rt::Value l_arScelte);

// Exchange function of a combo box's selection link. oCombo answers
// `arListItem` (rows {text, value, ...}). x NIL: {n}, the first row whose
// value equals the variable (0 for none). x = {row}: the variable takes that
// row's value, answers {value}. x = {}: the variable takes the empty value of
// its type. A row number outside the rows changes nothing; a row with fewer
// than two elements has the value NIL.
rt::Value VARBLOCKCOMBOBOX(VarRef l_FillVar, const rt::Value& oCombo, const rt::Value& x);

} // namespace controls

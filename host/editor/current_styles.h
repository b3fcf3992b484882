// The plot styles and the viewport of the current document. Without a document each function does
// nothing, or answers nothing.
#pragma once

#include <optional>
#include <string_view>

#include "host/db/object_id.h"
#include "platform/text/cstring.h"

CString getCurrentPlotStyleName();
void setCurrentPlotStyleName(std::wstring_view name);

CString getCurrentActivePlotStyleTable();
void setCurrentActivePlotStyleTable(std::wstring_view file);

// Asks for a plot style. The answer is a name from the active table, or a name and then another
// table, which becomes the active one. Nothing when the user cancels or the table lacks the name.
std::optional<CString> RunPlotStyleOtherDialog();

// Null while the user works in no viewport.
DvDbObjectId dvedGetCurViewportObjectId();

#include "host/editor/current_styles.h"

#include "host/db/plot_style_names.h"
#include "host/editor/documents.h"
#include "host/util/utilities.h"
#include "platform/text/format.h"
#include "platform/user/user.h"

CString getCurrentPlotStyleName() {
  return dvCurrentDatabase() ? dvCurrentDatabase()->cplotstyle() : CString();
}

void setCurrentPlotStyleName(std::wstring_view name) {
  if (DvDbDatabase* drawing = dvCurrentDatabase()) drawing->setCplotstyle(name);
}

CString getCurrentActivePlotStyleTable() {
  return dvCurrentDatabase() ? dvCurrentDatabase()->plotStyleTable() : CString();
}

void setCurrentActivePlotStyleTable(std::wstring_view file) {
  if (DvDbDatabase* drawing = dvCurrentDatabase()) drawing->setPlotStyleTable(file);
}

std::optional<CString> RunPlotStyleOtherDialog() {
  DvDbDatabase* drawing = dvCurrentDatabase();
  if (!drawing) return std::nullopt;
  const auto answer =
      User::Current().Ask(Format(L"Plot style [%s], then another table if wanted",
                                 DvUt::MakeDelimitedString(GetListOfPlotStyles(*drawing), L"/")));
  if (!answer || answer->empty()) return std::nullopt;
  if (answer->size() > 1) drawing->setPlotStyleTable(answer->back());

  for (const CString& name : GetListOfPlotStyles(*drawing)) {
    if (!EqualsNoCase(name, answer->front())) continue;
    addUniqueToPlotStyleNameDictionary(*drawing, name);
    return name;
  }
  AfxMessageBox(Format(L"The plot style table has no style \"%s\".", answer->front()));
  return std::nullopt;
}

DvDbObjectId dvedGetCurViewportObjectId() {
  return dvCurrentDatabase() ? dvCurrentDatabase()->viewport() : DvDbObjectId();
}

/*
 * Collects plot style names from two places: the dictionary in the drawing, which records the
 * names in use, and the table file, which lists the names that can be chosen. Making a name
 * current enters it in the dictionary first. In plotStyleMode a colour set by index takes the
 * place of the current name.
 */
#include "host/db/plot_style_names.h"

#include "host/db/dictionary.h"
#include "host/db/host_services.h"
#include "host/db/reserved_strings.h"
#include "host/util/utilities.h"
#include "platform/files/file.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace {

constexpr std::wstring_view kPlotStyleNameDictionary = L"PlotStyleNames";

// The object of an entry that is nothing but its name.
class DvDbPlaceHolder : public DvDbObject {
  DV_DECLARE_CLASS();
};

DV_DEFINE_CLASS(DvDbPlaceHolder, DvDbObject);

}  // namespace

void addUniqueToPlotStyleNameDictionary(DvDbDatabase& database, std::wstring_view name) {
  using enum ReservedString;
  // Both are recognised in either spelling and any letter case, so "BYLAYER" gets no entry either.
  if (dvdbIsReservedString(name, kByLayer) || dvdbIsReservedString(name, kByBlock)) return;
  const auto names =
      OpenForWrite<DvDbDictionary>(EnsureNamedDictionary(database, kPlotStyleNameDictionary));
  if (names && !names->has(name)) {
    static_cast<void>(names->setAt(name, std::make_unique<DvDbPlaceHolder>()));
  }
}

CStringArray GetListOfPlotStylesFromDictionary(const DvDbDatabase& database) {
  const auto* names = Peek<DvDbDictionary>(FindNamedDictionary(database, kPlotStyleNameDictionary));
  // A lookup does not create the dictionary; a drawing without one simply has an empty list.
  if (!names) return {};
  CStringArray list;
  for (const DvDbDictionary::Entry& entry : names->entries()) list.push_back(entry.key);
  return list;
}

CStringArray GetListOfPlotStyles(const DvDbDatabase& database) {
  const auto path = dvdbHostApplicationServices()->findFile(database.plotStyleTable());
  // A table that is not found and one that cannot be read both count as empty text, which leaves
  // "Normal" as the only name.
  const std::string table = path ? ReadWholeFile(*path).value_or("") : "";
  CStringArray names = {dvdbGetReservedString(ReservedString::kNormal)};
  for (CString& name : DvUt::ParseDelimitedString(FromUtf8(table), L"\r\n")) {
    // "Normal" already heads the list, so a line that repeats it is dropped: a table with the
    // lines Normal and Draft gives Normal, Draft.
    if (!dvdbIsReservedString(name, ReservedString::kNormal)) names.push_back(std::move(name));
  }
  return names;
}

CString PlotStyleForNewEntities(const DvDbDatabase& database) {
  const DvCmColor& color = database.cecolor();
  // Index 3 gives "Color_3". A colour of another method, such as ByLayer, has no index to name, so
  // cplotstyle is used even in this mode.
  const bool byIndex = database.plotStyleMode() && color.colorMethod() == DvCmColor::kByIndex;
  return byIndex ? Format(L"Color_%d", color.colorIndex()) : database.cplotstyle();
}

ErrorStatus DvDbDatabase::setCplotstyle(std::wstring_view name) {
  if (plotStyleMode()) return eNotApplicable;
  if (name.empty()) return eInvalidInput;
  addUniqueToPlotStyleNameDictionary(*this, name);
  header_.cplotstyle = name;
  return eOk;
}

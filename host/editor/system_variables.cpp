/*
 * Reads and writes named settings from two sources: a fixed table of functions that work on the
 * current drawing, and a map of values that the editor keeps itself. dvedGetVar looks in the map
 * first and then in the table. dvedSetVar begins with a read through dvedGetVar, which proves that
 * the variable exists, that a drawing is there if one is needed, and which type the value must
 * have. The setters and the lookups after that read rely on it and do not check again.
 */
#include "host/editor/system_variables.h"

#include <map>

#include "host/db/dictionary.h"
#include "host/db/dim_style.h"
#include "host/db/mleader_style.h"
#include "host/db/records.h"
#include "host/db/table/table_style.h"
#include "host/db/units.h"
#include "host/editor/documents.h"
#include "platform/files/path.h"

namespace {

// A setting that the drawing holds. `set` is given a value of the type that `get` answers.
struct DrawingVariable {
  std::wstring_view name;
  resbuf (*get)(const DvDbDatabase& drawing);
  // Null makes the variable read-only. The setters dereference value.get without a test, so a
  // value of another type must be turned away before the call.
  ErrorStatus (*set)(DvDbDatabase& drawing, const resbuf& value) = nullptr;
};

// The drawing holds the id of a record while the variable shows its name, so reading goes from id
// to name and writing searches by name. The member functions are template arguments, which leaves
// the lambdas without captures, as the plain function pointers of DrawingVariable require.
template <class Record, auto kGet, auto kSet>
constexpr DrawingVariable RecordSetting(std::wstring_view name) {
  return {name,
          [](const DvDbDatabase& drawing) { return TextValue(RecordName((drawing.*kGet)())); },
          [](DvDbDatabase& drawing, const resbuf& value) {
            return (drawing.*kSet)(FindRecord<Record>(drawing, *value.get<CString>()));
          }};
}

// Real settings travel as double and all others as a 16-bit number, so a LineWeight is read as a
// short and cast back when it is set. No range is checked here: the status of the drawing's setter
// decides.
template <class Value, auto kGet, auto kSet>
constexpr DrawingVariable NumberSetting(std::wstring_view name) {
  constexpr bool kReal = std::floating_point<Value>;
  return {name,
          [](const DvDbDatabase& drawing) {
            if constexpr (kReal) {
              return RealValue((drawing.*kGet)());
            } else {
              return ShortValue((drawing.*kGet)());
            }
          },
          [](DvDbDatabase& drawing, const resbuf& value) {
            using Stored = std::conditional_t<kReal, double, int16_t>;
            return (drawing.*kSet)(static_cast<Value>(*value.get<Stored>()));
          }};
}

using Db = DvDbDatabase;

// PSTYLEMODE and the three DWG names have no setter and can only be read.
constexpr DrawingVariable kDrawingVariables[] = {
    RecordSetting<DvDbLayerTableRecord, &Db::clayer, &Db::setClayer>(L"CLAYER"),
    RecordSetting<DvDbLinetypeTableRecord, &Db::celtype, &Db::setCeltype>(L"CELTYPE"),
    RecordSetting<DvDbTextStyleTableRecord, &Db::textstyle, &Db::setTextstyle>(L"TEXTSTYLE"),
    NumberSetting<double, &Db::celtscale, &Db::setCeltscale>(L"CELTSCALE"),
    NumberSetting<LineWeight, &Db::celweight, &Db::setCelweight>(L"CELWEIGHT"),
    NumberSetting<int16_t, &Db::insunits, &Db::setInsunits>(L"INSUNITS"),
    NumberSetting<int16_t, &Db::measurement, &Db::setMeasurement>(L"MEASUREMENT"),
    {L"CECOLOR", [](const Db& drawing) { return TextValue(drawing.cecolor().toText()); },
     [](Db& drawing, const resbuf& value) {
       const auto color = DvCmColor::parse(*value.get<CString>());
       // Text that does not parse as a colour leaves the drawing as it was.
       return color ? drawing.setCecolor(*color) : eInvalidInput;
     }},
    {L"CTABLESTYLE",
     [](const Db& drawing) {
       const auto* style = Peek<DvDbTableStyle>(drawing.tablestyle());
       return TextValue(style ? style->name() : CString());
     },
     [](Db& drawing, const resbuf& value) {
       return drawing.setTablestyle(FindTableStyle(drawing, *value.get<CString>()));
     }},
    {L"CPLOTSTYLE", [](const Db& drawing) { return TextValue(drawing.cplotstyle()); },
     [](Db& drawing, const resbuf& value) { return drawing.setCplotstyle(*value.get<CString>()); }},
    {L"PSTYLEMODE", [](const Db& drawing) { return ShortValue(drawing.plotStyleMode()); }},
    {L"DIMSTYLE", [](const Db& drawing) { return TextValue(RecordName(drawing.dimstyle())); },
     [](Db& drawing, const resbuf& value) {
       const auto style = FindRecord<DvDbDimStyleTableRecord>(drawing, *value.get<CString>());
       const ErrorStatus status = drawing.setDimstyle(style);
       // The dimension data, from which DIMSCALE is read, follows the style only once the style
       // has been accepted.
       return status == eOk ? drawing.setDimstyleData(style) : status;
     }},
    {L"DIMSCALE", [](const Db& drawing) { return RealValue(drawing.getDimstyleData().dimscale); },
     [](Db& drawing, const resbuf& value) {
       // The change is made to a copy, so a refused scale leaves the drawing's data alone.
       DvDbDimVariables variables = drawing.getDimstyleData();
       variables.dimscale = *value.get<double>();
       // Zero is accepted here, unlike for the editor's positive scales. NaN fails the first
       // comparison and infinity the second.
       const bool usable = variables.dimscale >= 0 && std::isfinite(variables.dimscale);
       return usable ? drawing.setDimstyleData(std::move(variables)) : eInvalidInput;
     }},
    {L"CMLEADERSTYLE",
     [](const Db& drawing) { return TextValue(MLeaderStyleName(drawing.mleaderstyle())); },
     [](Db& drawing, const resbuf& value) {
       const auto* styles = Peek<DvDbDictionary>(drawing.mleaderStyleDictionaryId());
       return drawing.setMLeaderstyle(styles ? styles->getAt(*value.get<CString>())
                                             : DvDbObjectId());
     }},
    {L"DWGTITLED", [](const Db& drawing) { return ShortValue(!drawing.getFilename().IsEmpty()); }},
    {L"DWGNAME",
     [](const Db& drawing) { return TextValue(PathFindFileNameW(drawing.getFilename())); }},
    {L"DWGPREFIX",
     [](const Db& drawing) {
       const CString& file = drawing.getFilename();
       // Cuts the file name off the end and keeps the separator: for "C:\a\b.dwg", 10 characters
       // less the 5 of "b.dwg" leave "C:\a\".
       return TextValue(file.Left(file.GetLength() - PathFindFileNameW(file).GetLength()));
     }},
};

// A setting of the editor. A whole number outside its range is refused, and so is a size or a
// scale that is not positive.
struct EditorVariable {
  resbuf value;
  // The default limits span the whole 16-bit range, so an entry that gives none accepts every
  // short.
  int least = INT16_MIN;
  int most = INT16_MAX;
  bool positive = false;
};

using EditorVariables = std::map<CString, EditorVariable, LessNoCase>;

constexpr int kLastGradient = 9;
constexpr int kAllObjectSnaps = 0x7FFF;
constexpr int kLastDocumentMode = 3;

// The numbers after a value are its least and most, so GFNAME takes 1 to 9. The type of each
// starting value is also the type that dvedSetVar will insist on from then on.
EditorVariables StartingValues() {
  return {
      {L"ATTREQ", {ShortValue(1), 0, 1}},
      {L"BLOCKEDITLOCK", {ShortValue(0), 0, 1}},
      {L"BLOCKEDITOR", {ShortValue(0), 0, 1}},
      {L"GFANG", {RealValue(0)}},
      {L"GFCLR1", {TextValue(L"RGB:000,000,255")}},
      {L"GFCLR2", {TextValue(L"RGB:255,255,153")}},
      {L"GFCLRSTATE", {ShortValue(1), 0, 1}},
      {L"GFNAME", {ShortValue(1), 1, kLastGradient}},
      {L"GFSHIFT", {ShortValue(0), 0, 1}},
      {L"HPANG", {RealValue(0)}},
      {L"HPDOUBLE", {ShortValue(0), 0, 1}},
      {L"HPSCALE", {.value = RealValue(1), .positive = true}},
      {L"HPSPACE", {.value = RealValue(1), .positive = true}},
      {L"INSUNITSDEFSOURCE", {ShortValue(0), 0, kUnitsLast}},
      {L"INSUNITSDEFTARGET", {ShortValue(0), 0, kUnitsLast}},
      {L"OSMODE", {ShortValue(37), 0, kAllObjectSnaps}},
      {L"PROXYWEBSEARCH", {ShortValue(1), 0, 1}},
      {L"SDI", {ShortValue(0), 0, kLastDocumentMode}},
      {L"VIEWSIZE", {.value = RealValue(200), .positive = true}},
  };
}

// Built on the first call, so the map is filled before anyone can read it.
EditorVariables& Editor() {
  static EditorVariables variables = StartingValues();
  return variables;
}

const DrawingVariable* FindDrawingVariable(std::wstring_view name) {
  for (const DrawingVariable& variable : kDrawingVariables) {
    if (EqualsNoCase(variable.name, name)) return &variable;
  }
  return nullptr;
}

}  // namespace

std::optional<resbuf> dvedGetVar(std::wstring_view name) {
  // The editor's own variables are answered before the drawing is asked for, so they work without
  // a document.
  if (const auto found = Editor().find(name); found != Editor().end()) return found->second.value;
  const DrawingVariable* variable = FindDrawingVariable(name);
  if (!variable || !dvCurrentDatabase()) return std::nullopt;
  return variable->get(*dvCurrentDatabase());
}

bool dvedSetVar(std::wstring_view name, const resbuf& value) {
  const std::optional<resbuf> present = dvedGetVar(name);
  // The kind of value must match exactly, with no conversion: HPSCALE holds a double, so
  // ShortValue(2) is refused.
  if (!present || present->resval.index() != value.resval.index()) return false;
  if (const DrawingVariable* variable = FindDrawingVariable(name)) {
    // The current database cannot be null here, because the read above would have found nothing
    // without it.
    return variable->set && variable->set(*dvCurrentDatabase(), value) == eOk;
  }
  // The name must be in the map: it was readable and is not in the drawing's table.
  EditorVariable& variable = Editor().find(name)->second;
  if (const auto* number = value.get<int16_t>();
      number && (*number < variable.least || *number > variable.most)) {
    return false;
  }
  // Written as a negation so that NaN, which compares false with everything, is refused along with
  // zero and negative numbers.
  if (const auto* real = value.get<double>(); real && variable.positive && !(*real > 0)) {
    return false;
  }
  variable.value.resval = value.resval;
  return true;
}

int32_t dvedGetInteger(std::wstring_view name) {
  // Each fallback covers one failure: no such variable, a value that is not a number, and a number
  // that ToInt32 cannot convert.
  return ToInt32(dvedGetVar(name).value_or(resbuf()).number().value_or(0)).value_or(0);
}

void dvedResetVariables() { Editor() = StartingValues(); }

/*
 * Moves the settings of a grid line between memory and the attributes of one XML element. A single
 * list of items serves both directions, according to whether a writer or a reader is passed to it.
 * The linetype is handled apart, because it is an object id in a drawing but a name in XML: the
 * free functions translate between the two, while CGridLineSetting keeps the name itself.
 */
#include "src/styles/grid_line_xml.h"

#include "src/styles/table_format_xml.h"

namespace {

constexpr std::wstring_view kLinetypeName = L"LinetypeName";

// These names are the stored format, so renaming one makes XML that is already written lose that
// setting.
void GridLineItems(auto&& xml) {
  xml.Attribute(L"gridVisibility", &DvGridProperty::visibility);
  xml.Attribute(L"lineWeight", &DvGridProperty::lineWeight);
  xml.Color(L"", &DvGridProperty::color);
  xml.Attribute(L"GridLineStyle", &DvGridProperty::lineStyle);
  xml.Attribute(L"DoubleLineSpacing", &DvGridProperty::doubleLineSpacing);
}

}  // namespace

std::optional<CString> GetLinetypeName(DvDbObjectId linetype) {
  const auto record = OpenForRead<DvDbLinetypeTableRecord>(linetype);
  return record ? std::optional(record->name()) : std::nullopt;
}

bool WriteGridPropertyXml(IXMLDOMNode* element, const DvGridProperty& line) {
  GridLineItems(CFormatWriter(element, line));
  // An unset linetype is a success without an attribute, unlike a set one whose record cannot be
  // opened.
  if (!line.has(&DvGridProperty::linetype)) return true;
  const std::optional<CString> name = GetLinetypeName(line.linetype);
  return name && DvUt::SetAttributeValue(element, kLinetypeName, *name);
}

std::optional<DvGridProperty> ReadGridPropertyXml(IXMLDOMNode* element,
                                                  const CStyleIdMap* linetypes) {
  if (!element) return std::nullopt;
  DvGridProperty line;
  GridLineItems(CFormatReader(element, line));
  // A linetype that the drawing did not get leaves the line's other settings as they were read.
  const std::optional<CString> name = DvTcGetXmlAttribute<CString>(element, kLinetypeName);
  if (!name || !linetypes) return line;
  // A null id is not stored, so has() does not report a linetype that could not be found.
  if (const DvDbObjectId linetype = linetypes->Find(*name); !linetype.isNull())
    line.set(&DvGridProperty::linetype, linetype);
  return line;
}

void CGridLineSetting::WriteXml(IXMLDOMNode* element) const {
  GridLineItems(CFormatWriter(element, line));
  if (!linetypeName.IsEmpty()) DvUt::SetAttributeValue(element, kLinetypeName, linetypeName);
}

void CGridLineSetting::ReadXml(IXMLDOMNode* element) {
  *this = {};
  GridLineItems(CFormatReader(element, line));
  if (line.visibility != DvGridProperty::kVisible) {
    // The exchange empties the whole line before set() runs, so only the visibility comes back.
    line.set(&DvGridProperty::visibility, std::exchange(line, {}).visibility);
  } else if (DvTcGetXmlAttribute(element, kLinetypeName, linetypeName)) {
    // Marks the linetype as set with a null id; linetypeName says which one it is.
    line.set(&DvGridProperty::linetype, {});
  }
}

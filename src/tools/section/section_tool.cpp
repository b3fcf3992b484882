/*
 * Implements a palette tool that stores a section's indicator look and its full settings, and
 * applies them to a section. Transparency and color live in the base class's properties, while the
 * settings live in settings_, beside the property table. Loading or capturing fills settings_ and
 * Reset empties it, so saving and applying first check that it is there. For a capture,
 * CreateToolsFromEntities puts each open section into a ToolDropInfo, the form from which
 * InitFromDropInfo takes its values.
 */
#include "src/tools/section/section_tool.h"

#include "host/db/section.h"
#include "host/util/xml_functions.h"
#include "src/styles/prop_color.h"
#include "src/tools/section/section_settings_dialog.h"
#include "src/tools/section/section_settings_xml.h"

namespace {

constexpr std::wstring_view kSectionElement = L"Section";
constexpr std::wstring_view kSettingsPath = L"Section/SectionSettings";
constexpr uint32_t kAlwaysSet = PROPF_ENABLED | PROPF_EDITABLE;

constexpr HvSize kPictureSize{16, 16};
constexpr std::wstring_view kPicture = L"RCDATA_16_SECTIO";

// clang-format off
constexpr PropertyDef kSectionProperties[] = {
    {.id = DISPID_SECTION_TRANSPARENCY, .type = PROPTYPE_INT, .flags = kAlwaysSet | kSavedAsText,
     .category = kSectionCategory, .name = IDS_SECTION_TRANSPARENCY,
     .path = kSectionElement, .node = L"IndicatorTransparency", .defaultValue = 50},
    {.id = DISPID_SECTION_COLOR, .kind = PROPKIND_COLOR,
     .flags = kAlwaysSet | PROPF_PERSIST | PROPF_XML_BASICPROPINFO,
     .category = kSectionCategory, .editor = &kColorEditor, .name = IDS_SECTION_COLOR,
     .path = kSectionElement, .node = L"IndicatorColor"},
    {.id = DISPID_SECTION_SETTINGS, .type = PROPTYPE_STRING, .flags = kAlwaysSet,
     .category = kSectionCategory, .editor = &kDialogEditor, .name = IDS_SECTION_SETTINGS},
};
// clang-format on

}  // namespace

CDravSectionTool::CDravSectionTool()
    : CDravGenPropTool({.kindName = IDS_SECTION_KIND,
                        .flags = kRunsByCommandString | kFocusesDrawing | kIsRepeatable |
                                 kIsNotDraggedIntoDrawing,
                        .entityClass = DvDbSection::desc()}) {
  CreateProperties(kSectionProperties);
}

HRESULT CDravSectionTool::Load(IXMLDOMNode* toolNode) {
  const HRESULT loaded = CDravGenPropTool::Load(toolNode);
  if (FAILED(loaded)) return loaded;
  const XmlNode element = DvUt::GetNestedChildNode(toolNode, kSettingsPath);
  // Read even without an element, which gives defaults. A tool whose load ends in E_FAIL here
  // therefore still has settings to hand out.
  settings_ = ReadSectionSettings(element);
  return element ? loaded : E_FAIL;
}

HRESULT CDravSectionTool::Save(IXMLDOMNode* toolNode) {
  const HRESULT saved = CDravGenPropTool::Save(toolNode);
  // After a Reset there are no settings, and no element is added for them.
  if (SUCCEEDED(saved) && settings_) {
    WriteSectionSettings(*settings_, DvUt::AddNestedChildNode(toolNode, kSettingsPath));
  }
  return saved;
}

void CDravSectionTool::Reset() {
  CDravGenPropTool::Reset();
  settings_.reset();
}

HRESULT CDravSectionTool::put_IndicatorTransparency(int32_t transparency) {
  // The range starts at 1, so 0 is refused and the stored value stays; the upper limit itself is
  // allowed.
  if (transparency < 1 || transparency > DvDbSection::kFullyTransparent) return E_INVALIDARG;
  return SetPropertyInt(DISPID_SECTION_TRANSPARENCY, transparency);
}

HRESULT CDravSectionTool::ApplyPropertiesToObject(DvRxObject* object) {
  auto* section = dynamic_cast<DvDbSection*>(object);
  if (!section) return E_INVALIDARG;
  CComBSTR name;
  if (Site()) Site()->GetToolName(name.Out());
  // Without a site or a name, the section keeps the name it has.
  if (!name.Text().IsEmpty()) section->setName(name.Text());
  section->setIndicatorTransparency(Prop(DISPID_SECTION_TRANSPARENCY).Integer());
  section->setIndicatorFillColor(Prop<CPropColor>(DISPID_SECTION_COLOR).GetColor());
  if (settings_) section->setSettings(*settings_);
  return S_OK;
}

std::unique_ptr<CPropertyDialog> CDravSectionTool::CreatePropertyDialog(DISPID id) {
  // The settings property has no XML path of its own; its dialog works on settings_ through
  // Settings().
  return id == DISPID_SECTION_SETTINGS ? std::make_unique<CSectionSettingsDialog>() : nullptr;
}

ErrorStatus CDravSectionTool::CreateToolsFromEntities(const DvDbObjectIdArray& ids,
                                                      const PaletteDropData&, NewTools& tools) {
  for (const DvDbObjectId id : ids) {
    const auto section = OpenForRead<DvDbSection>(id);
    if (!section) continue;
    ToolDropInfo info;
    info.name = section->getName();
    info.flags = ToolDropInfo::kCaptureFromEntity;
    // Borrowed from `section`, which has to stay open until CreatePaletteTool returns.
    info.entity = section.get();
    // The picture goes to the last tool made. After a failure that would be the tool of an earlier
    // section, or no tool at all.
    if (CreatePaletteTool(info, tools) != eOk) continue;
    tools.made.back()->GetImageList().Add({kPictureSize, kPicture, kProgramButtonResources});
  }
  return tools.Status();
}

void CDravSectionTool::InitFromDropInfo(const ToolDropInfo& info) {
  const auto* section = dynamic_cast<const DvDbSection*>(info.entity);
  if (!section) return;
  Prop(DISPID_SECTION_TRANSPARENCY).SetInt(section->indicatorTransparency());
  Prop<CPropColor>(DISPID_SECTION_COLOR).SetColor(section->indicatorFillColor());
  settings_ = section->getSettings();
}

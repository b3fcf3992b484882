// The block tool's properties, and the rules that keep them consistent.
#include "src/tools/block/block_tool.h"

#include <algorithm>

#include "host/util/xml_functions.h"
#include "src/framework/source_file.h"
#include "src/manager/auxiliary_scale.h"
#include "src/tools/block/parameter_property.h"
#include "src/ui/browse_file_dialog.h"

using Descriptor = CONTENT_DROP_DESCRIPTOR;

namespace {

// The settings for whole drawings start without PROPF_ENABLED; RepairProperties switches it on
// once the block type is known.
constexpr uint32_t kSetting = kPaletteProperty | kSavedAsText;
// Shown only for a whole drawing.
constexpr uint32_t kDrawingSetting = kSetting & ~PROPF_ENABLED;

// clang-format off
constexpr PropertyDef kBlockProperties[] = {
    {.id = DISPID_BLOCK_TYPE, .type = PROPTYPE_INT, .flags = kSavedAsText,
     .node = L"BlockType", .defaultValue = kNamedBlock},
    {.id = DISPID_BLOCK_TYPE_EX, .type = PROPTYPE_INT, .flags = kSavedAsText, .node = L"BlockTypeEx"},
    {.id = DISPID_BLOCK_NAME, .type = PROPTYPE_STRING,
     .flags = kPaletteProperty | PROPF_PERSIST | PROPF_XML_RESSTRING,
     .editor = &kTextEditor, .name = IDS_BLOCK_NAME, .node = L"BlockName"},
    {.id = DISPID_BLOCK_SOURCE_FILE, .type = PROPTYPE_STRING, .flags = kSetting | PROPF_PATH,
     .editor = &kDialogEditor, .name = IDS_BLOCK_SOURCE_FILE, .node = L"SourceFile"},
    {.id = DISPID_BLOCK_INSERT_AS, .type = PROPTYPE_INT, .flags = kDrawingSetting,
     .editor = &kListEditor, .name = IDS_BLOCK_INSERT_AS, .node = L"InsertAs",
     .defaultValue = kInsertAsBlock},
    {.id = DISPID_BLOCK_XREF_TYPE, .type = PROPTYPE_INT, .flags = kDrawingSetting,
     .editor = &kListEditor, .name = IDS_BLOCK_XREF_TYPE, .node = L"XrefType"},
    {.id = DISPID_BLOCK_SCALE, .type = PROPTYPE_DOUBLE, .flags = kSetting | PROPF_POSITIVE,
     .name = IDS_BLOCK_SCALE, .node = L"Scale"},
    {.id = DISPID_BLOCK_AUXILIARY_SCALE, .type = PROPTYPE_STRING, .flags = kSetting,
     .editor = &kListEditor, .name = IDS_BLOCK_AUXILIARY_SCALE, .node = L"AuxiliaryScale",
     .defaultValue = kNoAuxiliaryScale},
    {.id = DISPID_BLOCK_ROTATION, .type = PROPTYPE_DOUBLE, .flags = kSetting | PROPF_ANGLE,
     .name = IDS_BLOCK_ROTATION, .node = L"Rotation"},
    {.id = DISPID_BLOCK_PROMPT_ROTATION, .type = PROPTYPE_INT, .flags = kSetting,
     .editor = &kYesNoEditor, .name = IDS_BLOCK_PROMPT_ROTATION, .node = L"PromptRotation"},
    {.id = DISPID_BLOCK_EXPLODE, .type = PROPTYPE_INT, .flags = kSetting,
     .editor = &kYesNoEditor, .name = IDS_BLOCK_EXPLODE, .node = L"Explode"},
};
// clang-format on

constexpr IntegerChoice kInsertAsChoices[] = {{IDS_INSERT_AS_BLOCK, kInsertAsBlock},
                                              {IDS_INSERT_AS_XREF, kInsertAsXref}};
constexpr IntegerChoice kXrefChoices[] = {{IDS_XREF_ATTACHMENT, Descriptor::kAttachment},
                                          {IDS_XREF_OVERLAY, Descriptor::kOverlay}};
// A single entry with no text, for a tool that is not an external reference. Its value 0 is also
// what get_XrefType answers then.
constexpr IntegerChoice kNoXrefChoice[] = {{kNoString, 0}};

bool IsAmong(int32_t value, std::span<const IntegerChoice> choices) {
  return std::ranges::count(choices, value, &IntegerChoice::value) > 0;
}

bool IsAmong(const CProp& property, std::span<const IntegerChoice> choices) {
  return IsAmong(property.Integer(), choices);
}

}  // namespace

CDravBlockTool::CDravBlockTool()
    : CDravContentTool({.kindName = IDS_BLOCK_KIND,
                        .layerHiddenMessage = IDS_BLOCK_LAYER_HIDDEN,
                        .entityClass = DvDbBlockReference::desc()}) {
  CreateProperties(kBlockProperties, kBlockCategory, kBlockElement);
  AddDynamicPropertyGroup({kParametersElement, kParameterGroup});
  Prop(DISPID_LINETYPE_SCALE).SetEnabled(false);
}

// The source drawing is not cleared here; OnOperationEnd lets go of it.
void CDravBlockTool::Reset() {
  CDravContentTool::Reset();
  objectInfo_ = {};
  sample_.reset();
  promptsForAttributes_ = false;
}

HRESULT CDravBlockTool::Load(IXMLDOMNode* toolNode) {
  const HRESULT loaded = CDravContentTool::Load(toolNode);
  if (FAILED(loaded)) return loaded;
  // Needs the values that the base class has just read, and comes before the dynamic properties so
  // that these are loaded for a tool whose type is already valid.
  RepairProperties();
  LoadDynamicProperties(toolNode);
  return loaded;
}

HRESULT CDravBlockTool::Save(IXMLDOMNode* toolNode) {
  const HRESULT saved = CDravContentTool::Save(toolNode);
  // Goes into the same element as the block properties, once the base class has written the tool.
  if (SUCCEEDED(saved)) objectInfo_.Save(DvUt::GetChildNode(toolNode, kBlockElement));
  return saved;
}

void CDravBlockTool::RepairProperties() {
  CProp& insertAs = Prop(DISPID_BLOCK_INSERT_AS);
  CProp& xrefType = Prop(DISPID_BLOCK_XREF_TYPE);
  // The order matters, as each test rests on the value repaired before it. A stored type of 7
  // becomes kNamedBlock, and the other two are then left alone; for a whole drawing, an InsertAs
  // of 5 becomes kInsertAsBlock, so the xref type is not looked at either.
  if (!IsWholeDrawing()) Prop(DISPID_BLOCK_TYPE).ResetToDefault();
  if (IsWholeDrawing() && !IsAmong(insertAs, kInsertAsChoices)) insertAs.ResetToDefault();
  if (IsXref() && !IsAmong(xrefType, kXrefChoices)) xrefType.SetInt(Descriptor::kAttachment);

  insertAs.SetFlag(PROPF_ENABLED | PROPF_EDITABLE, IsWholeDrawing());
  // Any whole drawing shows the xref type, but it can be changed only while the drawing is
  // inserted as an external reference.
  xrefType.SetEnabled(IsWholeDrawing());
  xrefType.SetEditable(IsXref());
  // The block of a whole drawing is named after the file.
  Prop(DISPID_BLOCK_NAME).SetEditable(!IsWholeDrawing());
}

bool CDravBlockTool::FillPredefinedValues(DISPID id) {
  CProp& property = Prop(id);
  if (id == DISPID_BLOCK_INSERT_AS) {
    SetIntegerChoices(property, kInsertAsChoices);
  } else if (id == DISPID_BLOCK_XREF_TYPE) {
    IsXref() ? SetIntegerChoices(property, kXrefChoices)
             : SetIntegerChoices(property, kNoXrefChoice);
  } else if (id == DISPID_BLOCK_AUXILIARY_SCALE) {
    // Cleared first, so that filling the list again does not add the scales a second time.
    property.ClearPredefinedStrings();
    property.AddScaleSourceValues();
  } else {
    return false;
  }
  return true;
}

bool CDravBlockTool::OnBeginEdit(EditMode mode) {
  CDravContentTool::OnBeginEdit(mode);
  RebuildDynamicProperties();
  // May open the source drawing, and clears a stored Explode if the block in it can no longer be
  // exploded.
  UpdateExplodeProperty();
  if (mode == EditMode::kSeveralTools) {
    FillPredefinedValues(DISPID_BLOCK_INSERT_AS);
    FillPredefinedValues(DISPID_BLOCK_XREF_TYPE);
  }
  return true;
}

HRESULT CDravBlockTool::StoreValue(DISPID id, const VARIANT& value) {
  // The source file takes the same way as put_SourceFile, so that an edit in the palette also
  // updates the name, the dynamic state and the images.
  if (id != DISPID_BLOCK_SOURCE_FILE) return CDravContentTool::StoreValue(id, value);
  const std::optional<CString> path = TextOf(value);
  return path ? PointAt(id, *path) : E_INVALIDARG;
}

HRESULT CDravBlockTool::PointAt(DISPID id, const CString& text) {
  // A copy, to be compared with the property after the store. Comparing what is stored, and not
  // the argument, means that a refused or unchanged value sets off none of the steps below.
  const CString old = Prop(id).Text();
  const HRESULT stored = SetPropertyString(id, text);
  if (Prop(id).Text() == old) return stored;
  if (id == DISPID_BLOCK_SOURCE_FILE && IsWholeDrawing()) {
    // For a whole drawing "Plans\House.dwg" gives the name "House". It is set directly, as going
    // through PointAt again would run OnBlockChanged twice.
    SetPropertyString(DISPID_BLOCK_NAME, PathRemoveExtensionW(PathFindFileNameW(text)));
  }
  OnBlockChanged();
  UpdateImages();
  return stored;
}

void CDravBlockTool::OnBlockChanged() {
  // The dynamic state belongs to the block that was left, so it goes before anything is worked out
  // for the new one.
  ResetDynamicState();
  RefreshOverlayImage();
  UpdateExplodeProperty();
  // Posted and not sent, so the window reads the properties again only after the present call has
  // returned to the message loop.
  PostMessageW(ToolsManager().PropertiesWindow(), kRereadPropertiesMessage);
}

bool CDravBlockTool::IsExplodable() {
  if (IsXref()) return false;
  const auto block = OpenBlockRecord();
  // A block that cannot be opened counts as explodable. A source that is missing for a while
  // therefore does not make UpdateExplodeProperty wipe the stored setting.
  return !block || block->explodable();
}

void CDravBlockTool::UpdateExplodeProperty() {
  CProp& explode = Prop(DISPID_BLOCK_EXPLODE);
  explode.SetEditable(IsExplodable());
  // Works in one direction only: the setting is not brought back when the tool later points at a
  // block that can be exploded.
  if (!explode.IsEditable()) explode.SetInt(false);
}

HRESULT CDravBlockTool::get_InsertAs(int32_t* value) {
  return IsWholeDrawing() ? GetPropertyInt(DISPID_BLOCK_INSERT_AS, value) : E_FAIL;
}

// Each put refuses what the next load would repair, and does that repair itself.
HRESULT CDravBlockTool::put_InsertAs(int32_t value) {
  if (!IsWholeDrawing()) return E_FAIL;
  if (!IsAmong(value, kInsertAsChoices)) return E_INVALIDARG;
  SetPropertyInt(DISPID_BLOCK_INSERT_AS, value);
  CProp& xrefType = Prop(DISPID_BLOCK_XREF_TYPE);
  // Only now does the xref type matter, and put_XrefType lets any value through while the tool is
  // not an external reference, so it is checked at the switch.
  if (IsXref() && !IsAmong(xrefType, kXrefChoices)) xrefType.SetInt(Descriptor::kAttachment);
  if (!Site()) return E_FAIL;
  UpdateExplodeProperty();
  RefreshOverlayImage();
  // The list depends on IsXref, which the new value may have changed, so it is filled again.
  FillPredefinedValues(DISPID_BLOCK_XREF_TYPE);
  Prop(DISPID_BLOCK_XREF_TYPE).SetEditable(IsXref());
  return S_OK;
}

HRESULT CDravBlockTool::get_XrefType(int32_t* value) {
  return IsXref() ? GetPropertyInt(DISPID_BLOCK_XREF_TYPE, value) : Answer(value, 0);
}

HRESULT CDravBlockTool::put_XrefType(int32_t value) {
  // Outside an external reference the value is stored unchecked; put_InsertAs and RepairProperties
  // replace an unknown one when it comes into use.
  if (IsXref() && !IsAmong(value, kXrefChoices)) return E_INVALIDARG;
  return SetPropertyInt(DISPID_BLOCK_XREF_TYPE, value);
}

HRESULT CDravBlockTool::put_Scale(double value) {
  return PutScale(Prop(DISPID_BLOCK_SCALE), value);
}

HRESULT CDravBlockTool::get_AuxiliaryScale(BSTR* value) {
  return AnswerText(value, DvTcAnsweredAuxiliaryScale(Prop(DISPID_BLOCK_AUXILIARY_SCALE).Text()));
}

HRESULT CDravBlockTool::put_AuxiliaryScale(BSTR value) {
  // The stored form differs from the one that get_AuxiliaryScale answers, so text is converted
  // both ways. Text without a stored form is refused and the property keeps its value.
  const std::optional<CString> stored = DvTcStoredAuxiliaryScale(BstrView(value));
  return stored ? SetPropertyString(DISPID_BLOCK_AUXILIARY_SCALE, *stored) : E_INVALIDARG;
}

HRESULT CDravBlockTool::put_Rotation(double value) {
  const double old = Prop(DISPID_BLOCK_ROTATION).Number();
  const HRESULT stored = SetPropertyDouble(DISPID_BLOCK_ROTATION, value);
  if (value == old) return stored;
  // During an edit the sample has to turn along with the property. S_FALSE still passes SUCCEEDED:
  // the images are left as they were.
  if (sample_ && sample_->SetRotation(value) != eOk) return S_FALSE;
  UpdateImages();
  return stored;
}

HRESULT CDravBlockTool::get_Explode(VARIANT_BOOL* value) {
  // A stored Explode has no effect on an external reference, so the answer is false whatever the
  // property holds.
  return IsXref() ? Answer(value, VARIANT_FALSE) : GetPropertyBool(DISPID_BLOCK_EXPLODE, value);
}

std::unique_ptr<CPropertyDialog> CDravBlockTool::CreatePropertyDialog(DISPID id) {
  return id == DISPID_BLOCK_SOURCE_FILE ? std::make_unique<CBrowseFileDialog>(id) : nullptr;
}

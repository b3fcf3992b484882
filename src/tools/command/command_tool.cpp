/*
 * Keeps a command macro in a property and hands it to the host as the string to run, while the
 * palette site holds the flyout state. Because that state lives outside the tool, it is asked for
 * anew each time, and the getters for the macro and the flyout options refresh the editable flags
 * as they answer. Leaving flyout mode takes the current shape's macro, and its images if the tool
 * has none, before the site is told to switch.
 */
#include "src/tools/command/command_tool.h"

#include "host/util/xml_functions.h"
#include "src/manager/tool_utils.h"
#include "src/resources/resource_library.h"
#include "src/tools/command/filter_shapes_dialog.h"

namespace {

// Serves both layouts: the element below Command that the property table names, and the one
// directly under the tool's node that Load still reads.
constexpr std::wstring_view kMacroElement = L"Macro";

// The first two hold no value. They give the palette a name, an editor and an editable flag.
// clang-format off
constexpr PropertyDef kCommandProperties[] = {
    {.id = DISPID_COMMAND_USE_FLYOUT, .type = PROPTYPE_STRING, .category = kCommandCategory,
     .editor = &kYesNoEditor, .name = IDS_COMMAND_USE_FLYOUT},
    {.id = DISPID_COMMAND_FLYOUT_OPTIONS, .type = PROPTYPE_STRING, .category = kCommandCategory,
     .editor = &kDialogEditor, .name = IDS_COMMAND_FLYOUT_OPTIONS},
    {.id = DISPID_COMMAND_MACRO, .type = PROPTYPE_STRING,
     .flags = kPaletteProperty | kSavedAsText | PROPF_XML_CDATA, .category = kCommandCategory,
     .editor = &kTextEditor, .name = IDS_COMMAND_MACRO, .path = L"Command", .node = kMacroElement},
};
// clang-format on

// A macro that was pasted from a word processor has quotes that the command line does not know.
CString WithPlainQuotes(CString macro) { return macro.Replace(L"“", L"\"").Replace(L"”", L"\""); }

}  // namespace

CDravCommandTool::CDravCommandTool()
    : CDravExtPropTool({.kindName = IDS_COMMAND_KIND,
                        .layerHiddenMessage = IDS_COMMAND_LAYER_HIDDEN,
                        .flags = kRunsByCommandString | kIsRepeatable | kIsNotDraggedIntoDrawing,
                        .maxEntities = 2}) {
  // Must come before the default string below, which goes to a property that this call creates.
  CreateProperties(kCommandProperties);
  Prop(DISPID_TABLE_STYLE).SetEnabled(false);
  Prop(DISPID_COMMAND_FLYOUT_OPTIONS).SetDefaultString(DvTcLoadString(IDS_CHOOSE_COMMANDS));
}

HRESULT CDravCommandTool::Load(IXMLDOMNode* toolNode) {
  const HRESULT loaded = CDravExtPropTool::Load(toolNode);
  if (FAILED(loaded)) return loaded;
  // Older tools have the macro directly under their node.
  const auto older = DvTcGetXmlChild<CString>(toolNode, kMacroElement);
  // The macro that the base class has read wins. A node that holds both keeps the newer one, and
  // the older element only fills a gap.
  if (older && Macro().Text().IsEmpty()) Macro().SetValueString(*older);
  Prop(DISPID_COMMAND_FLYOUT_OPTIONS).SetEditable(false);
  return loaded;
}

HRESULT CDravCommandTool::GetCommandString(BSTR* macro) {
  if (!Macro().Text().IsEmpty()) return AnswerText(macro, Macro().Text());
  PrintMessage({kMessageNoMacro});
  return E_FAIL;
}

// Without a site the tool counts as no flyout.
bool CDravCommandTool::IsFlyoutOn() const {
  VARIANT_BOOL enabled = VARIANT_FALSE;
  if (Site()) Site()->GetFlyoutEnabled(&enabled);
  return enabled != VARIANT_FALSE;
}

// The two are editable by turns: a flyout has options but no macro of its own to edit, a plain
// tool the reverse.
void CDravCommandTool::UpdateEditableFlags() {
  Prop(DISPID_COMMAND_FLYOUT_OPTIONS).SetEditable(IsFlyoutOn());
  Macro().SetEditable(!IsFlyoutOn());
}

HRESULT CDravCommandTool::get_UseFlyout(VARIANT_BOOL* use) {
  return Answer(use, ToVariantBool(IsFlyoutOn()));
}

// Without a site there is nothing to switch, and that is no error. A failed switch returns before
// the flags are touched, so they still match the site.
HRESULT CDravCommandTool::put_UseFlyout(VARIANT_BOOL use) {
  if (!Site()) return S_OK;
  if (use == VARIANT_TRUE) {
    SwitchFlyoutOn();
  } else if (IsFlyoutOn() && !SwitchFlyoutOff()) {
    return E_FAIL;
  }
  UpdateEditableFlags();
  return S_OK;
}

// The caller has checked the site. A tool that is already of the flyout kind only has its flyout
// enabled again; any other changes its kind.
void CDravCommandTool::SwitchFlyoutOn() {
  DvTcTool::Kind kind = DvTcTool::kPlainTool;
  Site()->GetToolKind(&kind);
  if (kind != DvTcTool::kFlyoutTool) {
    Site()->SetToolKind(DvTcTool::kFlyoutTool);
  } else {
    Site()->SetFlyoutEnabled(VARIANT_TRUE);
  }
}

// Everything that can fail comes first, so a false return leaves the macro and the site's flyout
// state as they were.
bool CDravCommandTool::SwitchFlyoutOff() {
  CComPtr<IUnknown> shapeTool;
  Site()->GetCurrentShapeTool(shapeTool.Out());
  const auto shape = ComCast<IDravCommandTool>(shapeTool);
  if (!shape || !GetSiteCatalogItem()) return false;
  // A tool with a picture of its own keeps it; the shape's are taken only when there is none.
  if (GetSiteCatalogItem()->GetImageList().GetImageCount() == 0 && !CopyShapeImages()) return false;
  CComBSTR macro;
  shape->get_CommandMacro(macro.Out());
  Macro().SetValueString(macro.Text());
  Site()->SetFlyoutEnabled(VARIANT_FALSE);
  return true;
}

bool CDravCommandTool::CopyShapeImages() {
  DvTcTool* shape = FindCurrentShape(*Site());
  if (!shape) return false;
  // A picture's file lies beside the shape's catalog, so its name alone would lead nowhere.
  DvTcImageList images = shape->GetImageList();
  // The pictures themselves are passed to the site below, so they have to be loaded and not just
  // named.
  images.LoadImages();
  for (int index = 0; index < images.GetImageCount(); ++index) {
    const DVTC_IMAGE_INFO& info = images.GetImageInfo(index);
    Site()->SetImage(info.size, DvTcCreateDravToolImage(images.GetImage(index)),
                     info.ResourceName(), info.File());
  }
  return true;
}

std::unique_ptr<CPropertyDialog> CDravCommandTool::CreatePropertyDialog(DISPID id) {
  return id == DISPID_COMMAND_FLYOUT_OPTIONS ? std::make_unique<CFilterShapesDialog>() : nullptr;
}

// The text is the same prompt whatever the filter holds.
HRESULT CDravCommandTool::get_FlyoutOptions(BSTR* text) {
  const HRESULT answered = AnswerText(text, DvTcLoadString(IDS_CHOOSE_COMMANDS));
  if (!Site()) return E_FAIL;
  UpdateEditableFlags();
  return answered;
}

// A flyout answers an empty text although its own macro stays stored, and writing to it is
// accepted without effect.
HRESULT CDravCommandTool::get_CommandMacro(BSTR* macro) {
  if (!Site()) return E_FAIL;
  UpdateEditableFlags();
  return AnswerText(macro, IsFlyoutOn() ? CString() : Macro().Text());
}

HRESULT CDravCommandTool::put_CommandMacro(BSTR macro) {
  if (!Site()) return E_FAIL;
  return IsFlyoutOn() ? S_OK : SetPropertyString(DISPID_COMMAND_MACRO, WithPlainQuotes(macro));
}

// The table tool's properties and its XML.
#include "src/tools/table/table_tool.h"

#include "host/util/xml_functions.h"
#include "platform/user/user.h"
#include "src/resources/resource_library.h"
#include "src/tools/table/legacy_layout.h"

namespace {

// Both the path of the properties and the element that Load and Save look for, so the two can't
// drift apart.
constexpr std::wstring_view kTableElement = L"Table";

// Up to and including this many cells, a changed count redraws the images; see SetCount.
constexpr int64_t kMostCellsForPreview = 500;
constexpr int64_t kCellsThatDrawAWarning = 2000;

// Each set is made from the one before by taking a flag away, so read-only and hidden properties
// are still saved with the tool.
constexpr uint32_t kEditable = kPaletteProperty | kSavedAsText;
constexpr uint32_t kReadOnly = kEditable & ~PROPF_EDITABLE;
constexpr uint32_t kHidden = kReadOnly & ~PROPF_ENABLED;
constexpr uint32_t kSavedAsAttribute = PROPF_PERSIST | PROPF_XML_ATTRIBUTE;

// clang-format off
constexpr PropertyDef Count(DISPID id, StringId name, std::wstring_view node, std::wstring_view attribute) {
  // Starts at 1, the least that SetCount accepts. The value is stored as an attribute: NumRows for
  // the Rows node.
  return {.id = id, .type = PROPTYPE_INT, .flags = kPaletteProperty | kSavedAsAttribute,
          .category = kTableCategory, .name = name, .path = kTableElement, .node = node,
          .attribute = attribute, .defaultValue = 1};
}

constexpr PropertyDef Suppression(DISPID id, std::wstring_view attribute) {
  // Without a node of its own, a name or the palette flags: it is only carried along in the XML,
  // as an attribute, until ShapeTable uses it.
  return {.id = id, .type = PROPTYPE_INT, .flags = kSavedAsAttribute, .category = kTableCategory,
          .path = kTableElement, .attribute = attribute};
}

constexpr PropertyDef Length(DISPID id, PropertyCategory category, StringId name,
                             std::wstring_view node, uint32_t flags, double initial = 0) {
  // The flags are left to the caller, as width and height are hidden, the cell margins read-only
  // and the break lengths editable.
  return {.id = id, .type = PROPTYPE_DOUBLE, .flags = flags, .category = category, .name = name,
          .path = kTableElement, .node = node, .defaultValue = initial};
}

constexpr PropertyDef Choice(DISPID id, PropertyCategory category, StringId name,
                             std::wstring_view node, const CLSID& editor, int32_t initial = 0) {
  // The definition keeps the address of the editor's CLSID, so the argument must be an object with
  // static storage, never a temporary.
  return {.id = id, .type = PROPTYPE_INT, .flags = kEditable, .category = category,
          .editor = &editor, .name = name, .path = kTableElement, .node = node, .defaultValue = initial};
}

constexpr PropertyDef BreakSwitch(DISPID id, StringId name, std::wstring_view node) {
  return Choice(id, kTableBreaksCategory, name, node, kYesNoEditor);
}

constexpr PropertyDef InsertSwitch(DISPID id, StringId name, std::wstring_view node, bool on = false) {
  // The bool becomes the integer 1 or 0, which IsOn later tests.
  return Choice(id, kTableInsertCategory, name, node, kYesNoEditor, on);
}

// The element and attribute names are part of the stored format: a renamed one would no longer
// match the tools already saved. The ids tie each entry to its accessors, to CopyOptions and to
// ShapeTable.
constexpr PropertyDef kTableProperties[] = {
    Count(DISPID_TABLE_ROWS, IDS_TABLE_ROWS, L"Rows", L"NumRows"),
    Count(DISPID_TABLE_COLUMNS, IDS_TABLE_COLUMNS, L"Columns", L"NumColumns"),
    Choice(DISPID_TABLE_FLOW_DIRECTION, kTableCategory, IDS_TABLE_FLOW_DIRECTION, L"flowDirection", kListEditor),
    Length(DISPID_TABLE_WIDTH, kTableCategory, IDS_TABLE_WIDTH, L"Width", kHidden, 1),
    Length(DISPID_TABLE_HEIGHT, kTableCategory, IDS_TABLE_HEIGHT, L"Height", kHidden, 1),
    Length(DISPID_TABLE_VERT_CELL_MARGIN, kTableCategory, IDS_TABLE_VERT_MARGIN, L"VertCellMargin", kReadOnly),
    Length(DISPID_TABLE_HORZ_CELL_MARGIN, kTableCategory, IDS_TABLE_HORZ_MARGIN, L"HorzCellMargin", kReadOnly),
    Suppression(DISPID_TABLE_TITLE_SUPPRESSED, L"isTitleSuppressed"),
    Suppression(DISPID_TABLE_HEADER_SUPPRESSED, L"isHeaderSuppressed"),

    BreakSwitch(DISPID_TABLE_ENABLE_BREAK, IDS_TABLE_ENABLE_BREAK, L"EnableBreak"),
    Choice(DISPID_TABLE_BREAK_FLOW_DIRECTION, kTableBreaksCategory, IDS_TABLE_BREAK_DIRECTION,
           L"BreakFlowDirection", kListEditor, DvTableBreak::kRight),
    BreakSwitch(DISPID_TABLE_REPEAT_TOP_LABELS, IDS_TABLE_REPEAT_TOP_LABELS, L"RepeatTopLabels"),
    BreakSwitch(DISPID_TABLE_REPEAT_BOTTOM_LABELS, IDS_TABLE_REPEAT_BOTTOM_LABELS, L"RepeatBottomLabels"),
    Length(DISPID_TABLE_BREAK_HEIGHT, kTableBreaksCategory, IDS_TABLE_BREAK_HEIGHT, L"TableBreakHeight", kEditable),
    Length(DISPID_TABLE_BREAK_SPACING, kTableBreaksCategory, IDS_TABLE_BREAK_SPACING, L"TableBreakSpacing", kEditable),

    // Stored tools spell two of these elements otherwise than the properties.
    InsertSwitch(DISPID_TABLE_INSERT_LABEL_CELLS, IDS_TABLE_INSERT_LABEL_CELLS, L"InsertLabelCells"),
    InsertSwitch(DISPID_TABLE_INSERT_DATA_CELLS, IDS_TABLE_INSERT_DATA_CELLS, L"InsertDataCells"),
    InsertSwitch(DISPID_TABLE_INSERT_BLOCKS, IDS_TABLE_INSERT_BLOCKS, L"InsertBlocks"),
    InsertSwitch(DISPID_TABLE_INSERT_DATA_LINKS, IDS_TABLE_INSERT_DATA_LINKS, L"InsertDatalinks"),
    InsertSwitch(DISPID_TABLE_INSERT_FIELDS, IDS_TABLE_INSERT_FIELDS, L"InsertFields"),
    InsertSwitch(DISPID_TABLE_INSERT_FORMULAS, IDS_TABLE_INSERT_FORMULAS, L"InsertFormulas"),
    InsertSwitch(DISPID_TABLE_RETAIN_CELL_STYLES, IDS_TABLE_RETAIN_CELL_STYLES, L"RetainCellStyle", true),
};
// clang-format on

constexpr DISPID kNeverShown[] = {DISPID_LINETYPE_SCALE, DISPID_TEXT_STYLE, DISPID_DIM_STYLE,
                                  DISPID_TABLE_INSERT_BLOCKS};

// The order here is the order in which the choices are offered.
constexpr IntegerChoice kFlowDirections[] = {{IDS_TABLE_FLOW_DOWN, kTopToBottom},
                                             {IDS_TABLE_FLOW_UP, kBottomToTop}};

}  // namespace

CDravTableTool::CDravTableTool()
    : CDravContentTool({.kindName = IDS_TABLE_KIND,
                        .layerHiddenMessage = IDS_TABLE_LAYER_HIDDEN,
                        .entityClass = DvDbTable::desc()}) {
  // The properties have to exist before the loop below looks them up. Disabling one leaves its
  // value alone, so CopyOptions still reads the switch for blocks.
  CreateProperties(kTableProperties);
  for (const DISPID id : kNeverShown) Prop(id).SetEnabled(false);
}

// Load sets one of the two elements and does not clear the other, so the rule that at most one is
// held depends on this reset between two loads.
void CDravTableTool::Reset() {
  CDravContentTool::Reset();
  templateElement_ = nullptr;
  legacyElement_ = nullptr;
}

HRESULT CDravTableTool::Load(IXMLDOMNode* toolNode) {
  const HRESULT loaded = CDravContentTool::Load(toolNode);
  const XmlNode table = DvUt::GetChildNode(toolNode, kTableElement);
  // A tool without a Table element is not an error: it returns the result of the base class and
  // holds no element.
  if (FAILED(loaded) || !table) return loaded;
  // A tool's data is replaced, never changed in place, and the tool only reads these; so they
  // are shared with the data, and the cells of a large table are not copied for every click.
  if (const XmlNode found = DvUt::GetChildNode(table, kTableTemplateElement)) {
    templateElement_ = found;
  } else {
    // The old layout has no element of its own around it, so the whole Table element is kept.
    legacyElement_ = table;
  }
  return loaded;
}

HRESULT CDravTableTool::Save(IXMLDOMNode* toolNode) {
  const HRESULT saved = CDravContentTool::Save(toolNode);
  if (FAILED(saved)) return saved;
  // Comes after the base class has saved. The two calls below are both made although at most one
  // of the elements is set, so each of the helpers has to cope with a null element.
  const XmlNode table = DvUt::AddNestedChildNode(toolNode, kTableElement);
  CopyLegacyLists(legacyElement_, table);
  DvUt::AppendSharedChild(table, templateElement_);
  return saved;
}

int64_t CDravTableTool::CheckCellCount() const {
  // One factor is widened first, so the product is worked out in 64 bits: 100000 x 100000 is
  // 10000000000, far beyond an int32_t.
  const int64_t cells =
      int64_t{Prop(DISPID_TABLE_ROWS).Integer()} * Prop(DISPID_TABLE_COLUMNS).Integer();
  // The limit itself warns: 40 x 50 cells bring up the message, 1999 cells do not. The message box
  // holds up the caller until it is closed.
  if (cells >= kCellsThatDrawAWarning) {
    AfxMessageBox(DvTcFormatString(IDS_TABLE_TOO_MANY_CELLS, kCellsThatDrawAWarning));
  }
  return cells;
}

HRESULT CDravTableTool::SetCount(DISPID id, int32_t count) {
  if (count < 1) return E_FAIL;
  // Compared before the new value is stored; afterwards the two would be equal and the images
  // would never be redrawn.
  const bool changes = count != Prop(id).Integer();
  const HRESULT stored = SetPropertyInt(id, count);
  // CheckCellCount stands first because && stops at a false left side: the other way round,
  // setting the same count again would give no warning. At 20 x 25 = 500 cells the images are
  // still redrawn; from 501 to 1999 there is neither a redraw nor a message.
  if (CheckCellCount() <= kMostCellsForPreview && changes) UpdateImages();
  return stored;
}

HRESULT CDravTableTool::put_FlowDirection(int32_t direction) {
  const bool changes = direction != Prop(DISPID_TABLE_FLOW_DIRECTION).Integer();
  const HRESULT stored = SetPropertyInt(DISPID_TABLE_FLOW_DIRECTION, direction);
  if (changes) {
    UpdateImages();
    // One label in the break direction's list depends on this direction, so the old list is
    // dropped and FillPredefinedValues can build it anew.
    Prop(DISPID_TABLE_BREAK_FLOW_DIRECTION).ClearPredefinedStrings();
  }
  return stored;
}

// True means that the list for this property was set here; other properties get false.
bool CDravTableTool::FillPredefinedValues(DISPID id) {
  if (id == DISPID_TABLE_FLOW_DIRECTION) {
    SetIntegerChoices(Prop(id), kFlowDirections);
    return true;
  }
  if (id != DISPID_TABLE_BREAK_FLOW_DIRECTION) return false;
  const bool flowsDown = Prop(DISPID_TABLE_FLOW_DIRECTION).Integer() == kTopToBottom;
  // Only the label of the middle choice follows the flow. The stored value is kVertical either
  // way, so a table that flows up shows IDS_TABLE_BREAK_UP for the same setting.
  const IntegerChoice directions[] = {
      {IDS_TABLE_BREAK_RIGHT, DvTableBreak::kRight},
      {flowsDown ? IDS_TABLE_BREAK_DOWN : IDS_TABLE_BREAK_UP, DvTableBreak::kVertical},
      {IDS_TABLE_BREAK_LEFT, DvTableBreak::kLeft}};
  SetIntegerChoices(Prop(id), directions);
  return true;
}

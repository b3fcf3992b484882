// The multileader tool's properties, and how the property palette shows them.
#include "src/tools/mleader/mleader_tool.h"

#include "host/db/mleader.h"

namespace {

using namespace DvMleaderPredefBlockUtil;

// The stored value of a choice that the tool does not make. Choice turns it into nothing, and
// DoExecute then leaves the setting out of its request. No real choice in the lists below may use
// this value.
constexpr int32_t kLeftToStyle = -1;

// By block type.
constexpr std::wstring_view kPredefinedBlocks[] = {
    L"_DetailCallout", L"_TagSlot",     L"_TagCircle", L"_TagBox",
    L"_TagHexagon",    L"_TagTriangle", L"_User"};

// For the properties that hold a definite value whatever the style says: content type, landing gap
// and scale. DoExecute does not pass them through Choice.
constexpr uint32_t kAlwaysSet = PROPF_ENABLED | PROPF_EDITABLE | kSavedAsText;
// For the default text and the two text attachments.
constexpr uint32_t kTextSetting = kPaletteProperty | kSavedAsText;
// For the block attachment, the leader type and the horizontal landing, which carry
// PROPF_XML_RESSTRING where the text settings carry kSavedAsText.
constexpr uint32_t kNamedChoice = kPaletteProperty | PROPF_PERSIST | PROPF_XML_RESSTRING;
// For the source block and its file, which have no editor of their own. The user chooses the block
// through the block type instead.
constexpr uint32_t kHidden = PROPF_UNSPECIFIED | kSavedAsText | PROPF_KEEP_ORDER;

// clang-format off
constexpr PropertyDef kMLeaderProperties[] = {
    {.id = DISPID_MLEADER_STYLE, .kind = PROPKIND_MLEADERSTYLE,
     .flags = kCapturedStyle | PROPF_KEEP_ORDER, .editor = &kListEditor,
     .name = IDS_MLEADER_STYLE, .node = L"MLeaderStyle"},
    {.id = DISPID_MLEADER_CONTENT_TYPE, .type = PROPTYPE_INT,
     .flags = kAlwaysSet | PROPF_KEEP_ORDER, .editor = &kListEditor,
     .name = IDS_MLEADER_CONTENT_TYPE, .node = L"ContentType",
     .defaultValue = static_cast<int32_t>(MLeaderContent::kText)},
    {.id = DISPID_MLEADER_DEFAULT_TEXT, .type = PROPTYPE_STRING,
     .flags = kTextSetting, .editor = &kTextEditor,
     .name = IDS_MLEADER_DEFAULT_TEXT, .node = L"DefaultText"},
    {.id = DISPID_MLEADER_LEFT_ATTACHMENT, .type = PROPTYPE_INT,
     .flags = kTextSetting | PROPF_KEEP_ORDER, .editor = &kListEditor,
     .name = IDS_MLEADER_LEFT_ATTACHMENT, .node = L"TextLeftAttachment", .defaultValue = kLeftToStyle},
    {.id = DISPID_MLEADER_RIGHT_ATTACHMENT, .type = PROPTYPE_INT,
     .flags = kTextSetting | PROPF_KEEP_ORDER, .editor = &kListEditor,
     .name = IDS_MLEADER_RIGHT_ATTACHMENT, .node = L"TextRightAttachment", .defaultValue = kLeftToStyle},
    {.id = DISPID_MLEADER_SOURCE_BLOCK, .type = PROPTYPE_STRING, .flags = kHidden,
     .name = IDS_MLEADER_SOURCE_BLOCK, .node = L"SourceBlock",
     .defaultValue = kPredefinedBlocks[kDetailCallout]},
    // Holds no value: it is another view of the source block.
    {.id = DISPID_MLEADER_BLOCK_TYPE, .type = PROPTYPE_INT,
     .flags = kPaletteProperty | PROPF_XML_TEXT | PROPF_KEEP_ORDER, .editor = &kContentBlockEditor,
     .name = IDS_MLEADER_BLOCK_TYPE, .node = L"BlockType"},
    {.id = DISPID_MLEADER_BLOCK_ATTACHMENT, .type = PROPTYPE_INT,
     .flags = kNamedChoice, .editor = &kListEditor,
     .name = IDS_MLEADER_BLOCK_ATTACHMENT, .node = L"BlockAttachment", .defaultValue = kLeftToStyle},
    {.id = DISPID_MLEADER_LEADER_TYPE, .type = PROPTYPE_INT,
     .flags = kNamedChoice | PROPF_KEEP_ORDER, .editor = &kListEditor,
     .name = IDS_MLEADER_LEADER_TYPE, .node = L"LeaderType", .defaultValue = kLeftToStyle},
    {.id = DISPID_MLEADER_HORIZONTAL_LANDING, .type = PROPTYPE_INT,
     .flags = kNamedChoice | PROPF_KEEP_ORDER, .editor = &kListEditor,
     .name = IDS_MLEADER_HORIZONTAL_LANDING, .node = L"HorizontalLanding", .defaultValue = kLeftToStyle},
    {.id = DISPID_MLEADER_LANDING_GAP, .type = PROPTYPE_DOUBLE,
     .flags = kAlwaysSet, .editor = &kDistanceEditor,
     .name = IDS_MLEADER_LANDING_GAP, .node = L"LandingGapDistance"},
    {.id = DISPID_MLEADER_SOURCE_BLOCK_FILE, .type = PROPTYPE_STRING, .flags = kHidden,
     .name = IDS_MLEADER_SOURCE_BLOCK_FILE, .node = L"SourceBlockFile"},
    {.id = DISPID_MLEADER_SCALE, .type = PROPTYPE_DOUBLE,
     .flags = kAlwaysSet, .editor = &kScaleEditor,
     .name = IDS_MLEADER_SCALE, .node = L"Scale", .defaultValue = 1.0},
};
// clang-format on

template <class Enumeration>
constexpr IntegerChoice Offer(StringId name, Enumeration value) {
  // Casts to the integer that the property stores, so that an entry of a list and a stored value
  // can be compared directly. It takes bool as well: true becomes 1 and false becomes 0.
  return {name, static_cast<int32_t>(value)};
}

// Shared by the lists of all choices that may be left to the style, so that they agree on the
// value that Choice looks for.
constexpr IntegerChoice kUnspecified = {IDS_UNSPECIFIED, kLeftToStyle};

// There is no unspecified entry here: which properties are shown, which picture is used and what
// DoExecute hands over all depend on a definite content type.
constexpr IntegerChoice kContentTypes[] = {Offer(IDS_CONTENT_TEXT, MLeaderContent::kText),
                                           Offer(IDS_CONTENT_BLOCK, MLeaderContent::kBlock),
                                           Offer(IDS_CONTENT_NONE, MLeaderContent::kNone)};
// One list serves both sides, left and right.
constexpr IntegerChoice kTextAttachments[] = {
    kUnspecified,
    Offer(IDS_ATTACH_TOP_OF_TOP, TextAttachment::kTopOfTop),
    Offer(IDS_ATTACH_MIDDLE_OF_TOP, TextAttachment::kMiddleOfTop),
    Offer(IDS_ATTACH_BOTTOM_OF_TOP, TextAttachment::kBottomOfTop),
    Offer(IDS_ATTACH_UNDERLINE_TOP, TextAttachment::kUnderlineTop),
    Offer(IDS_ATTACH_MIDDLE, TextAttachment::kMiddle),
    Offer(IDS_ATTACH_MIDDLE_OF_BOTTOM, TextAttachment::kMiddleOfBottom),
    Offer(IDS_ATTACH_BOTTOM_OF_BOTTOM, TextAttachment::kBottomOfBottom),
    Offer(IDS_ATTACH_UNDERLINE_BOTTOM, TextAttachment::kUnderlineBottom),
    Offer(IDS_ATTACH_UNDERLINE_ALL, TextAttachment::kUnderlineAll)};
constexpr IntegerChoice kBlockAttachments[] = {
    Offer(IDS_CONNECT_EXTENTS, BlockConnection::kExtents),
    Offer(IDS_CONNECT_BASE, BlockConnection::kBasePoint), kUnspecified};
constexpr IntegerChoice kLeaderTypes[] = {Offer(IDS_LEADER_STRAIGHT, LeaderType::kStraight),
                                          Offer(IDS_LEADER_SPLINE, LeaderType::kSpline),
                                          Offer(IDS_LEADER_NONE, LeaderType::kInvisible),
                                          kUnspecified};
// These entries store -1, 1 and 0 in this order. DoExecute compares with 1 to get its bool.
constexpr IntegerChoice kLandings[] = {kUnspecified, Offer(IDS_YES, true), Offer(IDS_NO, false)};

// The lists that FillPredefinedValues looks up by property. A property that is given a fixed set
// of values needs a row here, or its list stays unfilled. The source block has a list of one
// entry, made from the single constant.
constexpr std::pair<DISPID, std::span<const IntegerChoice>> kChoices[] = {
    {DISPID_MLEADER_CONTENT_TYPE, kContentTypes},
    {DISPID_MLEADER_LEFT_ATTACHMENT, kTextAttachments},
    {DISPID_MLEADER_RIGHT_ATTACHMENT, kTextAttachments},
    {DISPID_MLEADER_BLOCK_ATTACHMENT, kBlockAttachments},
    {DISPID_MLEADER_LEADER_TYPE, kLeaderTypes},
    {DISPID_MLEADER_HORIZONTAL_LANDING, kLandings},
    {DISPID_MLEADER_SOURCE_BLOCK, {&kUnspecified, 1}},
};

// The properties that are shown for one kind of content only.
constexpr std::pair<DISPID, MLeaderContent> kShownWith[] = {
    {DISPID_MLEADER_DEFAULT_TEXT, MLeaderContent::kText},
    {DISPID_MLEADER_LEFT_ATTACHMENT, MLeaderContent::kText},
    {DISPID_MLEADER_RIGHT_ATTACHMENT, MLeaderContent::kText},
    {DISPID_MLEADER_LANDING_GAP, MLeaderContent::kText},
    {DISPID_MLEADER_BLOCK_TYPE, MLeaderContent::kBlock},
    {DISPID_MLEADER_BLOCK_ATTACHMENT, MLeaderContent::kBlock},
    {DISPID_MLEADER_HORIZONTAL_LANDING, MLeaderContent::kBlock},
};

}  // namespace

// The properties in the table must be created before anything reads them through Prop. The
// linetype scale is not in that table but comes with the base class; clearing both flags leaves it
// neither enabled nor saved for this tool.
CDravMLeaderTool::CDravMLeaderTool()
    : CDravGenPropTool({.layerHiddenMessage = IDS_COMMAND_LAYER_HIDDEN,
                        .flags = kDefaultToolFlags | kIsNotDraggedIntoDrawing,
                        .entityClass = DvDbMLeader::desc()}) {
  CreateProperties(kMLeaderProperties, kMLeaderCategory, L"MLeader");
  Prop(DISPID_LINETYPE_SCALE).SetFlag(PROPF_ENABLED | PROPF_PERSIST, false);
}

// Separates a choice made in the tool from one left to the style. A horizontal landing of 0 comes
// back as 0 and means No, while -1 comes back as nothing, so callers must test the optional itself
// and not its value.
std::optional<int32_t> CDravMLeaderTool::Choice(DISPID id) const {
  const int32_t value = Prop(id).Integer();
  return value == kLeftToStyle ? std::nullopt : std::optional(value);
}

// The type follows from the block's name alone, so it cannot disagree with the source block. An
// empty name counts as the detail callout, which is also the default of the property.
DvMleaderPredefBlockUtil::BlockType CDravMLeaderTool::BlockType() const {
  return SourceBlock().IsEmpty() ? kDetailCallout : getPdBlockTypeByName(SourceBlock());
}

HRESULT CDravMLeaderTool::put_BlockType(int32_t type) {
  // The type is used as an index into the table of names, so it must be in range before the next
  // line. The table has to keep the order of the block types, with the user block last.
  if (type < kDetailCallout || type > kUserBlock) return E_INVALIDARG;
  // Choosing a type means storing the name that stands for it, which replaces any block name held
  // before.
  return SetPropertyString(DISPID_MLEADER_SOURCE_BLOCK, kPredefinedBlocks[type]);
}

HRESULT CDravMLeaderTool::put_ContentType(int32_t type) {
  // Kept from before the store, because Content() reads the property anew.
  const MLeaderContent before = Content();
  const HRESULT stored = SetPropertyInt(DISPID_MLEADER_CONTENT_TYPE, type);
  // The picture depends on the content type. Comparing the stored values, and not the argument,
  // means that a call which leaves the content as it was does not redraw anything.
  if (Content() != before) UpdateImages();
  return stored;
}

HRESULT CDravMLeaderTool::IsPropertyShown(DISPID id, BOOL* shown) const {
  if (!shown) return E_FAIL;
  for (const auto& [property, content] : kShownWith) {
    // For a property in the table the content type alone decides, and the base class is not asked.
    // With text content the landing gap is shown and the horizontal landing is not; with block
    // content it is the other way round.
    if (property == id) return Answer(shown, content == Content());
  }
  return CDravGenPropTool::IsPropertyShown(id, shown);
}

// Only a straight leader has a landing.
HRESULT CDravMLeaderTool::IsPropertyEditable(DISPID id, BOOL* editable) const {
  if (!editable) return E_POINTER;
  const bool ofLanding =
      id == DISPID_MLEADER_HORIZONTAL_LANDING || id == DISPID_MLEADER_LANDING_GAP;
  // With the leader type left to the style this is empty, and the landing properties are then
  // treated like any others, since the leader may still turn out straight. A spline or invisible
  // leader locks both of them.
  const std::optional<int32_t> leader = Choice(DISPID_MLEADER_LEADER_TYPE);
  if (ofLanding && leader && LeaderType{*leader} != LeaderType::kStraight) {
    return Answer(editable, false);
  }
  return CDravGenPropTool::IsPropertyEditable(id, editable);
}

// Returns true when the property has a list in the table and has been given it, and false when
// there is none, in which case nothing is changed.
bool CDravMLeaderTool::FillPredefinedValues(DISPID id) {
  for (const auto& [property, choices] : kChoices) {
    if (property != id) continue;
    SetIntegerChoices(Prop(id), choices);
    return true;
  }
  return false;
}

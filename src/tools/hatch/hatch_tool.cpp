/*
 * Declares the properties of a tool that holds one pattern or one gradient, and turns their values
 * into a HatchFill. Pattern and gradient values lie side by side, and the object type decides
 * which half is read and which half is enabled. The gradient colours are kept in a vector outside
 * the property table, so loading, saving and resetting handle them separately, around the base
 * class's own work. On apply, the fill goes to an object that sets the host's variables and stays
 * alive until a restore or a reset drops it.
 */
#include "src/tools/hatch/hatch_tool.h"

#include "host/db/hatch/pattern_file.h"
#include "host/util/xml_functions.h"
#include "src/manager/auxiliary_scale.h"
#include "src/resources/resource_library.h"
#include "src/styles/prop_color.h"
#include "src/tools/hatch/gradient_names.h"
#include "src/tools/hatch/pattern_type_dialog.h"

namespace {

constexpr std::wstring_view kHatch = L"Hatch";
constexpr std::wstring_view kColorList = L"GradientColors";
constexpr std::wstring_view kColorItem = L"GradientColor";

constexpr uint32_t kHidden = PROPF_EDITABLE | PROPF_UNSPECIFIED;
constexpr uint32_t kOfPattern = kPaletteProperty | kSavedAsText;
// The two colour properties take kHidden alone and name no node, because Save writes the colours
// as a list of their own and Load reads them back from it.
constexpr uint32_t kOfGradient = kHidden | kSavedAsText;

// clang-format off
constexpr PropertyDef kHatchProperties[] = {
    {.id = DISPID_HATCH_OBJECT_TYPE, .type = PROPTYPE_INT,
     .flags = kPaletteProperty | PROPF_PERSIST | PROPF_XML_ATTRIBUTE, .editor = &kListEditor,
     .name = IDS_HATCH_OBJECT_TYPE, .attribute = L"hatchObjectType",
     .defaultValue = DvDbHatch::kHatchObject},
    {.id = DISPID_HATCH_PATTERN_TYPE, .type = PROPTYPE_INT, .flags = kOfPattern,
     .editor = &kDialogEditor, .name = IDS_HATCH_PATTERN_TYPE, .node = L"HatchType",
     .defaultValue = DvDbHatch::kPreDefined},
    {.id = DISPID_HATCH_PATTERN_NAME, .type = PROPTYPE_STRING, .flags = kOfPattern,
     .editor = &kDialogEditor, .name = IDS_HATCH_PATTERN_NAME, .node = L"PatternName"},
    {.id = DISPID_HATCH_SOURCE_FILE, .type = PROPTYPE_STRING, .flags = kSavedAsText | PROPF_PATH,
     .node = L"SourceFile"},
    {.id = DISPID_HATCH_ANGLE, .type = PROPTYPE_DOUBLE, .flags = kOfPattern | PROPF_ANGLE,
     .name = IDS_HATCH_ANGLE, .node = L"Angle", .defaultValue = 0.0},
    {.id = DISPID_HATCH_SCALE, .type = PROPTYPE_DOUBLE, .flags = kOfPattern | PROPF_POSITIVE,
     .name = IDS_HATCH_SCALE, .node = L"Scale", .defaultValue = 1.0},
    {.id = DISPID_HATCH_AUXILIARY_SCALE, .type = PROPTYPE_STRING, .flags = kOfPattern,
     .editor = &kListEditor, .name = IDS_HATCH_AUXILIARY_SCALE, .node = L"AuxiliaryScale",
     .defaultValue = kNoAuxiliaryScale},
    {.id = DISPID_HATCH_SPACING, .type = PROPTYPE_DOUBLE, .flags = kOfPattern | PROPF_POSITIVE,
     .name = IDS_HATCH_SPACING, .node = L"Spacing", .defaultValue = 1.0},
    {.id = DISPID_HATCH_PEN_WIDTH, .type = PROPTYPE_INT, .flags = kOfPattern,
     .editor = &kPenWidthEditor, .name = IDS_HATCH_PEN_WIDTH, .node = L"PenWidth",
     .defaultValue = 100},
    {.id = DISPID_HATCH_DOUBLE, .type = PROPTYPE_INT, .flags = kOfPattern,
     .editor = &kYesNoEditor, .name = IDS_HATCH_DOUBLE, .node = L"Double", .defaultValue = 0},
    {.id = DISPID_HATCH_BLOCK_EXTENT, .type = PROPTYPE_DOUBLE, .flags = kSavedAsText,
     .node = L"BlockExtent", .defaultValue = 0.0},
    {.id = DISPID_GRADIENT_COLOR1, .kind = PROPKIND_COLOR, .flags = kHidden,
     .name = IDS_GRADIENT_COLOR1},
    {.id = DISPID_GRADIENT_COLOR2, .kind = PROPKIND_COLOR, .flags = kHidden,
     .name = IDS_GRADIENT_COLOR2},
    {.id = DISPID_GRADIENT_ANGLE, .type = PROPTYPE_DOUBLE, .flags = kOfGradient | PROPF_ANGLE,
     .name = IDS_GRADIENT_ANGLE, .node = L"GradientAngle", .defaultValue = 0.0},
    {.id = DISPID_GRADIENT_CENTERED, .type = PROPTYPE_INT, .flags = kOfGradient,
     .editor = &kYesNoEditor, .name = IDS_GRADIENT_CENTERED, .node = L"GradientCentered",
     .defaultValue = 1},
    {.id = DISPID_GRADIENT_NAME, .type = PROPTYPE_STRING, .flags = kOfGradient,
     .editor = &kGradientEditor, .name = IDS_GRADIENT_NAME, .node = L"GradientName",
     .defaultValue = L"LINEAR"},
};
// clang-format on

constexpr DISPID kPatternProperties[] = {DISPID_HATCH_PATTERN_TYPE,    DISPID_HATCH_PATTERN_NAME,
                                         DISPID_HATCH_ANGLE,           DISPID_HATCH_SCALE,
                                         DISPID_HATCH_AUXILIARY_SCALE, DISPID_HATCH_SPACING,
                                         DISPID_HATCH_PEN_WIDTH,       DISPID_HATCH_DOUBLE};
// UpdatePropertyStates switches this list against the one above. A property in neither, such as
// the object type, the source file or the block extent, keeps its state when the object type
// changes.
constexpr DISPID kGradientProperties[] = {DISPID_GRADIENT_COLOR1, DISPID_GRADIENT_COLOR2,
                                          DISPID_GRADIENT_ANGLE, DISPID_GRADIENT_CENTERED,
                                          DISPID_GRADIENT_NAME};

constexpr IntegerChoice kObjectTypes[] = {{IDS_HATCH_IS_PATTERN, DvDbHatch::kHatchObject},
                                          {IDS_HATCH_IS_GRADIENT, DvDbHatch::kGradientObject}};
constexpr IntegerChoice kPatternTypes[] = {{IDS_PATTERN_USER_DEFINED, DvDbHatch::kUserDefined},
                                           {IDS_PATTERN_PREDEFINED, DvDbHatch::kPreDefined},
                                           {IDS_PATTERN_CUSTOM, DvDbHatch::kCustomDefined}};
constexpr std::wstring_view kPenWidths = L"13;18;25;35;50;70;100;140;200";

}  // namespace

CDravHatchTool::CDravHatchTool()
    : CDravContentTool({.kindName = IDS_HATCH_KIND,
                        .layerHiddenMessage = IDS_HATCH_LAYER_HIDDEN,
                        .flags = kDefaultToolFlags | kPastesWithoutSnapping,
                        .entityClass = DvDbHatch::desc()}) {
  CreateProperties(kHatchProperties, kHatchCategory, kHatch);
  // This property is in neither of the lists that UpdatePropertyStates goes through, so a change
  // of type does not enable it again.
  Prop(DISPID_LINETYPE_SCALE).SetEnabled(false);
}

void CDravHatchTool::Reset() {
  // Dropping the saved variables puts the host's values back, so a tool that is reset while
  // applied does not leave its settings behind.
  savedVariables_.reset();
  gradientColors_.clear();
  CDravContentTool::Reset();
}

// The base class reads the properties, then the colours are added from the list under the Hatch
// node. They are appended to whatever the vector holds, so it has to be empty beforehand, as Reset
// leaves it.
HRESULT CDravHatchTool::Load(IXMLDOMNode* toolNode) {
  if (const HRESULT loaded = CDravContentTool::Load(toolNode); FAILED(loaded)) return loaded;
  const XmlNode hatch = DvUt::GetChildNode(toolNode, kHatch);
  // A tool without this node still loads: it gains no colours, and its property states stay as
  // they were.
  if (!hatch) return S_OK;
  for (const XmlNode& item :
       DvUt::GetChildNodes(DvUt::GetChildNode(hatch, kColorList), kColorItem)) {
    CPropColor color;
    color.ReadXml(item);
    gradientColors_.push_back(color.GetColor());
  }
  // This has to follow the base class's load, since the object type, pattern type and pattern name
  // that it has read decide the states.
  UpdatePropertyStates();
  return S_OK;
}

HRESULT CDravHatchTool::Save(IXMLDOMNode* toolNode) {
  const HRESULT saved = CDravContentTool::Save(toolNode);
  // A tool without colours writes no list. After a reload they are still absent, and
  // HatchFill::Color supplies defaults only at the point of use, so the defaults are not saved as
  // if they had been chosen.
  if (FAILED(saved) || gradientColors_.empty()) return saved;
  // The Hatch node is looked up here, not created, so this relies on the base class having written
  // it.
  const XmlNode list = DvUt::AddChildNode(DvUt::GetChildNode(toolNode, kHatch), kColorList);
  for (const DvCmColor& color : gradientColors_) {
    CPropColor(color).WriteXml(DvUt::AddChildNode(list, kColorItem));
  }
  return S_OK;
}

// Only a predefined pattern counts. A custom one whose name begins with the same prefix is not
// treated as ISO, and the case of the name does not matter.
bool CDravHatchTool::IsIsoPattern() const {
  return PatternType() == DvDbHatch::kPreDefined &&
         StartsWithNoCase(Prop(DISPID_HATCH_PATTERN_NAME).Text(), kIsoPatternPrefix);
}

// The stored scale stays untouched; the auxiliary factor is multiplied in on each call. A scale of
// 2 with an auxiliary factor of 48 gives 96.
double CDravHatchTool::GetEffectiveScale() const {
  return Prop(DISPID_HATCH_SCALE).Number() *
         DvTcGetAuxiliaryScaleFactor(Prop(DISPID_HATCH_AUXILIARY_SCALE).Text());
}

// Members not named in either branch keep the defaults of HatchFill. A gradient therefore has the
// pattern type kUserDefined, and IsUserDefined() is true for it, so users of the result have to
// ask IsGradient() first.
HatchFill CDravHatchTool::Fill() const {
  if (ObjectType() == DvDbHatch::kGradientObject) {
    return {.objectType = DvDbHatch::kGradientObject,
            .name = Prop(DISPID_GRADIENT_NAME).Text(),
            .angle = Prop(DISPID_GRADIENT_ANGLE).Number(),
            .colors = gradientColors_,
            .centered = Prop(DISPID_GRADIENT_CENTERED).Integer() != 0};
  }
  // The object type is left at its default, kHatchObject. The colours stay empty even when the
  // tool still keeps some from its time as a gradient.
  return {.name = Prop(DISPID_HATCH_PATTERN_NAME).Text(),
          .angle = Prop(DISPID_HATCH_ANGLE).Number(),
          .patternFile = Prop(DISPID_HATCH_SOURCE_FILE).Text(),
          .patternType = DvDbHatch::PatternType{PatternType()},
          .scale = GetEffectiveScale(),
          .spacing = Prop(DISPID_HATCH_SPACING).Number(),
          .isDouble = Prop(DISPID_HATCH_DOUBLE).Integer() != 0};
}

void CDravHatchTool::UpdatePropertyStates() {
  const bool gradient = ObjectType() == DvDbHatch::kGradientObject;
  for (const DISPID id : kPatternProperties) Prop(id).SetEnabled(!gradient);
  for (const DISPID id : kGradientProperties) Prop(id).SetEnabled(gradient);

  const int32_t type = PatternType();
  // For a gradient, or a type outside the three known ones, the editable states stay as they are.
  // The range test relies on kUserDefined being the lowest value and kCustomDefined the highest.
  if (gradient || type < DvDbHatch::kUserDefined || type > DvDbHatch::kCustomDefined) return;
  const bool userDefined = type == DvDbHatch::kUserDefined;
  Prop(DISPID_HATCH_PATTERN_NAME).SetEditable(type == DvDbHatch::kPreDefined);
  // Scale and spacing exclude each other: a user-defined pattern is described by spacing and
  // doubling, the other two types by a scale.
  Prop(DISPID_HATCH_SCALE).SetEditable(!userDefined);
  Prop(DISPID_HATCH_AUXILIARY_SCALE).SetEditable(!userDefined);
  Prop(DISPID_HATCH_SPACING).SetEditable(userDefined);
  Prop(DISPID_HATCH_PEN_WIDTH).SetEditable(IsIsoPattern());
  Prop(DISPID_HATCH_DOUBLE).SetEditable(userDefined);
}

bool CDravHatchTool::OnBeginEdit(EditMode mode) {
  CDravContentTool::OnBeginEdit(mode);
  // The choices of the two type properties are filled in advance only when several tools are
  // edited together.
  if (mode == EditMode::kSeveralTools) {
    FillPredefinedValues(DISPID_HATCH_OBJECT_TYPE);
    FillPredefinedValues(DISPID_HATCH_PATTERN_TYPE);
  }
  return true;
}

bool CDravHatchTool::FillPredefinedValues(DISPID id) {
  CProp& property = Prop(id);
  // Clearing first keeps a repeated call from adding the choices twice. It also happens for an id
  // that has no choices here, before the answer is false.
  property.ClearPredefinedStrings();
  switch (id) {
    case DISPID_HATCH_OBJECT_TYPE:
      SetIntegerChoices(property, kObjectTypes);
      return true;
    case DISPID_HATCH_PATTERN_TYPE:
      SetIntegerChoices(property, kPatternTypes);
      return true;
    case DISPID_HATCH_AUXILIARY_SCALE:
      property.AddScaleSourceValues();
      return true;
    case DISPID_HATCH_PEN_WIDTH:
      property.SetPredefinedFromDelimited(DvTcLoadString(IDS_PEN_WIDTHS), kPenWidths);
      return true;
    case DISPID_GRADIENT_NAME:
      // Each entry pairs the display name with the map's key, the kind of name that the gradient
      // name property holds, such as its default LINEAR.
      for (const auto& [name, gradient] : GradientNames()) {
        property.AddPredefinedString(gradient.displayName, name);
      }
      return true;
    default:
      return false;
  }
}

// The two ids served here are those whose editor in the property table is kDialogEditor. One class
// stands behind both, and its mode decides whether it shows its own dialog or only runs the
// pattern palette.
std::unique_ptr<CPropertyDialog> CDravHatchTool::CreatePropertyDialog(DISPID id) {
  using Dialog = CHatchPatternTypeDialog;
  if (id == DISPID_HATCH_PATTERN_TYPE) return std::make_unique<Dialog>(Dialog::kPatternType);
  if (id == DISPID_HATCH_PATTERN_NAME) return std::make_unique<Dialog>(Dialog::kPatternName);
  return nullptr;
}

// Patterns come before gradients.
int32_t CDravHatchTool::GetSortKey(int32_t) const {
  return ObjectType() == DvDbHatch::kHatchObject ? 1 : 2;
}

// A style that cannot be applied does not keep the host from hatching, so it does not keep the
// variables from being set either. A second apply keeps what the first one saved.
ApplyResult CDravHatchTool::ApplyPropertiesToCurrentDatabase() {
  ApplyResult applied = CDravContentTool::ApplyPropertiesToCurrentDatabase();
  // What counts is stop, not ok: a failure without stop still sets the variables and is passed on
  // in the result. After a stop no variable is touched, and ok is forced to false.
  if (applied.stop) {
    applied.ok = false;
  } else if (!savedVariables_) {
    savedVariables_.emplace(Fill());
  }
  return applied;
}

// In the reverse order: what a flyout has saved are the values that its shape had just set.
bool CDravHatchTool::RestorePropertiesInCurrentDatabase() {
  savedVariables_.reset();
  return CDravContentTool::RestorePropertiesInCurrentDatabase();
}

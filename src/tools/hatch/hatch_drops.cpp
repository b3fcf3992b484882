// New hatch tools from hatches of a drawing, and from the content that a hatch tool hands out.
#include "host/db/block_record.h"
#include "host/db/block_reference.h"
#include "host/db/hatch/pattern_file.h"
#include "host/editor/editor.h"
#include "platform/files/path.h"
#include "src/resources/resource_library.h"
#include "src/tools/hatch/gradient_names.h"
#include "src/tools/hatch/hatch_tool.h"
#include "src/tools/hatch/pattern_description.h"

namespace {

// Carries the fill through CreatePaletteTool to InitFromDropInfo, which casts back to this type.
struct HatchToolDropInfo : ToolDropInfo {
  HatchFill fill;
};

// Nothing for an object of any other class, even one derived from it.
template <class Entity>
DbPtr<Entity> OpenExactly(DvDbObjectId id) {
  DbPtr<Entity> entity = OpenForRead<Entity>(id);
  if (entity && entity->isA() != Entity::desc()) return eWrongObjectType;
  return entity;
}

// Follows the block reference to its block and takes the first hatch in it. A failure on the way
// is returned as the status of the empty pointer.
DbPtr<DvDbHatch> OpenSampleHatch(DvDbObjectId referenceId) {
  const auto reference = OpenExactly<DvDbBlockReference>(referenceId);
  if (!reference) return reference.status();
  const auto block = OpenForRead<DvDbBlockTableRecord>(reference->blockTableRecord());
  if (!block) return block.status();
  for (const DvDbObjectId id : block->entityIds()) {
    if (auto hatch = OpenExactly<DvDbHatch>(id)) return hatch;
  }
  return eKeyNotFound;
}

// A tool keeps only the name of its pattern, so the host must be able to find that again.
bool HasUnknownPattern(const DvDbHatch& hatch) {
  // Tries the pattern on a scratch hatch, so the dropped one is not touched. Only eInvalidInput
  // counts as unknown, and a gradient passes untested.
  return hatch.hatchObjectType() == DvDbHatch::kHatchObject &&
         DvDbHatch().setPattern(hatch.patternType(), hatch.patternName()) == eInvalidInput;
}

HatchFill FillOf(const DvDbHatch& hatch, const CString& patternFile) {
  if (hatch.hatchObjectType() == DvDbHatch::kGradientObject) {
    // The host always answers two colours; in one-colour mode the second is only a shade.
    const auto& colors = hatch.getGradientColors();
    // With one-colour mode on, two answered colours give a fill with one, so the shade is not
    // mistaken for a choice of the user.
    const size_t count = hatch.getGradientOneColorMode() ? 1 : colors.size();
    return {.objectType = DvDbHatch::kGradientObject,
            .name = hatch.gradientName(),
            .angle = hatch.gradientAngle(),
            .colors = {colors.begin(), colors.begin() + count},
            .centered = hatch.gradientShift() == 0};
  }
  return {.name = hatch.patternName(),
          .angle = hatch.patternAngle(),
          .patternFile = patternFile,
          .patternType = hatch.patternType(),
          .scale = hatch.patternScale(),
          .spacing = hatch.patternSpace(),
          .isDouble = hatch.patternDouble()};
}

// The gradient test comes first, since a gradient has no pattern type to go by. User-defined
// patterns share one name, predefined ones get the host's display name, and the rest show their
// plain name.
CString ToolName(const HatchFill& fill) {
  if (fill.IsGradient()) return GetGradientDisplayName(fill.name);
  if (fill.IsUserDefined()) return DvTcLoadString(IDS_USER_PATTERN_TOOL);
  return fill.patternType == DvDbHatch::kPreDefined ? dvdbPatternDisplayName(fill.name) : fill.name;
}

}  // namespace

// Offers a copy for entities of a drawing and for content marked as a hatch, whatever keys are
// held down.
DropEffect CDravHatchTool::GetDropEffect(const PaletteDropData& drop, uint32_t) const {
  return CopyIf(drop.kind == PaletteDropData::kDrawing ||
                (drop.kind == PaletteDropData::kContent &&
                 drop.header.kind == CONTENT_DROP_DESCRIPTOR::kHatch));
}

// Ids from a drawing are the hatches themselves; ids from content are block references whose
// blocks hold a sample hatch. The pattern file is the host's current one for the former and the
// one named in the header for the latter.
ErrorStatus CDravHatchTool::CreateToolsFromEntities(const DvDbObjectIdArray& ids,
                                                    const PaletteDropData& drop, NewTools& tools) {
  const bool fromDrawing = drop.HoldsEntities();
  const CString patternFile =
      fromDrawing ? QWKHatchGetRegistryHPFileName().value_or(CString()) : drop.header.patternFile;
  if (!fromDrawing && !PathFileExistsW(patternFile)) return eFileNotFound;

  bool patternsMissing = false;
  for (const DvDbObjectId id : ids) {
    const auto hatch = fromDrawing ? OpenExactly<DvDbHatch>(id) : OpenSampleHatch(id);
    // Other entities in a mixed selection are passed over in silence.
    if (!hatch) continue;
    // Noted here and reported once after the loop, so that ten such hatches give one message and
    // the others still become tools.
    if (fromDrawing && HasUnknownPattern(*hatch)) {
      patternsMissing = true;
      continue;
    }
    HatchToolDropInfo info{.fill = FillOf(*hatch, patternFile)};
    info.name = ToolName(info.fill);
    if (!info.fill.IsGradient())
      info.description = GetPatternDescription(info.fill.name, patternFile);
    info.flags = ToolDropInfo::kCreateImages;
    if (fromDrawing) {
      info.flags |= ToolDropInfo::kCaptureFromEntity;
      // Borrowed from the open hatch, so info must not outlive this pass of the loop.
      info.entity = hatch.get();
    }
    CreatePaletteTool(info, tools);
  }
  if (patternsMissing) AfxMessageBox(DvTcLoadString(IDS_PATTERNS_NOT_FOUND));
  return tools.Status();
}

// Needs an info made by CreateToolsFromEntities, because of the cast. The properties are set
// directly: put_PatternName, for one, would replace the source file with the host's current one
// and draw images midway.
void CDravHatchTool::InitFromDropInfo(const ToolDropInfo& info) {
  const HatchFill& fill = static_cast<const HatchToolDropInfo&>(info).fill;
  Prop(DISPID_HATCH_OBJECT_TYPE).SetInt(fill.objectType);
  if (fill.IsGradient()) {
    gradientColors_ = fill.colors;
    Prop(DISPID_GRADIENT_ANGLE).SetDouble(fill.angle);
    Prop(DISPID_GRADIENT_CENTERED).SetInt(fill.centered);
    Prop(DISPID_GRADIENT_NAME).SetValueString(fill.name);
    return;
  }
  Prop(DISPID_HATCH_PATTERN_NAME).SetValueString(fill.name);
  Prop(DISPID_HATCH_PATTERN_TYPE).SetInt(fill.patternType);
  Prop(DISPID_HATCH_ANGLE).SetDouble(fill.angle);
  Prop(DISPID_HATCH_SCALE).SetDouble(fill.scale);
  Prop(DISPID_HATCH_SPACING).SetDouble(fill.spacing);
  Prop(DISPID_HATCH_DOUBLE).SetInt(fill.isDouble);
  // Comes after the name and type, since it acts only if the tool's pattern is an ISO one.
  MatchPenWidthToScale(fill.scale);
  // A file on the support path is stored by its name alone, so that the palette can be moved.
  const CString fileName = PathFindFileNameW(fill.patternFile);
  // If the host finds a file by the bare name, C:\patterns\my.pat is stored as my.pat; otherwise
  // the path stays whole.
  Prop(DISPID_HATCH_SOURCE_FILE)
      .SetValueString(dvedFindFile(fileName) ? fileName : fill.patternFile);
}

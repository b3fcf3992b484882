// What the hatch tool hands to the host: its sample, and the descriptor that goes with it.
#include "host/db/hatch/pattern_file.h"
#include "host/editor/editor.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "src/resources/resource_library.h"
#include "src/styles/prop_color.h"
#include "src/tools/hatch/hatch_tool.h"
#include "src/tools/hatch/sample_hatch.h"

namespace {

// Stands for the pattern name in the descriptor of a gradient.
constexpr std::wstring_view kGradientPattern = L"GRADIENT";

}  // namespace

// Builds the sample in the database first and fills the descriptor only after that has worked. The
// descriptor may be null when just the sample is wanted.
ErrorStatus CDravHatchTool::BuildDropDescriptor(DvDbDatabase* database,
                                                CONTENT_DROP_DESCRIPTOR* descriptor,
                                                uint32_t mode) {
  if (!database) return eInvalidInput;
  const bool dragged = mode & kRenderForDrag;
  HatchFill fill = Fill();
  // A gradient uses no pattern file, so only a pattern can fail here for want of one.
  if (!fill.IsGradient()) {
    const std::optional<CString> file = DvTcFindFile(fill.patternFile);
    if (!file) {
      PrintMessage({kMessagePatternFileNotFound}, dragged);
      return eFileNotFound;
    }
    fill.patternFile = *file;
  }

  const ErrorStatus status = BuildHatchBlock(*database, fill, mode);
  // Other failures are not reported here; BuildHatchBlock prints its own message for a pattern
  // that is too dense.
  if (status == eInvalidInput) PrintMessage({kMessageHatchFailed}, dragged);
  if (status != eOk || !descriptor) return status;

  // A gradient borrows the host's current pattern file, because CreateToolsFromEntities refuses
  // content whose file does not exist.
  const auto file = fill.IsGradient() ? QWKHatchGetRegistryHPFileName() : fill.patternFile;
  if (!file) return eInvalidInput;
  descriptor->kind = CONTENT_DROP_DESCRIPTOR::kHatch;
  descriptor->patternFile = *file;
  descriptor->name = fill.IsGradient() ? kGradientPattern : fill.name.View();
  return eOk;
}

// The fill is taken by value, so resetting its scale does not reach the caller.
ErrorStatus CDravHatchTool::BuildHatchBlock(DvDbDatabase& database, HatchFill fill, uint32_t mode) {
  // An image is to show what the pattern looks like, not how large it will be.
  const bool forDrawing = mode & (kRenderForDrag | kRenderForRun);
  if (!forDrawing) fill.scale = fill.spacing = 1;
  CSampleHatch sample;
  if (const ErrorStatus filled = sample.SetFill(fill); filled != eOk) return filled;

  CProp& extent = Prop(DISPID_HATCH_BLOCK_EXTENT);
  // For a drawing the side comes from the current view. For an image it is the stored extent, and
  // only if that is zero is a side searched for.
  const double side = forDrawing ? CSampleHatch::SideInCurrentView() : extent.Number();
  const ErrorStatus sized =
      !forDrawing && IsNearZero(side) ? sample.FindSide() : sample.SetSide(side);
  if (sized != eOk) {
    dvutPrintf(L"%s", DvTcLoadString(IDS_HATCH_TOO_DENSE));
    dvedPostCommandPrompt();
    return sized;
  }
  // Stored so that the next image can use this side without a search.
  extent.SetDouble(sample.Side());

  const CPropColor& color = Prop<CPropColor>(DISPID_COLOR);
  // Only images carry the tool's colour; any other sample gets a default-constructed one.
  const bool colored = (mode & kRenderForImages) && !color.IsUnspecified();
  return sample.WriteTo(database, colored ? color.GetColor() : DvCmColor());
}

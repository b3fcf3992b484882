// Block tools from dropped references, drawing files and web links; and how a block tool looks on
// its palette.
#include "host/db/dynamic/block_ref_context.h"
#include "host/editor/editor.h"
#include "host/imaging/image_files.h"
#include "src/manager/block_import.h"
#include "src/manager/download.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "src/resources/resource_library.h"
#include "src/tools/block/block_tool.h"

using Descriptor = CONTENT_DROP_DESCRIPTOR;

namespace {

constexpr std::wstring_view kDrawingExtension = L".dwg";
// Each badge is found only in its own library: this one in kProgramButtonResources, the dynamic
// one in kResourceLibraryName. Keep the pairs together wherever an overlay is set.
constexpr std::wstring_view kXrefBadge = L"RCDATA_16_XATTAC";
constexpr std::wstring_view kDynamicBadge = L"IDB_DYNAMIC_BLOCK";

// The keys run from 0 to 4 in this order, so moving an entry changes how the tools are sorted.
enum SortKey : int32_t {
  kSortsFirst,
  kSortsAsBlock,
  kSortsAsDrawing,
  kSortsAsXref,
  kSortsAsDynamicBlock
};

// Both can be true for a mixed drop; both false means that no block reference was found.
struct DroppedBlockKinds {
  bool plain = false;
  bool xref = false;
};

// Only the class itself: what is derived from it, such as a table, is no block to its user.
DbPtr<DvDbBlockReference> OpenReference(DvDbObjectId id) {
  auto reference = OpenForRead<DvDbBlockReference>(id);
  // The caller sees a failed open, so one test of the pointer covers both a bad id and a wrong
  // class.
  if (reference && reference->isA() != DvDbBlockReference::desc()) return eWrongObjectType;
  return reference;
}

// Of the first unbroken run of references.
DroppedBlockKinds GetDroppedBlockKind(const DvDbObjectIdArray& ids) {
  DroppedBlockKinds kinds;
  for (const DvDbObjectId id : ids) {
    if (const auto reference = OpenReference(id)) {
      // A reference whose block record does not open counts as plain.
      const auto block = OpenForRead<DvDbBlockTableRecord>(reference->blockTableRecord());
      (block && block->isFromExternalReference() ? kinds.xref : kinds.plain) = true;
    } else if (kinds.plain || kinds.xref) {
      // Other objects before the run are passed over, but the first one after it ends the search.
      // Of a line, a block, an xref, a circle and a block, only the second and third objects are
      // counted.
      break;
    }
  }
  return kinds;
}

// A relative path is tried beside the drawing that it came from, then on the support path.
std::optional<CString> ResolveDroppedPath(const CString& drawing, const CString& path) {
  const bool relative = PathIsRelativeW(path);
  // With the drawing C:\jobs\a.dwg, the path parts\b.dwg is tried as C:\jobs\parts\b.dwg. If that
  // does not exist, the search below is for b.dwg alone, without its folder.
  const CString first = relative ? PathAppendW(PathRemoveFileSpecW(drawing), path) : path;
  // Without a drawing a relative path would be tested against the current directory, so that test
  // is left out.
  if ((!relative || !drawing.IsEmpty()) && PathFileExistsW(first)) return first;
  const auto searched = relative ? dvedFindFile(PathFindFileNameW(path)) : std::nullopt;
  if (!searched) AfxMessageBox(DvTcFormatString(IDS_DROPPED_FILE_NOT_FOUND, path));
  return searched;
}

void TakePlacement(const DvDbBlockReference& reference, BlockToolDropInfo& info) {
  // A tool has a single scale. Factors of 2, 2, 2 give 2, while 2, 2, 1 or a mirrored 1, -1, 1
  // leave the scale that the record started with. The annotation scale is kept out of it.
  const DvGeScale3d& factors = reference.nonAnnotationScaleFactors();
  if (IsNearZero(factors.sx - factors.sy) && IsNearZero(factors.sy - factors.sz))
    info.scale = factors.sx;
  info.rotation = reference.rotation();
  info.flags |= ToolDropInfo::kCaptureFromEntity;
}

// A tool finds its block in the saved file, which may be behind the drawing on the screen. Only a
// file that reads and lacks the block wants saving.
bool TakeNamedBlock(const CString& drawing, BlockToolDropInfo& info) {
  // No message here: for a drop from an unsaved drawing, CreateToolsFromEntities speaks to the
  // user before the references are gone through.
  if (drawing.IsEmpty()) return false;
  const SideDrawing saved = OpenDrawingFile(drawing);
  if (!saved.database) {
    AfxMessageBox(DvTcFormatString(IDS_DRAWING_NOT_READ, drawing, saved.problem));
    return false;
  }
  if (!DatabaseHasBlock(info.blockName, *saved.database)) {
    AfxMessageBox(DvTcFormatString(IDS_BLOCK_NOT_SAVED, info.blockName, drawing));
    return false;
  }
  info.sourceFile = drawing;
  return true;
}

// The record only borrows the reference, so the caller must keep it open until the tool has been
// made from the record.
void TakeDynamicState(DvDbBlockReference& reference, BlockToolDropInfo& info) {
  if (!DvDbBlockRefContext(reference).isEnhancedBlock()) return;
  info.blockTypeEx = kDynamicBlock;
  info.reference = &reference;
  info.overlay = {{}, kDynamicBadge, kResourceLibraryName};
}

bool TakeXref(const CString& drawing, const CString& savedPath, BlockToolDropInfo& info) {
  // A bare b.dwg gives no hint of its folder when the drawing has none either. A path with a
  // folder, such as parts\b.dwg, goes on and may still be found on the support path.
  if (drawing.IsEmpty() && PathIsFileSpecW(savedPath)) {
    AfxMessageBox(DvTcLoadString(IDS_SAVE_DRAWING_FIRST));
    return false;
  }
  const std::optional<CString> path = ResolveDroppedPath(drawing, savedPath);
  if (!path) return false;
  info.sourceFile = *path;
  info.blockType = kWholeDrawing;
  info.insertAs = kInsertAsXref;
  info.xrefType = Descriptor::kAttachment;
  info.overlay = {{}, kXrefBadge, kProgramButtonResources};
  return true;
}

}  // namespace

// Judges by kinds, paths and extensions alone, without opening a file. Whether the source can be
// read, or holds the block, is found out by the methods that create the tools.
DropEffect CDravBlockTool::GetDropEffect(const PaletteDropData& drop, uint32_t) const {
  const Descriptor& header = drop.header;
  switch (drop.kind) {
    case PaletteDropData::kContent:
      if (header.kind == Descriptor::kDrawingFile) return CopyIf(!header.drawingPath.IsEmpty());
      return CopyIf(
          (header.kind == Descriptor::kBlock || header.kind == Descriptor::kBlockWithAttributes) &&
          !header.sourcePath.IsEmpty());
    case PaletteDropData::kFiles:
      return CopyIf(DvTcArrayHasExtension(drop.files, kDrawingExtension));
    case PaletteDropData::kWebItems:
      return CopyIf(DvTcArrayHasExtension(drop.webItems, kDrawingExtension));
    default:
      return CopyIf(drop.kind == PaletteDropData::kDrawing);
  }
}

ErrorStatus CDravBlockTool::CreateToolsFromEntities(const DvDbObjectIdArray& ids,
                                                    const PaletteDropData& drop, NewTools& tools) {
  // Named blocks need a saved drawing to be found in, whereas an xref has a file of its own. So an
  // unsaved drawing goes on if the run has an xref, and any named block in it is later skipped by
  // TakeNamedBlock.
  if (drop.header.sourcePath.IsEmpty()) {
    const DroppedBlockKinds kinds = GetDroppedBlockKind(ids);
    if (kinds.plain)
      AfxMessageBox(
          DvTcLoadString(kinds.xref ? IDS_ONLY_XREFS_FROM_UNSAVED : IDS_SAVE_DRAWING_FIRST));
    if (!kinds.xref) return eFileNotFound;
  }
  return CreateToolFromBlockReference(ids, drop, tools);
}

ErrorStatus CDravBlockTool::CreateToolsFromContentData(const PaletteDropData& drop,
                                                       NewTools& tools) {
  const Descriptor& header = drop.header;
  if (header.kind == Descriptor::kDrawingFile) {
    // Here sourcePath only serves to resolve a relative drawingPath. The file becomes an xref,
    // unlike one that is dropped from a folder.
    const std::optional<CString> path = ResolveDroppedPath(header.sourcePath, header.drawingPath);
    return path ? CreateToolFromDrawingFile({&*path, 1}, kInsertAsXref, tools) : eFileNotFound;
  }
  // A bare file name is refused before the disk is asked, as a file of that name in the current
  // directory could be an unrelated one.
  if (PathIsFileSpecW(header.sourcePath) || !PathFileExistsW(header.sourcePath)) {
    AfxMessageBox(DvTcLoadString(IDS_SAVE_DRAWING_FIRST));
    return eFileNotFound;
  }
  // The references are read from drawingPath, but the tool will look for its block in sourcePath,
  // which CreateToolFromBlockReference takes from the header.
  const DrawingEntities dropped = DvTcReadDrawingEntities(header.drawingPath);
  return dropped.status == eOk ? CreateToolFromBlockReference(dropped.ids, drop, tools)
                               : dropped.status;
}

ErrorStatus CDravBlockTool::CreateToolsFromFiles(const PaletteDropData& drop, NewTools& tools) {
  return CreateToolFromDrawingFile(drop.files, kInsertAsBlock, tools);
}

ErrorStatus CDravBlockTool::CreateToolsFromWebItems(const PaletteDropData& drop, NewTools& tools) {
  // One by one, as a later download may have the name of an earlier one.
  for (const CString& url : drop.webItems) {
    std::optional<ERROR_MESSAGE> unwritten;
    const std::optional<CString> copy =
        DvTcDownloadFile(url, ToolsManager().GetDownloadFolder(), &unwritten);
    // A download that gives no file is passed over and the remaining links are still tried.
    if (copy) CreateToolFromDrawingFile({&*copy, 1}, kInsertAsBlock, tools);
    if (unwritten) PrintMessage(*unwritten);
  }
  return tools.Status();
}

ErrorStatus CDravBlockTool::CreateToolFromDrawingFile(std::span<const CString> paths,
                                                      InsertAs insertAs, NewTools& tools) {
  for (const CString& path : paths) {
    // A drop can mix drawings with other files, and the others are skipped without a message.
    if (!DvTcHasExtension(path, kDrawingExtension)) continue;
    BlockToolDropInfo info;
    // C:\lib\chair.dwg gives "chair" both as the tool's name and as the name of the block that the
    // drawing becomes.
    info.name = info.blockName = PathRemoveExtensionW(PathFindFileNameW(path));
    info.flags = ToolDropInfo::kCreateImages;
    info.sourceFile = path;
    info.blockType = kWholeDrawing;
    info.insertAs = insertAs;
    info.xrefType = Descriptor::kAttachment;
    CreatePaletteTool(info, tools);
  }
  return tools.Status();
}

ErrorStatus CDravBlockTool::CreateToolFromBlockReference(const DvDbObjectIdArray& ids,
                                                         const PaletteDropData& drop,
                                                         NewTools& tools) {
  const CString& drawing = drop.header.sourcePath;
  for (const DvDbObjectId id : ids) {
    const auto reference = OpenReference(id);
    if (!reference) continue;
    BlockToolDropInfo info;
    info.flags = ToolDropInfo::kCreateImages;
    info.entity = reference.get();
    // Content from a browser is a mere sample; only a drawing's own reference has a look to keep.
    if (drop.kind == PaletteDropData::kDrawing) TakePlacement(*reference, info);

    // The name must come from the original record, as it is the one looked up in the saved file.
    const auto block = OpenForRead<DvDbBlockTableRecord>(reference->originalBlockTableRecord());
    if (!block) return block.status();
    info.name = info.blockName = block->name();
    info.description = block->comments();
    if (block->isFromExternalReference()) {
      // An xref without a usable file ends the whole drop, while a named block that fails is
      // skipped and the next reference is tried. Either way the helper has dealt with the message.
      if (!TakeXref(drawing, block->pathName(), info)) return eKeyNotFound;
    } else {
      if (!TakeNamedBlock(drawing, info)) continue;
      TakeDynamicState(*reference, info);
    }
    CreatePaletteTool(info, tools);
  }
  return tools.Status();
}

void CDravBlockTool::InitFromDropInfo(const ToolDropInfo& record) {
  // The record must be a BlockToolDropInfo, as it is in both methods above that fill one.
  const auto& info = static_cast<const BlockToolDropInfo&>(record);
  SetPropertyString(DISPID_BLOCK_NAME, info.blockName);
  SetPropertyString(DISPID_BLOCK_SOURCE_FILE, info.sourceFile);
  SetPropertyDouble(DISPID_BLOCK_ROTATION, info.rotation);
  SetPropertyDouble(DISPID_BLOCK_SCALE, info.scale);
  SetPropertyInt(DISPID_BLOCK_TYPE, info.blockType);
  SetPropertyInt(DISPID_BLOCK_TYPE_EX, info.blockTypeEx);
  SetPropertyInt(DISPID_BLOCK_INSERT_AS, info.insertAs);
  SetPropertyInt(DISPID_BLOCK_XREF_TYPE, info.xrefType);
  // Comes after the name is set, because a failed capture is reported with the name of the block.
  if (info.reference) ReportCapture(objectInfo_.CaptureDynamicState(*info.reference));
}

ErrorStatus CDravBlockTool::CreateImages(std::vector<DvTcImage>& images, uint32_t mode) {
  // While a dynamic block is edited, the sample carries the parameter values being tried, which
  // the tool takes over only at the end of the edit.
  if (sample_) return CreateImagesFromDatabase(sample_->Drawing(), images);
  const ErrorStatus status = CDravContentTool::CreateImages(images, mode);
  // Only a whole drawing has a fallback: the preview stored in its file. That picture would show
  // more than a single named block.
  if (status == eOk || !IsWholeDrawing()) return status;
  const std::optional<CString> path = ResolveSourceFile();
  if (!path) return eFileNotFound;
  if (DvTcImage preview; preview.Load(dvdbGetPreviewBitmapFromDwg(*path)))
    images.push_back(std::move(preview));
  return status;
}

ErrorStatus CDravBlockTool::RefreshOverlayImage() {
  if (!Site()) return eNoPaletteSite;
  // Dynamic is tested before xref, and GetSortKey also puts it first, so badge and sort order
  // agree.
  if (IsDynamic()) {
    Site()->SetOverlayImage(kDynamicBadge, kResourceLibraryName);
  } else if (IsXref()) {
    Site()->SetOverlayImage(kXrefBadge, kProgramButtonResources);
  } else {
    // Takes away a badge left from an earlier state, once the tool is neither dynamic nor an xref.
    Site()->SetOverlayImage({}, {});
  }
  return eOk;
}

int32_t CDravBlockTool::GetSortKey(int32_t) const {
  if (IsDynamic()) return kSortsAsDynamicBlock;
  if (IsNamedBlock()) return kSortsAsBlock;
  if (IsXref()) return kSortsAsXref;
  // Reached only by what is neither dynamic, nor a named block, nor an xref. A whole drawing
  // inserted as a block gets 2, and whatever remains gets 0.
  const bool asBlock = IsWholeDrawing() && Prop(DISPID_BLOCK_INSERT_AS).Integer() == kInsertAsBlock;
  return asBlock ? kSortsAsDrawing : kSortsFirst;
}

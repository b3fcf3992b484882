// What the block tool hands to the host's paste: a drawing with one reference to the block, already
// converted to the units of the current drawing, and a descriptor with the tool's own scale and
// rotation.
#include "host/db/block_reference.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "host/editor/documents.h"
#include "host/editor/system_variables.h"
#include "platform/user/user.h"
#include "src/manager/auxiliary_scale.h"
#include "src/manager/block_import.h"
#include "src/manager/drawing_utils.h"
#include "src/tools/block/block_tool.h"

using Descriptor = CONTENT_DROP_DESCRIPTOR;

namespace {

// The standard style is never cloned, yet the block's texts should look as they do at home.
void CopyStandardTextStyle(const DvDbDatabase& source, DvDbDatabase& target) {
  const std::wstring_view standard = dvdbGetReservedString(ReservedString::kStandard);
  const auto from = OpenRecord<DvDbTextStyleTableRecord>(source, standard);
  const auto to = OpenRecord<DvDbTextStyleTableRecord>(target, standard, kForWrite);
  if (from && to) to->editSettings() = from->settings();
}

ErrorStatus InsertWholeDrawing(const DvDbDatabase& source, const CString& name,
                               DvDbDatabase& target) {
  DvDbObjectId block;
  const ErrorStatus status = target.insert(block, name, source);
  if (status == eOk && source.annotativeDwg())
    OpenForWrite<DvDbBlockTableRecord>(block)->setAnnotative(true);
  return status;
}

ErrorStatus ExplodeInPlace(DvDbObjectId id) {
  const auto reference = OpenForWrite<DvDbBlockReference>(id);
  const ErrorStatus status = reference ? reference->explodeToOwnerSpace() : reference.status();
  if (status == eOk) reference->erase();
  return status;
}

}  // namespace

uint32_t CDravBlockTool::GetRenderFlags(uint32_t mode) const {
  return IsXref() ? kBuildDescriptor : CDravContentTool::GetRenderFlags(mode);
}

double CDravBlockTool::GetInsertionScale() const {
  return Prop(DISPID_BLOCK_SCALE).Number() *
         DvTcGetAuxiliaryScaleFactor(Prop(DISPID_BLOCK_AUXILIARY_SCALE).Text());
}

ErrorStatus CDravBlockTool::BuildDropDescriptor(DvDbDatabase* database, Descriptor* descriptor,
                                                uint32_t mode) {
  promptsForAttributes_ = false;
  const std::optional<CString> path = ResolvePastedSource();
  const ErrorStatus found = !path ? eFileNotFound : database ? GetSourceDatabase() : eOk;
  if (found != eOk) {
    PrintMessage({kMessageSourceNotFound, {SourceFile(), BlockName()}}, mode & kRenderForDrag);
    return found;
  }
  if (!IsNamedBlock() && !IsWholeDrawing()) return eNotApplicable;
  if (database) {
    if (const ErrorStatus status = WriteBlockToDatabase(*database, mode); status != eOk)
      return status;
    // What is pasted now holds all that the paste needs of the source, which may be large.
    if (mode & (kRenderForDrag | kRenderForRun)) source_.reset();
  }
  if (!descriptor) return eOk;

  const bool promptsForRotation = IsExecuting() && Prop(DISPID_BLOCK_PROMPT_ROTATION).Integer();
  *descriptor = {.kind = IsXref()                ? Descriptor::kXref
                         : promptsForAttributes_ ? Descriptor::kBlockWithAttributes
                                                 : Descriptor::kBlock,
                 .sourcePath = *path,
                 .options = Descriptor::kHasScale | Descriptor::kHasRotation,
                 .scale = DvGeScale3d::uniform(GetInsertionScale()),
                 .rotation = promptsForRotation ? 0 : Prop(DISPID_BLOCK_ROTATION).Number(),
                 .name = BlockName(),
                 .xrefType = Prop(DISPID_BLOCK_XREF_TYPE).Integer()};
  if (promptsForRotation) descriptor->options |= Descriptor::kPromptForRotation;
  // The host gives the parts of an exploded block the current settings as a reference would pass
  // them on, so a reference that is still whole must not be announced as exploded.
  if (Explodes()) descriptor->options |= Descriptor::kExploded;
  return eOk;
}

ErrorStatus CDravBlockTool::CopyDefinition(DvDbDatabase& target, bool replace, uint32_t mode) {
  ErrorStatus status = eKeyNotFound;
  if (!IsNamedBlock()) {
    status = InsertWholeDrawing(*source_, BlockName(), target);
  } else if (const DvDbObjectId block = GetBlockTableRecordId(BlockName(), *source_);
             !block.isNull()) {
    status = DvTcWblockCloneWithSortEnts(*source_, target, block, /*ignoreDuplicates=*/!replace);
  }
  if (status == eKeyNotFound) {
    const CString name = IsNamedBlock() ? BlockName() : CString(kModelSpace);
    PrintMessage({kMessageBlockNotInSource, {name, source_->getFilename()}}, mode & kRenderForDrag);
  } else if (status == eSelfReference && !IsNamedBlock()) {
    // Block names are compared without case, so chair.dwg that holds "Chair" meets it here.
    PrintMessage({kMessageDrawingHoldsName, {source_->getFilename(), BlockName()}},
                 mode & kRenderForDrag);
  }
  if (status != eOk) MessageBeep(MB_ICONHAND);
  return status;
}

int CDravBlockTool::SourceUnits() {
  const auto block = OpenBlockRecord();
  return block && block->blockInsertUnits() != kUnitsUndefined ? block->blockInsertUnits()
                                                               : source_->insunits();
}

ErrorStatus CDravBlockTool::WriteBlockToDatabase(DvDbDatabase& database, uint32_t mode) {
  CopyStandardTextStyle(*source_, database);
  if (const ErrorStatus status = CopyDefinition(database, /*replace=*/false, mode); status != eOk)
    return status;

  dvDocManagerPtr()->setCurDocument(dvDocManagerPtr()->activeDocument());
  const bool isSample = mode & kRenderSample;
  if (!dvCurrentDatabase() && !isSample) return eNoDatabase;
  const int targetUnits = isSample ? int16_t{kUnitsInches} : dvCurrentDatabase()->insunits();
  const int sourceUnits = isSample || IsXref() ? targetUnits : SourceUnits();
  // For a paste it is the host that turns the reference, by the descriptor.
  const double rotation =
      mode & (kRenderForImages | kRenderSample) ? Prop(DISPID_BLOCK_ROTATION).Number() : 0;
  const DvTcInsertedReference reference =
      DvTcInsertBlockReference(BlockName(), database, sourceUnits, targetUnits, {}, rotation);
  if (reference.status != eOk) return reference.status;
  if (const ErrorStatus status = ApplyDynamicState(reference.id, mode); status != eOk)
    return status;

  const bool pasted = mode & (kRenderForDrag | kRenderForRun);
  if (pasted && Explodes()) return ExplodeInPlace(reference.id);
  promptsForAttributes_ = reference.hasPromptedAttributes;
  return eOk;
}

void CDravBlockTool::OnEndDrop(bool completed) {
  CDravContentTool::OnEndDrop(completed);
  if (std::exchange(promptsForAttributes_, false) && IsExecuting() && completed &&
      dvedGetInteger(L"ATTREQ") != 0) {
    dvDocManagerPtr()->sendStringToExecute(dvDocManagerPtr()->curDocument(), L"_.dvwkattedit ");
  }
}

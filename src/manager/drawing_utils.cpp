/*
 * Creates and fills side databases, clones blocks between databases, places block references in
 * model space and answers questions about the open drawings. Inserting a reference is the longest
 * path: the block is opened, the reference is scaled and rotated, then added to model space, and
 * only then given its attributes, which are placed by its transform. The lookups of a block name
 * and of the plot scale use the current database, or the working one when there is no current one.
 */
#include "src/manager/drawing_utils.h"

#include "host/db/block_record.h"
#include "host/db/block_reference.h"
#include "host/db/dictionary.h"
#include "host/db/host_services.h"
#include "host/db/layout.h"
#include "host/db/reserved_strings.h"
#include "host/db/scale.h"
#include "host/editor/documents.h"
#include "host/editor/system_variables.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "src/pathutil/same_path.h"

namespace {

DvDbDatabase* CurrentOrWorkingDatabase() {
  return dvCurrentDatabase() ? dvCurrentDatabase()
                             : dvdbHostApplicationServices()->workingDatabase();
}

// A scale that cannot be opened counts as no unit scale, so KeepOnlyUnitScales removes its entry
// too.
bool IsUnitScale(DvDbObjectId id) {
  const auto scale = OpenForRead<DvDbScale>(id);
  return scale && scale->isUnitScale();
}

void KeepOnlyUnitScales(DvDbDatabase& database) {
  const auto list =
      OpenForWrite<DvDbDictionary>(FindNamedDictionary(database, kScaleListDictionary));
  if (!list) return;
  for (const auto& [name, id] : list->entries()) {
    if (!IsUnitScale(id)) list->remove(name);
  }
}

// Nothing when the reference is to keep its own scale.
std::optional<double> UnitFactor(int source, int target, bool annotative) {
  // Each side falls back to its own default separately; if either is still undefined after that,
  // there is no factor.
  if (source == kUnitsUndefined) source = dvedGetInteger(L"INSUNITSDEFSOURCE");
  if (target == kUnitsUndefined) target = dvedGetInteger(L"INSUNITSDEFTARGET");
  if (source == kUnitsUndefined || target == kUnitsUndefined) return std::nullopt;
  return annotative ? 1.0 : dvdbGetUnitsConversion(source, target);
}

// Answers whether the user is to be asked for any of them.
bool AppendAttributes(const DvDbBlockTableRecord& block, DvDbBlockReference& reference) {
  bool prompted = false;
  // A large block mostly has none, and need not have each of its entities opened.
  const DvDbObjectIdArray entities =
      block.hasAttributeDefinitions() ? block.entityIds() : DvDbObjectIdArray();
  for (const DvDbObjectId id : entities) {
    const auto definition = OpenForRead<DvDbAttributeDefinition>(id);
    // A constant attribute lives in the block's definition alone, so the reference gets none.
    if (!definition || definition->isConstant()) continue;
    auto attribute = std::make_unique<DvDbAttribute>();
    attribute->setAttributeFromBlock(*definition, reference.blockTransform());
    // Only an attribute that was really appended can call for a prompt.
    if (reference.appendAttribute(std::move(attribute))) prompted |= !definition->isPreset();
  }
  if (const auto end = OpenForWrite<DvDbSequenceEnd>(reference.sequenceEndId())) {
    end->setPropertiesFrom(reference);
  }
  return prompted;
}

}  // namespace

std::unique_ptr<DvDbDatabase> DvTcCreateSideDatabase() {
  auto side = std::make_unique<DvDbDatabase>();
  KeepOnlyUnitScales(*side);
  // Without a current drawing, the new database keeps its own units and limits.
  if (const DvDbDatabase* current = dvCurrentDatabase()) {
    side->setMeasurement(current->measurement());
    side->setLimmax(current->limmax());
    side->setLimmin(current->limmin());
    side->setInsunits(current->insunits());
  }
  return side;
}

ErrorStatus DvTcReadDrawingFile(DvDbDatabase& into, std::wstring_view path) {
  if (DvTcHasExtension(path, L".dxf")) return into.dxfIn(path);
  const DvEdScopedVariable noWebSearch(L"PROXYWEBSEARCH", ShortValue(0));
  return into.readDwgFile(path);
}

ErrorStatus DvTcWblockCloneWithSortEnts(const DvDbDatabase& source, DvDbDatabase& target,
                                        DvDbObjectId block, bool ignoreDuplicates) {
  DvDbIdMapping mapping;
  return source.wblockCloneObjects({&block, 1}, target.symbolTableId(SymbolTableKind::kBlocks),
                                   mapping, ignoreDuplicates ? kDrcIgnore : kDrcReplace);
}

DvTcInsertedReference DvTcInsertBlockReference(std::wstring_view blockName, DvDbDatabase& database,
                                               int sourceUnits, int targetUnits,
                                               const DvGeScale3d& scale, double rotation) {
  const auto block = OpenRecord<DvDbBlockTableRecord>(database, blockName);
  if (!block) return {block.status()};
  // Until the function returns, code that turns to the working database finds the target instead
  // of whichever drawing was set before.
  const DvTcWorkingDatabaseGuard working(&database);
  const DvDbObjectId unitScale = dvdbGetUnitScaleContext(database);

  auto made = std::make_unique<DvDbBlockReference>(DvGePoint3d(), block.id());
  if (made->annotative()) made->setAnnotationScale(unitScale);
  // A scale of 2 with a factor of 25.4 gives 50.8 on each axis. An annotative reference gets the
  // factor 1, so the scale is set as passed. Without a factor the passed scale is not applied at
  // all.
  if (const auto factor = UnitFactor(sourceUnits, targetUnits, made->annotative())) {
    if (const ErrorStatus status = made->setScaleFactors(scale * *factor); status != eOk) {
      return {status};
    }
  }
  if (!IsNearZero(rotation)) made->setRotation(rotation);

  // Model space takes ownership here, so the code below works on the opened reference and no
  // longer on `made`. If this fails, no attributes are created.
  const auto reference = AppendToModelSpace(database, std::move(made));
  if (!reference) return {reference.status()};
  return {.id = reference.id(), .hasPromptedAttributes = AppendAttributes(*block, *reference)};
}

// Of several documents open on the same file, the first busy one wins, and the last one if none is
// busy. With A and C idle and B busy the answer is B; with all three idle it is C.
DvApDocument* DvTcFindOpenDocument(const CString& path) {
  DvApDocument* found = nullptr;
  for (const auto& document : dvDocManagerPtr()->documents()) {
    if (document->fileName().IsEmpty() || !HvAreSamePath(document->fileName(), path)) continue;
    found = document.get();
    if (!found->isQuiescent()) break;
  }
  return found;
}

void DvTcRegenDocument(DvDbDatabase* database, DvDbUndoController* undo) {
  // Either pointer may be null. The undo operation is finished even when there is no document to
  // regenerate.
  if (DvApDocument* document = database ? dvDocManagerPtr()->document(database) : nullptr)
    dvDocManagerPtr()->sendStringToExecute(document, L"_.REGENALL\n");
  if (undo) undo->finishOperation();
}

bool DvTcIsBlockEditorActive() { return dvedGetInteger(L"BLOCKEDITOR") != 0; }

bool DvTcBlockTableHas(std::wstring_view name) {
  const DvDbDatabase* database = CurrentOrWorkingDatabase();
  return database && !FindRecord<DvDbBlockTableRecord>(*database, name).isNull();
}

double DvTcGetLayoutPlotScale() {
  const DvDbDatabase* database = CurrentOrWorkingDatabase();
  if (!database) return 1;
  const auto layout = OpenForRead<DvDbLayout>(database->header().currentLayout);
  if (!layout) return 1;
  const DvDbPlotSettings& plot = layout->plotSettings();
  // Only the model layout, plotting its display with the standard scale set to fit, takes its
  // scale from the layout's own calculation; otherwise the stored fraction counts.
  const bool fits = dvdbIsReservedString(layout->layoutName(), ReservedString::kModel) &&
                    plot.plotType == DvDbPlotSettings::kDisplay && plot.useStandardScale &&
                    plot.stdScaleType == DvDbPlotSettings::kScaleToFit;
  // A numerator of 1 and a denominator of 50 give 0.02. A denominator of 0 gives infinity or NaN,
  // which the next line turns into 1.
  const double scale = fits ? layout->scaleToFit() : plot.numerator / plot.denominator;
  return std::isfinite(scale) ? scale : 1;
}

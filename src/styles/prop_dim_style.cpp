// Capturing a dimension style, and bringing it into a drawing.
#include "src/styles/prop_dim_style.h"

#include <algorithm>

#include "host/db/block_record.h"
#include "host/db/dimensions.h"
#include "host/editor/documents.h"
#include "src/manager/block_import.h"
#include "src/manager/record_copies.h"
#include "src/manager/tools_manager.h"

namespace {

// The entity classes whose child styles are captured with a style. RefreshSurroundings asks the
// drawing once for each, so the child of a class that is not listed here is not copied.
constexpr const DvRxClass* (*kChildStyleClasses[])() = {
    DvDbRotatedDimension::desc, DvDb2LineAngularDimension::desc, DvDbDiametricDimension::desc,
    DvDbRadialDimension::desc,  DvDbOrdinateDimension::desc,     DvDbLeader::desc};

// Gives the blocks in the order of kDimArrows. For a null style, or one that cannot be opened, all
// ids stay null, and SetCurrentArrows then changes nothing.
auto ArrowBlocksOf(DvDbObjectId style) {
  std::array<DvDbObjectId, std::size(kDimArrows)> blocks;
  if (const auto record = OpenForRead<DvDbDimStyleTableRecord>(style)) {
    std::ranges::transform(kDimArrows, blocks.begin(),
                           [&](auto arrow) { return (record->variables().*arrow).block; });
  }
  return blocks;
}

// A style with any arrow block decides all four arrows of the drawing, and separates its ends.
void SetCurrentArrows(DvDbDatabase& database, std::span<const DvDbObjectId> blocks) {
  if (std::ranges::all_of(blocks, &DvDbObjectId::isNull)) return;
  DvDbDimVariables variables = database.getDimstyleData();
  // Null ids are written too: if only the first block is set, the other arrows lose the block and
  // the name that the drawing had for them.
  for (size_t i = 0; i < blocks.size(); ++i) variables.*kDimArrows[i] = {.block = blocks[i]};
  variables.dimsah = true;
  database.setDimstyleData(std::move(variables));
}

// Gives `variables` with the arrows and dimsah of `source`. These are the fields that
// SetCurrentArrows changes, so the two functions must cover the same set.
DvDbDimVariables WithArrowsOf(const DvDbDimVariables& source, DvDbDimVariables variables) {
  for (const auto arrow : kDimArrows) variables.*arrow = source.*arrow;
  variables.dimsah = source.dimsah;
  return variables;
}

}  // namespace

// Without record_ CanApply is false, so the style cannot be applied until a definition is captured
// or read again.
void CPropDimStyle::ClearCreateInfo() {
  record_.reset();
  textStyle_.reset();
  for (LinetypeUse& use : linetypes_) use.linetype.reset();
  drawingFileName_.Empty();
  children_.clear();
}

bool CPropDimStyle::CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) {
  if (!entity) return false;
  const auto* styled = dynamic_cast<const DvDbDimStyledEntity*>(entity);
  const DvDbObjectId style = styled ? styled->dimensionStyle() : DvDbObjectId();
  // The parent is found by name, so a copy whose drawing lacks it still finds it in the original.
  return CaptureRecordName(drawing.getDimstyleParentId(style));
}

// An object of another class leaves the old copy whole, while a style without a name fails only
// after the copy is cleared.
bool CPropDimStyle::CaptureFromObject(const DvDbObject* object) {
  const auto* style = dynamic_cast<const DvDbDimStyleTableRecord*>(object);
  if (!style) return false;
  ClearCreateInfo();
  if (style->name().IsEmpty()) return false;
  SetValueString(style->name());
  record_ = DvTcCopyDimStyleRecord(*style);
  // Ids hold for one drawing only, so the text style and the linetypes are captured as properties,
  // from which Create gets the ids of its own drawing. A failed capture is reset, so a filled
  // optional can be taken as usable.
  if (!textStyle_.emplace().CaptureFromObjectId(style->dimtxsty())) textStyle_.reset();
  for (auto& [element, variable, linetype] : linetypes_) {
    if (!linetype.emplace().CaptureFromObjectId(style->variables().*variable)) linetype.reset();
  }
  return true;
}

void CPropDimStyle::RefreshSurroundings(const DvDbDatabase& database, DvDbObjectId style) {
  if (const DvApDocument* document = dvDocManagerPtr()->curDocument()) {
    drawingFileName_ = document->fileName();
  }
  for (const auto entityClass : kChildStyleClasses) {
    const DvDbObjectId childId = database.getDimstyleChildId(entityClass(), style);
    // The parent's own id stands for no child of this class; keeping it would list the style among
    // its own children.
    if (childId == style) continue;
    auto child = std::make_unique<CPropDimStyle>();
    if (!child->CaptureFromObjectId(childId)) continue;
    // CaptureFromObjectId does not run RefreshSurroundings for the child, so the file name is
    // handed on here and the child gathers no children.
    child->drawingFileName_ = drawingFileName_;
    children_.push_back(std::move(child));
  }
}

ApplyResult CPropDimStyle::ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) {
  saved_.reset();
  if (!database || IsUnspecified()) return CPropRecordStyle::ApplyToDatabase(database, applyFlags);
  const DvDbObjectId existing = Find(*database);
  // Worked out beforehand, because after the base call a new style looks like one that was there.
  // CanCreate implies a record_, which FetchArrowBlocks dereferences.
  const bool creates = existing.isNull() && (applyFlags & APPLY_CREATE) && CanCreate();
  const bool makesCurrent = applyFlags & APPLY_MAKE_CURRENT;
  // The blocks are brought in before the base call, so that Create can look them up by name in the
  // drawing.
  const ArrowBlocks arrows = creates ? FetchArrowBlocks(*database) : ArrowBlocksOf(existing);
  // Compared before the apply changes the current style. If the style is already current, or is
  // not to become so, arrowsOnly is true; if another style is current and this one replaces it,
  // arrowsOnly is false and a restore puts back every variable.
  SavedVariables before{database->getDimstyleData(),
                        !makesCurrent || existing == database->dimstyle()};

  const ApplyResult result = CPropRecordStyle::ApplyToDatabase(database, applyFlags);
  if (!result) return result;
  if (applyFlags & APPLY_SAVE_CURRENT) saved_ = std::move(before);
  // Comes after the base call, because MakeCurrent loads the style's variables into the drawing
  // and would replace arrows set earlier. A style that is created but not made current leaves the
  // drawing's arrows alone.
  if (!creates || makesCurrent) SetCurrentArrows(*database, arrows);
  if (creates) {
    for (const auto& child : children_) child->FindOrCreate(*database);
  }
  return result;
}

ErrorStatus CPropDimStyle::MakeCurrent(DvDbDatabase& database, DvDbObjectId style) {
  const ErrorStatus status = SetCurrent(database, style);
  return status == eOk ? database.setDimstyleData(style) : status;
}

bool CPropDimStyle::RestoreDatabase(DvDbDatabase* database) {
  // The old style comes back first and the variables after it, so what the drawing had set over
  // that style has the last word.
  if (!CPropRecordStyle::RestoreDatabase(database)) return false;
  if (const auto saved = std::exchange(saved_, std::nullopt)) {
    // With arrowsOnly, other variables that were changed since the apply keep their present
    // values.
    database->setDimstyleData(saved->arrowsOnly
                                  ? WithArrowsOf(saved->variables, database->getDimstyleData())
                                  : saved->variables);
  }
  return true;
}

DvDbObjectId CPropDimStyle::Create(DvDbDatabase& database) {
  // The ids go into a second copy, so record_ keeps its arrow names and can serve another drawing.
  auto style = DvTcCopyDimStyleRecord(*record_);
  DvDbDimVariables& variables = style->editVariables();
  for (const auto arrow : kDimArrows) {
    variables.*arrow = DvDmUtil::findArrow(database, (variables.*arrow).name);
  }
  // The text style and the linetypes are made before the record is added, since it must hold their
  // ids.
  if (textStyle_) variables.dimtxsty = textStyle_->FindOrCreate(database);
  for (auto& [element, variable, linetype] : linetypes_) {
    if (linetype) variables.*variable = linetype->FindOrCreate(database);
  }
  return AddRecord(database, std::move(style)).id();
}

auto CPropDimStyle::FetchArrowBlocks(DvDbDatabase& database) -> ArrowBlocks {
  ArrowBlocks blocks;
  std::ranges::transform(kDimArrows, blocks.begin(), [&](auto arrow) {
    const CString& name = (record_->variables().*arrow).name;
    const DvDbObjectId block = DvTcLoadArrowBlock(name, drawingFileName_, database);
    // An arrow without a name is no error. A named one that cannot be loaded is reported, but its
    // null id does not stop the apply.
    if (!name.IsEmpty() && block.isNull()) {
      ToolsManager().AddErrorMessage(MessageAboutIt(kMessageArrowBlockMissing));
    }
    return block;
  });
  return blocks;
}

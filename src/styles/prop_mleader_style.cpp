// Capturing a multileader style, and bringing it into a drawing.
#include "src/styles/prop_mleader_style.h"

#include "host/db/annotation_blocks.h"
#include "host/db/mleader.h"
#include "platform/user/user.h"
#include "src/manager/block_import.h"
#include "src/manager/tools_manager.h"
#include "src/resources/resource_library.h"

namespace {

// The user is told when theirs is a block that no other drawing will be able to fetch.
CString ContentBlockFile(const CString& block) {
  const std::optional<CString> path = GetCurrentDrawingPath();
  const bool predefined =
      DvMleaderPredefBlockUtil::getPdBlockTypeByName(block) != DvMleaderPredefBlockUtil::kUserBlock;
  if (predefined || (path && DrawingHasBlock(block, *path))) return path.value_or(L"");
  AfxMessageBox(DvTcLoadString(IDS_STYLE_BLOCK_NOT_SAVED));
  return {};
}

}  // namespace

bool CPropMLeaderStyle::CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase&) {
  const auto* mleader = dynamic_cast<const DvDbMLeader*>(entity);
  if (!mleader || !mleader->database()) return false;
  const CString name = MLeaderStyleName(mleader->MLeaderStyle());
  return !name.IsEmpty() && SetValueString(name);
}

bool CPropMLeaderStyle::CaptureFromObject(const DvDbObject* object) {
  const auto* style = dynamic_cast<const DvDbMLeaderStyle*>(object);
  const auto* mleader = dynamic_cast<const DvDbMLeader*>(object);
  if (!style && !mleader) return false;
  Capture(style ? style->settings() : mleader->getOverridedMLeaderStyle());
  return true;
}

void CPropMLeaderStyle::Capture(const DvDbMLeaderSettings& settings) {
  Copy& copy = copy_.emplace(Text());
  copy.settings = WithoutIds(settings);
  copy.settings.arrowSymbol.name = DvDmUtil::globalArrowName(settings.arrowSymbol);
  copy.linetype.CaptureFromObjectId(settings.leaderLineTypeId);
  copy.textStyle.CaptureFromObjectId(settings.textStyleId);
  copy.contentBlockName = RecordName(settings.blockId);
  if (!copy.contentBlockName.IsEmpty()) {
    copy.contentBlockFile = ContentBlockFile(copy.contentBlockName);
  }
  // An arrow that is a block of the drawing comes from the same file as the content block.
  const CString& arrow = copy.settings.arrowSymbol.name;
  if (copy.contentBlockFile.IsEmpty() && !settings.arrowSymbol.block.isNull()) {
    const std::optional<CString> path = GetCurrentDrawingPath();
    if (path && DrawingHasBlock(arrow, *path)) copy.contentBlockFile = *path;
  }
}

// A style that is missing is no failure when it was neither to be created nor to be made current.
ApplyResult CPropMLeaderStyle::ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) {
  const ApplyResult result = CPropNamedStyle::ApplyToDatabase(database, applyFlags);
  if (result || !database) return result;
  return !(applyFlags & (APPLY_CREATE | APPLY_MAKE_CURRENT));
}

DvDbObjectId CPropMLeaderStyle::Create(DvDbDatabase& database) {
  DvDbMLeaderSettings settings = copy_->settings;
  settings.textStyleId = copy_->textStyle.FindOrCreate(database);
  settings.leaderLineTypeId = copy_->linetype.FindOrCreate(database);
  CString drawingFile = copy_->contentBlockFile;
  const DvDbObjectId arrow = DvTcLoadArrowBlock(settings.arrowSymbol.name, drawingFile, database);
  if (!settings.arrowSymbol.name.IsEmpty() && arrow.isNull()) {
    ToolsManager().AddErrorMessage(MessageAboutIt(kMessageArrowBlockMissing));
  }
  settings.arrowSymbol = DvDmUtil::findArrow(database, settings.arrowSymbol.name);
  settings.blockId = EnsureContentBlock(database);
  return postMLeaderStyleToDb(database, Text(), std::move(settings)).id();
}

DvDbObjectId CPropMLeaderStyle::EnsureContentBlock(DvDbDatabase& database) const {
  const CString& name = copy_->contentBlockName;
  const bool available = name.IsEmpty() || !GetBlockTableRecordId(name, database).isNull() ||
                         !DvMleaderPredefBlockUtil::getPredefBlockId(database, name).isNull();
  if (!available) DvTcImportBlock(copy_->contentBlockFile, name, database);
  return GetBlockTableRecordId(name, database);
}

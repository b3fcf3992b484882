// The block tool's context menu: redefining the block from its source, and editing it there.
#include <algorithm>

#include "host/editor/documents.h"
#include "host/editor/editor.h"
#include "host/editor/system_variables.h"
#include "host/palette/context_menu.h"
#include "platform/scope_exit.h"
#include "src/manager/drawing_utils.h"
#include "src/resources/resource_library.h"
#include "src/tools/block/block_tool.h"

namespace {

// From the command base that the host gave.
enum MenuOffset : uint32_t { kBlockEditorItem = 1, kRedefineItem = 2 };

// Twice, to get out of a command that another one is running in.
constexpr std::wstring_view kCancelCommands = L"\x03\x03";

// When this is false the item stays in the menu but is disabled. The name must already be in the
// block table, as there is otherwise nothing to replace.
bool CanRedefine(const CString& blockName) {
  const DvApDocument* document = dvDocManagerPtr()->curDocument();
  return dvDocManagerPtr()->allowsCommands() && document && document->isQuiescent() &&
         !DvTcIsBlockEditorActive() && DvTcBlockTableHas(blockName);
}

// BLOCKEDITLOCK counts only while the block editor is closed: with the lock at 1, an editor that
// is already open still leaves the item available. An SDI of 1 rules it out, as editing the source
// can need a second open drawing.
bool CanOpenBlockEditor() {
  const bool locked = dvedGetInteger(L"BLOCKEDITLOCK") != 0 && !DvTcIsBlockEditorActive();
  return dvDocManagerPtr()->allowsCommands() && dvedGetInteger(L"SDI") != 1 && !locked;
}

// Such a character would end the name in a macro, and make the rest of it further commands. Every
// control character counts, those after the ASCII ones too: some of them break a line.
bool EndsMacroInput(wchar_t character) {
  constexpr wchar_t kDelete = 0x7F, kLastControl = 0x9F;
  return character < L' ' || (character >= kDelete && character <= kLastControl) ||
         character == L';' || character == L'^';
}

}  // namespace

HRESULT CDravBlockTool::CustomizeContextMenu(MenuStage stage, HMENU menu, uint32_t commandBase) {
  if (stage != kMenuStageAddItems)
    return CDravContentTool::CustomizeContextMenu(stage, menu, commandBase);
  // InvokeContextMenuCommand gets the absolute number, so the base has to be kept: with a base of
  // 100 the items are 101 and 102.
  menuCommandBase_ = commandBase;
  if (!IsMenu(menu)) return S_OK;
  // Each insertion goes above the one before, so the menu is built from the bottom: redefine ends
  // up first, the block editor second and this empty entry below them.
  InsertMenuAtTop(menu, {});
  if (IsNamedBlock()) {
    InsertMenuAtTop(menu, {commandBase + kBlockEditorItem, DvTcLoadString(IDS_MENU_BLOCK_EDITOR),
                           CanOpenBlockEditor()});
    InsertMenuAtTop(menu, {commandBase + kRedefineItem, DvTcLoadString(IDS_MENU_REDEFINE),
                           CanRedefine(BlockName())});
  }
  DvTcUiFixMenuSeparator(menu);
  return S_OK;
}

HRESULT CDravBlockTool::InvokeContextMenuCommand(uint32_t command) {
  if (IsNamedBlock() && !FindBlockInSource()) return E_FAIL;
  if (command == menuCommandBase_ + kBlockEditorItem) return EditBlockInSource();
  if (command != menuCommandBase_ + kRedefineItem) return E_NOTIMPL;
  RedefineBlockInCurrentDrawing();
  return S_OK;
}

HRESULT CDravBlockTool::EditBlockInSource() {
  if (!IsNamedBlock() || std::ranges::any_of(BlockName(), EndsMacroInput)) return E_FAIL;
  DvApDocManager& documents = *dvDocManagerPtr();
  const CString path = ResolveSourceFile().value_or(SourceFile());
  DvApDocument* document = DvTcFindOpenDocument(path);
  if (document) {
    documents.activateDocument(document);
    // The test takes no document, so the source drawing has to be activated before it. An editor
    // that is open there is closed first, to let the new one start.
    if (DvTcIsBlockEditorActive())
      documents.sendStringToExecute(document, Format(L"%s_-bclose\n", kCancelCommands));
  } else {
    document = documents.openDocument(path).document;
    if (!document) return E_FAIL;
  }
  documents.sendStringToExecute(document, Format(L"%s_-bedit %s\n", kCancelCommands, BlockName()));
  return S_OK;
}

ErrorStatus CDravBlockTool::RedefineBlockInCurrentDrawing() {
  // Opened afresh instead of through GetSourceDatabase, so that the copy takes what has been saved
  // to the file since the last read.
  if (const ErrorStatus status = OpenSourceDatabase(); status != eOk) return status;
  DvDbDatabase* drawing = dvActiveDatabase();
  const DvApDocument* current = dvDocManagerPtr()->curDocument();
  if (!drawing || !current) return eNoDatabase;
  if (!current->isQuiescent()) return eNotAvailable;

  DvDbUndoController& undo = *drawing->undoController();
  // Runs last, after the undo group is closed, and after a failed copy too. The early returns
  // above come before it and so cause no regeneration.
  const ScopeExit finish([&] { DvTcRegenDocument(drawing, &undo); });
  undo.perform(DvDbUndoController::kBeginGroup, DvTcLoadString(IDS_UNDO_REDEFINE));
  // The lambda holds the document lock for the copy alone; it is released before the undo group is
  // settled.
  const ErrorStatus status = [&] {
    const DvApDocumentLock lock;
    return CopyDefinition(*drawing, /*replace=*/true, kRenderForRun);
  }();
  undo.abandonCommand(status != eOk);
  undo.perform(DvDbUndoController::kEndGroup);
  if (status == eOk) dvutPrintf(L"%s", DvTcFormatString(IDS_BLOCK_REDEFINED, BlockName()));
  return status;
}

// The commands of `drav`. Each is given the words after its name, in a number that the command
// table has checked, and refuses what it cannot do.
#pragma once

#include "host/cli/session.h"

// Drawings
void NewCommand(Session& session, Words words);
void OpenCommand(Session& session, Words words);
void SaveCommand(Session& session, Words words);
void ListCommand(Session& session, Words words);
void PlotCommand(Session& session, Words words);
void GetVarCommand(Session& session, Words words);
void SetVarCommand(Session& session, Words words);

// The palette
void PaletteCommand(Session& session, Words words);
void SavePaletteCommand(Session& session, Words words);
void ToolsCommand(Session& session, Words words);
void AddCommand(Session& session, Words words);
void DropCommand(Session& session, Words words);
void DropEntitiesCommand(Session& session, Words words);
void DropButtonCommand(Session& session, Words words);
void PropsCommand(Session& session, Words words);
void SetCommand(Session& session, Words words);
void DialogCommand(Session& session, Words words);
void ClickCommand(Session& session, Words words);
void DragCommand(Session& session, Words words);
void MenuCommand(Session& session, Words words);
void AnswerCommand(Session& session, Words words);

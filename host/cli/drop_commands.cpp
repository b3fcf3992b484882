/*
 * Turns files, addresses, entities and toolbar buttons into tools, as if they were dragged onto
 * the palette. Words are checked before the first drop, so a missing file or a wrong entity number
 * is refused while the palette is still unchanged. After that, files and addresses yield what
 * tools they can and the shortfall is printed, while an entity or button that yields none is
 * refused.
 */
#include "host/cli/commands.h"
#include "host/db/block_record.h"
#include "host/editor/documents.h"
#include "host/palette/palette_drops.h"
#include "host/util/download_service.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/files/path.h"

void DropCommand(Session& session, Words words) {
  CStringArray files, urls;
  for (const CString& word : words) {
    if (DvUt::IsUrl(word)) {
      urls.push_back(word);
    } else if (PathFileExistsW(word)) {
      // Made absolute, so that the path no longer depends on the current directory.
      files.push_back(GetFullPathNameW(word));
    } else if (IsNotFound(GetLastError())) {
      Refuse(L"there is no file \"%s\"", word);
    } else {
      Refuse(L"%s: %s", word, SystemErrorText(GetLastError()));
    }
  }
  // Files become tools ahead of addresses, whatever order the words had.
  size_t made = files.empty() ? 0 : DropFiles(session.GetPalette(), files);
  if (!urls.empty()) made += DropUrls(session.GetPalette(), urls);
  // The download service keeps why each address failed.
  CStringArray failures;
  for (const CString& url : urls) {
    if (const CString reason = DvDownloadFailureOf(url); !reason.IsEmpty())
      failures.push_back(Format(L"%s could not be downloaded: %s", url, reason));
  }
  // For a single address the reason goes into the refusal itself, instead of a printed line and
  // then a refusal without it.
  if (made == 0 && words.size() == 1 && failures.size() == 1)
    Refuse(L"no tool could be made of %s: %s", words[0], DvDownloadFailureOf(words[0]));
  for (const CString& failure : failures) session.GetUser().PrintLine(failure + L".");
  if (made == 0) Refuse(L"no tool could be made of %s", DvUt::MakeDelimitedString(words, L", "));
  // With made at 2 for three words this prints "Only 2 of the 3 became tools." and the command
  // still succeeds.
  if (made < words.size()) {
    session.GetUser().PrintLine(Format(L"Only %d of the %d became tools.", made, words.size()));
  }
}

void DropEntitiesCommand(Session& session, Words words) {
  const DvDbObjectIdArray all = OpenModelSpace(*dvCurrentDatabase())->entityIds();
  DvDbObjectIdArray chosen;
  for (const CString& word : words) {
    // Text that is no number becomes 0 and fails the same range test. Valid numbers start at 1, as
    // ListCommand prints them.
    const int number = ParseInt(word).value_or(0);
    if (number < 1 || number > std::ssize(all)) Refuse(L"there is no entity \"%s\"", word);
    chosen.push_back(all[number - 1]);
  }
  // Dropped one at a time so that the refusal can name the entity. Nothing here takes back the
  // tools made before it.
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (DropEntities(session.GetPalette(), {&chosen[i], 1}) == 0) {
      Refuse(L"no tool could be made of entity %s", words[i]);
    }
  }
}

void DropButtonCommand(Session& session, Words words) {
  const ToolbarButton button{.name = words[0], .macro = words[1]};
  if (DropButtons(session.GetPalette(), {&button, 1}) == 0) {
    Refuse(L"no tool could be made of button \"%s\"", button.name);
  }
}

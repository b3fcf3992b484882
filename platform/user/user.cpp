/*
 * Keeps installed users as a stack linked through previous_, so they must be destroyed in the
 * reverse order of their construction, and passes message boxes and beeps to the latest one.
 */
#include "platform/user/user.h"

#include <utility>

namespace {

User* currentUser = nullptr;

}  // namespace

User& User::Current() {
  // Its constructor installs it like any other user.
  if (!currentUser) static User nobody;
  return *currentUser;
}

User::User() : previous_(std::exchange(currentUser, this)) {}

User::~User() { currentUser = previous_; }

DialogResult AfxMessageBox(std::wstring_view text, uint32_t style) {
  if (!(style & MB_OKCANCEL)) {
    User::Current().ShowMessage(text);
    return IDOK;
  }
  const auto words = User::Current().Ask(text);
  return words && words->size() == 1 && EqualsNoCase(words->front(), L"ok") ? IDOK : IDCANCEL;
}

void MessageBeep(MessageStyle sound) { User::Current().Beep(sound); }

// The person at the machine. There are no windows: whatever would be shown, sounded or asked goes
// to the one User that the program has installed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/cstring.h"

enum MessageStyle : uint32_t {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ICONERROR = 0x10,
  MB_ICONHAND = MB_ICONERROR,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
};

enum DialogResult { IDOK = 1, IDCANCEL = 2 };

struct PickedPoint {
  double x = 0;
  double y = 0;
};

class User {
 public:
  // The installed user. Without one, nothing is shown and every question is cancelled.
  static User& Current();

  // A user is the current one while it lives.
  User();
  User(const User&) = delete;
  User& operator=(const User&) = delete;
  virtual ~User();

  // Text on the command line, as it is.
  virtual void Print(std::wstring_view /*text*/) {}
  virtual void Beep(MessageStyle /*sound*/) {}
  virtual void ShowMessage(std::wstring_view /*text*/) {}
  // Why a dialog could not do what the person answered; it then asks them again.
  virtual void ShowAnswerNotCarriedOut(std::wstring_view text) { ShowMessage(text); }
  // What the person does about a question or a dialog, in words; nothing when they cancel.
  virtual std::optional<CStringArray> Ask(std::wstring_view /*question*/) { return std::nullopt; }
  // Nothing when they have no more points to give.
  virtual std::optional<PickedPoint> PickPoint(std::wstring_view /*prompt*/) {
    return std::nullopt;
  }

 private:
  User* previous_;
};

// With MB_OKCANCEL the person is asked, and agrees by answering "ok".
DialogResult AfxMessageBox(std::wstring_view text, uint32_t style = MB_OK);
void MessageBeep(MessageStyle sound);

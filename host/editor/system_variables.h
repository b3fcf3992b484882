// System variables: the settings of the current drawing and of the editor, by name in any case.
#pragma once

#include <optional>
#include <string_view>

#include "host/db/resbuf.h"

// Nothing for an unknown name, and for a setting of the drawing while there is no document.
std::optional<resbuf> dvedGetVar(std::wstring_view name);
// Also refuses a read-only variable, a value of another type and one that the setting cannot hold.
bool dvedSetVar(std::wstring_view name, const resbuf& value);

// Of a variable that holds a number; 0 for any other and for one that cannot be read.
int32_t dvedGetInteger(std::wstring_view name);

// Gives the editor's own variables their starting values.
void dvedResetVariables();

// Gives a variable a value for the length of a scope. One that cannot be read is left alone.
class [[nodiscard]] DvEdScopedVariable {
 public:
  DvEdScopedVariable(std::wstring_view name, const resbuf& value)
      : name_(name), previous_(dvedGetVar(name)) {
    if (previous_) dvedSetVar(name_, value);
  }
  DvEdScopedVariable(const DvEdScopedVariable&) = delete;
  DvEdScopedVariable& operator=(const DvEdScopedVariable&) = delete;
  ~DvEdScopedVariable() {
    if (previous_) dvedSetVar(name_, *previous_);
  }

 private:
  CString name_;
  std::optional<resbuf> previous_;
};

inline resbuf RealValue(double value) { return {RTREAL, value}; }
inline resbuf ShortValue(int value) { return {RTSHORT, static_cast<int16_t>(value)}; }
inline resbuf TextValue(CString value) { return {RTSTR, std::move(value)}; }

// The registry of what a dynamic block can be given: the types of parameter, and the actions that
// each of them allows. Names are compared without case.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/text/cstring.h"

struct CAction {
  CString name;  // a verb, and perhaps after a ':' the grip that it acts on
  CString localName;

  bool IsPlainVerb() const { return name.Find(L":") == CString::kNotFound; }
};

struct CParameter {
  CString name;
  CString localName;
  std::vector<const CAction*> allowedActions;
  std::vector<int32_t> gripCounts;  // the default first

  int32_t DefaultGripCount() const { return gripCounts.front(); }
  // The list without the actions that this type of parameter does not allow.
  CString FilterActionList(std::wstring_view list) const;
};

class CAuthorElement {
 public:
  // Built on first use, when the resource library is there to give the local names.
  static const CAuthorElement& Registry();

  const std::vector<CParameter>& Parameters() const { return parameters_; }
  const std::vector<CAction>& Actions() const { return actions_; }

  const CParameter* FindParameter(std::wstring_view name) const;
  // The actions named in a list separated by ',' or ';', in its order. Unknown names are skipped.
  std::vector<const CAction*> FindActions(std::wstring_view list) const;

  // The list of the actions' names, or of their local names.
  static CString JoinActions(std::span<const CAction* const> actions,
                             CString CAction::*name = &CAction::name);

 private:
  CAuthorElement() { BuildFromStaticTables(); }

  void BuildFromStaticTables();

  std::vector<CAction> actions_;
  std::vector<CParameter> parameters_;
};

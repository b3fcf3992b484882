#include "host/cli/commands.h"
#include "host/db/field_visitor.h"
#include "host/editor/documents.h"
#include "host/editor/system_variables.h"
#include "host/util/refusal.h"

namespace {

resbuf RequireVariable(const CString& name) {
  const std::optional<resbuf> value = dvedGetVar(name);
  if (!value) Refuse(L"there is no variable \"%s\"", name);
  return *value;
}

}  // namespace

void NewCommand(Session&, Words) {
  dvDocManagerPtr()->addDocument(std::make_unique<DvDbDatabase>());
}

void GetVarCommand(Session& session, Words words) {
  const resbuf value = RequireVariable(words[0]);
  const CString text = value.number() ? ToText(*value.number()) : *value.get<CString>();
  session.GetUser().PrintLine(Format(L"%s = %s", CString(words[0]).MakeUpper(), text));
}

void SetVarCommand(Session&, Words words) {
  resbuf value = RequireVariable(words[0]);
  const bool understood = std::visit(
      [&](auto& held) {
        if constexpr (requires { FromFieldText(words[1], held); })
          return FromFieldText(words[1], held);
        return false;
      },
      value.resval);
  if (!understood || !dvedSetVar(words[0], value))
    Refuse(L"%s cannot be set to \"%s\"", words[0], words[1]);
}

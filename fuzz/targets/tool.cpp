// The XML of a tool of any class: <Data kind="hatch"> ...what such a tool saves... </Data>.
#include "fuzz/harness/harness.h"
#include "host/catalog/catalog_manager.h"
#include "platform/xml/xml_text.h"

void FuzzOne(std::string_view input) {
  FuzzedHost host;
  const XmlNode data = ParseXml(input).root;
  if (!data || !data->IsNamed(L"Data")) return;
  const auto* stockTool = DvTcGetManager()->FindStockTool(data->Attribute(L"kind").value_or(L""));
  if (!stockTool) return;
  auto tool = stockTool->CreateTool();
  tool->SetName(L"Fuzzed");
  tool->SetToolData(data);
  host.GetPalette().Root().AddChild(std::move(tool));
  host.UseTools();
}

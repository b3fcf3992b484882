// What the tests of the styles share: drawings as documents, and a property's way through XML.
#pragma once

#include "platform/xml/xml_text.h"
#include "src/manager/tool_utils.h"
#include "src/manager/tools_manager.h"
#include "src/property/prop.h"
#include "src/resources/resource_library.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"

inline constexpr uint32_t kAsATool = APPLY_CREATE | APPLY_MAKE_CURRENT | APPLY_SAVE_CURRENT;

// The message source is a private base so that Told can hand the fixture itself to the tools
// manager, without tests using it as one.
class StyleTest : public HostTest, private CMessageSource {
 protected:
  // Closes whatever was open.
  static DvDbDatabase* Open(std::string_view body, std::string_view attributes = {}) {
    // A database pointer from an earlier Open must not be used after this, as its document is
    // closed here.
    dvDocManagerPtr()->closeAll();
    return dvDocManagerPtr()->addDocument(DrawingFrom(body, attributes))->database();
  }

  static void Capture(CProp& property, std::wstring_view name, DvDbDatabase* drawing) {
    property.SetValueText(name);
    // A failed ASSERT returns from Capture alone, so the calling test goes on with whatever the
    // property holds then.
    ASSERT_TRUE(property.RefreshFromDatabase(drawing));
  }

  static std::string Save(const CProp& property) {
    const XmlNode tool = DvTcCreateXmlElement(L"Tool");
    EXPECT_TRUE(property.WriteXml(tool));
    return WriteXml(*tool);
  }

  static bool Load(CProp& property, std::string_view xml) {
    return property.ReadXml(ParseXml(xml).root);
  }

  // Message boxes and queued messages, since the last call.
  std::string Told() {
    // The queue has to be reported before the output is taken, or its messages would be missing
    // from the result.
    ToolsManager().ReportErrorMessages(*this);
    return TakeOutput();
  }
};

// Replaces the first occurrence. Text without it fails the test but comes back unchanged, since a
// function that returns a value can't use ASSERT.
inline std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const size_t place = text.find(from);
  EXPECT_NE(place, text.npos) << from << " is not in " << text;
  return place == text.npos ? text : text.replace(place, from.size(), to);
}

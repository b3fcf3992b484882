/*
 * Checks that XML text survives writing and parsing, that the stream writer gives the same text as
 * the node tree, and how names are compared. It also fixes what a refused document reports and how
 * nodes move between trees. Trees are built with IXMLDOMNode::Create or ParseXml, and WriteXml
 * turns them back into text for the comparisons.
 */
#include <gtest/gtest.h>

#include "platform/xml/xml_text.h"
#include "tests/support/printers.h"

namespace {

TEST(Xml, EveryCharacterSurvivesInLeavesSectionsAndAttributes) {
  // The samples are those that plain writing would lose or break: outer blanks, CR LF that a
  // parser would turn into LF, "]]>" that would end a CDATA section, and U+0003 and U+FFFF, which
  // XML 1.0 does not allow.
  for (const CString text : {L"trailing ", L" ", L"a\r\nb\tc", L"]]>]]]>", L"<&\">",
                             L"\x03\x03_LINE", L"\uE0000041\uFFFF", L"\U0001F6AA"}) {
    const XmlNode root = IXMLDOMNode::Create(NODE_ELEMENT, L"Root");
    root->SetAttribute(L"value", text);
    for (const XmlNodeType type : {NODE_TEXT, NODE_CDATA_SECTION}) {
      const XmlNode content = IXMLDOMNode::Create(type);
      content->SetText(text);
      root->AppendChild(IXMLDOMNode::Create(NODE_ELEMENT, L"Leaf"));
      // AppendChild puts the new leaf last, so back() is the one just made. One leaf gets a text
      // node and the other a CDATA section.
      root->Children().back()->AppendChild(content);
    }
    const XmlNode read = ParseXml(WriteXml(*root)).root;
    ASSERT_TRUE(read) << WriteXml(*root);
    EXPECT_EQ(read->Attribute(L"value"), text);
    // The text of the root joins that of both leaves, hence the sample twice.
    EXPECT_EQ(read->Text(), text + text);
    EXPECT_EQ(WriteXml(*read), WriteXml(*root));
  }
}

// The same elements written one after another and as a tree: an element in an element, one that is
// empty, and a leaf of text, with the texts that need markup or escapes.
TEST(Xml, StreamWritesWhatTheTreeWrites) {
  const CString texts[] = {L"", L"plain", L"a\r\nb\tc \"<&>\"", L"\x03\uE000\uFFFF\U0001F6AA"};
  for (const CString& text : texts) {
    const XmlNode root = IXMLDOMNode::Create(NODE_ELEMENT, L"Root");
    root->SetAttribute(L"value", text);
    for (const wchar_t* name : {L"Outer", L"Empty", L"Group"})
      root->AppendChild(IXMLDOMNode::Create(NODE_ELEMENT, name));
    root->Children()[0]->AppendChild(IXMLDOMNode::Create(NODE_ELEMENT, L"Inner"));
    const XmlNode leaf = IXMLDOMNode::Create(NODE_ELEMENT, L"Leaf");
    leaf->SetText(text);
    root->Children()[2]->AppendChild(leaf);

    // Calls must nest as the elements do. Attribute comes right after the Open of its element,
    // before any child, and the last Close ends Root before Finish.
    XmlStreamWriter stream;
    stream.Open(L"Root");
    stream.Attribute(L"value", text);
    stream.Open(L"Outer");
    stream.Open(L"Inner");
    stream.Close();
    stream.Close();
    stream.Open(L"Empty");
    stream.Close();
    stream.Open(L"Group");
    stream.Open(L"Leaf");
    stream.Text(text);
    stream.Close();
    stream.Close();
    stream.Close();
    EXPECT_EQ(stream.Finish(), WriteXml(*root));
  }
}

TEST(Xml, NamesMatchWithoutCase) {
  // The whole name must match, so neither may be just the beginning of the other. Only case is
  // ignored: an umlaut does not match its base letter.
  const std::tuple<const wchar_t*, const wchar_t*, bool> cases[] = {
      {L"Image", L"image", true},
      {L"Image", L"IMAGES", false},
      {L"Images", L"image", false},
      {L"Gr\u00F6\u00DFe", L"GR\u00F6\u00DFE", true},
      {L"Gr\u00F6\u00DFe", L"Groesse", false},
      {L"a", L"\u00E4", false},
  };
  for (const auto& [name, asked, same] : cases) {
    EXPECT_EQ(IXMLDOMNode::Create(NODE_ELEMENT, name)->IsNamedNoCase(asked), same) << asked;
  }
}

TEST(Xml, RefusalsSayWhereAndWhy) {
  std::string deep;
  // Running up to and including the limit opens one element too many. The elements are not closed,
  // so the depth must be refused before the missing end tags are.
  for (int i = 0; i <= kMaxXmlDepth; ++i) deep += "<a>";
  const std::tuple<std::string, int, CString> cases[] = {
      {"<a>\n<b></a>", 2, L"mismatched tag"},
      {"\n\n<!DOCTYPE a [<!ENTITY e 'x'>]><a/>", 3, L"document type declarations are not allowed"},
      {deep, 1, L"elements are nested too deeply"},
  };
  for (const auto& [text, line, reason] : cases) {
    const ParsedXml parsed = ParseXml(text);
    EXPECT_FALSE(parsed.root);
    EXPECT_EQ(parsed.line, line);
    EXPECT_EQ(parsed.reason, reason);
  }
}

TEST(Xml, NodeOutlivesItsDocumentAndMovesToAnother) {
  // The parse result is a temporary that is gone after this statement, so the node has to stay
  // alive on its own.
  const XmlNode kept = ParseXml("<a><b>text</b></a>").root->Children().front();
  const XmlNode first = ParseXml("<first/>").root;
  const XmlNode second = ParseXml("<second/>").root;
  first->AppendChild(kept);
  // Appending takes the node out of its former parent, which leaves first empty.
  second->AppendChild(kept);
  EXPECT_TRUE(first->Children().empty());
  EXPECT_EQ(second->Text(), L"text");
  // second is now the parent of kept. Putting it below its own child would close a cycle, so the
  // call is refused.
  EXPECT_FALSE(kept->AppendChild(second));
}

}  // namespace

// XML trees to and from UTF-8 text. Whatever is written can be read again: white space between
// elements is dropped, and in a leaf, a CDATA section or an attribute every character survives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/xml_node.h"

inline constexpr int kMaxXmlDepth = 128;

struct ParsedXml {
  XmlNode root;  // null when the text is refused
  int line = 0;
  CString reason;
};

// Refuses malformed text, document type declarations and nesting beyond kMaxXmlDepth.
ParsedXml ParseXml(std::string_view text);

// An indented document with `root` as its element.
std::string WriteXml(const IXMLDOMNode& root);

// Writes the text that WriteXml would write for a tree of elements, one element after another
// without making the tree. An element holds either elements or text, never both.
class XmlStreamWriter {
 public:
  XmlStreamWriter();

  // Starts a child of the element that is open, or the root.
  void Open(std::wstring_view name);
  // Of the open element, before anything that it holds.
  void Attribute(std::wstring_view name, std::wstring_view value);
  // All that the open element holds.
  void Text(std::wstring_view text);
  void Close();
  // The document, once every element is closed.
  std::string Finish();

 private:
  struct OpenElement {
    std::string name;
    bool started = false;  // its start tag is ended
    bool holdsElements = false;
  };

  void EndStartTag(OpenElement& element);

  std::string out_;
  std::vector<OpenElement> open_;
};

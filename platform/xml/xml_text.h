// XML trees to and from UTF-8 text. Whatever is written can be read again: white space between
// elements is dropped, and in a leaf, a CDATA section or an attribute every character survives.
#pragma once

#include <string>
#include <string_view>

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

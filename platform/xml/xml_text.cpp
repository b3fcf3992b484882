/*
 * Turns XML text into a node tree with Expat, and writes XML either from such a tree or piece by
 * piece through XmlStreamWriter. The parser's handlers gather character data in one buffer and
 * give it to a node when a tag or a CDATA boundary ends the run. Both writers share the same
 * escaping, which the parser undoes. Calls to the stream writer must nest: Open, then the
 * attributes, then text or inner elements, then Close, with Finish after the last one.
 */
#include "platform/xml/xml_text.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace {

// XML has no way to write most control characters, nor U+FFFE and U+FFFF. Those, and this
// private-use character itself, are written as this character and four hexadecimal digits.
constexpr std::string_view kEscape = "\uE000";
constexpr size_t kEscapeDigits = 4;

// The escape character followed by "0007" becomes the control character 7, and followed by "E000"
// becomes the escape character itself. With fewer than four hexadecimal digits after it, it is
// kept as ordinary text.
std::string Unescaped(std::string_view text) {
  std::string result;
  for (size_t at; (at = text.find(kEscape)) != text.npos;) {
    result += text.substr(0, at);
    text.remove_prefix(at + kEscape.size());
    const std::string_view digits = text.substr(0, kEscapeDigits);
    uint16_t code = 0;
    const char* const end =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr;
    // A text that ends too early fails this test as well, since parsing then stops before the
    // fourth digit.
    if (end == digits.data() + kEscapeDigits) {
      result += ToUtf8(std::wstring(1, code));
      text.remove_prefix(kEscapeDigits);
    } else {
      result += kEscape;
    }
  }
  result += text;
  return result;
}

bool IsBlank(std::string_view text) {
  // The bytes are taken as unsigned so that those of UTF-8 characters beyond ASCII count as text,
  // not as values below a blank.
  return std::ranges::all_of(text, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

class XmlParser {
 public:
  XmlParser() {
    XML_SetUserData(Expat(), this);
    XML_SetElementHandler(Expat(), Handler<&XmlParser::StartElement>,
                          Handler<&XmlParser::EndElement>);
    XML_SetCharacterDataHandler(Expat(), Handler<&XmlParser::Characters>);
    XML_SetCdataSectionHandler(Expat(), Handler<&XmlParser::KeepMixedText>,
                               Handler<&XmlParser::EndCData>);
    XML_SetStartDoctypeDeclHandler(Expat(), Handler<&XmlParser::StartDoctype>);
  }

  // Expat takes the length as an int, so the text goes in pieces of one mebibyte, the last marked
  // as final. The loop runs once even for an empty text, so that Expat can report the missing
  // root.
  ParsedXml Parse(std::string_view text) {
    constexpr size_t kChunk = 1 << 20;
    do {
      const std::string_view chunk = text.substr(0, kChunk);
      text.remove_prefix(chunk.size());
      if (XML_Parse(Expat(), chunk.data(), static_cast<int>(chunk.size()), text.empty()) !=
          XML_STATUS_OK) {
        // After Refuse, Expat would only say that parsing was aborted, so the parser's own reason
        // comes first.
        if (refusal_.IsEmpty()) refusal_ = FromUtf8(XML_ErrorString(XML_GetErrorCode(Expat())));
        return {.line = Line(), .reason = refusal_};
      }
    } while (!text.empty());
    return {.root = root_};
  }

 private:
  // Makes a plain function, as Expat's C interface needs, from a member function; the object
  // arrives as the user data.
  template <auto kMember, class... Arguments>
  static void Handler(void* self, Arguments... arguments) {
    auto& parser = *static_cast<XmlParser*>(self);
    // Expat may still deliver some events after it is told to stop. An element refused for its
    // depth was never opened, so handling its end would close the wrong one.
    if (parser.refusal_.IsEmpty()) (parser.*kMember)(arguments...);
  }

  XML_Parser Expat() const { return expat_.get(); }
  int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(Expat())); }

  void Refuse(const wchar_t* reason) {
    refusal_ = reason;
    XML_StopParser(Expat(), XML_FALSE);
  }

  void StartDoctype(const char*, const char*, const char*, int) {
    Refuse(L"document type declarations are not allowed");
  }

  void StartElement(const char* name, const char** attributes) {
    // Tested before a node is made. The limit also bounds the recursion of Text, Clone and the
    // writer on a parsed tree.
    if (++depth_ > kMaxXmlDepth) return Refuse(L"elements are nested too deeply");
    XmlNode element = new IXMLDOMNode(NODE_ELEMENT, name);
    element->line_ = Line();
    // Expat counts names and values separately, so three attributes are reported as 6.
    element->attributes_.reserve(XML_GetSpecifiedAttributeCount(Expat()) / 2);
    for (; *attributes; attributes += 2) {
      element->attributes_.push_back({attributes[0], Unescaped(attributes[1])});
    }
    // Text before a child belongs to the element still open, so it must be stored before open_
    // changes. At the root the buffer is empty, and the null open_ is not touched.
    KeepMixedText();
    // The plain pointer is taken before the element is moved into its owner, which is the parent's
    // child list or root_.
    IXMLDOMNode* const parent = std::exchange(open_, element);
    if (parent) {
      parent->Adopt(std::move(element));
    } else {
      root_ = std::move(element);
    }
  }

  void EndElement(const char*) {
    // An element without children keeps its text even when blank. Taking it empties the buffer, so
    // the next call adds nothing; beside children, blank text is dropped there instead.
    if (open_->children_.empty()) open_->text_ = TakeText();
    KeepMixedText();
    open_ = open_->parent_;
    --depth_;
  }

  // Expat may split one run of text over several calls, so nothing is decided about it here.
  void Characters(const char* text, int length) { text_.append(text, length); }

  // Sections that follow one another are one text that had to be split.
  void EndCData() {
    // The buffer holds only this section, as its start has flushed what came before. Blank text
    // between two sections is dropped, so they still join, but other text becomes a node that
    // keeps them apart.
    if (open_->children_.empty() || open_->children_.back()->type_ != NODE_CDATA_SECTION) {
      open_->Adopt(IXMLDOMNode::Create(NODE_CDATA_SECTION));
    }
    open_->children_.back()->text_ += TakeText();
  }

  void KeepMixedText() {
    if (IsBlank(text_)) return text_.clear();
    open_->Adopt(IXMLDOMNode::Create(NODE_TEXT));
    open_->children_.back()->text_ = TakeText();
  }

  // Escapes are undone only on the complete run, because one may be split between two calls of
  // Characters.
  std::string TakeText() {
    std::string text = Unescaped(text_);
    text_.clear();
    return text;
  }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_{XML_ParserCreate(nullptr),
                                                                      XML_ParserFree};
  XmlNode root_;
  IXMLDOMNode* open_ = nullptr;
  int depth_ = 0;
  std::string text_;
  CString refusal_;
};

namespace {

enum class Place { kText, kAttribute, kCData };

// What stands for a character that would be taken for markup or be normalised away.
std::string_view MarkupFor(char character, Place place, const std::string& out) {
  // A section cannot contain "]]>", so "a]]>b" is written as one section ending in "a]]" and
  // another starting with ">b". The output is examined because the brackets have already been
  // written. EndCData joins the two again.
  if (place == Place::kCData) return character == '>' && out.ends_with("]]") ? "]]><![CDATA[>" : "";
  const bool attribute = place == Place::kAttribute;
  switch (character) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '\r':
      return "&#13;";
    case '"':
      return attribute ? "&quot;" : "";
    // As a plain character in an attribute, a line break or tab would be read back as a blank; a
    // character reference survives.
    case '\n':
      return attribute ? "&#10;" : "";
    case '\t':
      return attribute ? "&#9;" : "";
    default:
      return "";
  }
}

// The bytes of the first character when only the escape can carry it, else 0.
size_t UnwritableLength(std::string_view text) {
  const auto first = static_cast<unsigned char>(text.front());
  // The comparison gives a length of 1 or 0. A carriage return arrives here only from a CDATA
  // section, since MarkupFor handles it elsewhere.
  if (first < 0x80) return first < ' ' && first != '\n' && first != '\t';
  // The three characters compared here each take three bytes in UTF-8, so one prefix length serves
  // them all.
  const std::string_view character = text.substr(0, kEscape.size());
  const bool unwritable = character == kEscape || character == "\uFFFE" || character == "\uFFFF";
  return unwritable ? character.size() : 0;
}

// Markup is tried first, then the escape, and what remains is copied byte by byte, which keeps
// longer UTF-8 characters intact.
void WriteText(std::string& out, std::string_view text, Place place) {
  while (!text.empty()) {
    if (const std::string_view markup = MarkupFor(text.front(), place, out); !markup.empty()) {
      out += markup;
      text.remove_prefix(1);
    } else if (const size_t length = UnwritableLength(text)) {
      out += kEscape;
      // Control character 7 gives "0007" after the escape character.
      out += ToUtf8(Format(L"%04X", FromUtf8(text.substr(0, length))[0]));
      text.remove_prefix(length);
    } else {
      out += text.front();
      text.remove_prefix(1);
    }
  }
}

// Leaves out whatever needs treatment in any Place, including ">" for CDATA sections, so that text
// passing this test can be copied unchanged.
bool IsPlainAscii(wchar_t character) {
  return character >= L' ' && character < 0x7F && character != L'&' && character != L'<' &&
         character != L'>' && character != L'"';
}

// As its UTF-8 would be written, but without converting the text when it is plain ASCII, as the
// texts of drawings nearly always are.
void WriteText(std::string& out, std::wstring_view text, Place place) {
  if (!std::ranges::all_of(text, IsPlainAscii)) return WriteText(out, ToUtf8(text), place);
  const size_t start = out.size();
  out.resize(start + text.size());
  std::ranges::transform(text, out.begin() + static_cast<std::ptrdiff_t>(start),
                         [](wchar_t character) { return static_cast<char>(character); });
}

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

void StartLine(std::string& out, int depth) { (out += '\n').append(2 * depth, ' '); }

}  // namespace

class XmlWriter {
 public:
  std::string Write(const IXMLDOMNode& root) {
    out_ = kDeclaration;
    WriteNode(root, 0);
    out_ += '\n';
    return std::move(out_);
  }

 private:
  void WriteNode(const IXMLDOMNode& node, int depth) {
    if (node.type_ == NODE_ELEMENT) return WriteElement(node, depth);
    if (node.type_ == NODE_TEXT) return WriteText(out_, node.text_, Place::kText);
    out_ += "<![CDATA[";
    WriteText(out_, node.text_, Place::kCData);
    out_ += "]]>";
  }

  void WriteElement(const IXMLDOMNode& element, int depth) {
    (out_ += '<') += element.name_;
    for (const auto& [name, value] : element.attributes_) {
      ((out_ += ' ') += name) += "=\"";
      WriteText(out_, value, Place::kAttribute);
      out_ += '"';
    }
    if (element.text_.empty() && element.children_.empty()) {
      out_ += "/>";
      return;
    }
    out_ += '>';
    WriteText(out_, element.text_, Place::kText);
    // Line breaks are added only where the parser will drop them again: between elements, with no
    // text beside them. Next to text or a CDATA section they could become part of the content.
    const bool indented =
        element.text_.empty() && std::ranges::all_of(element.children_, [](const XmlNode& child) {
          return child->type_ == NODE_ELEMENT;
        });
    for (const XmlNode& child : element.children_) {
      if (indented) StartLine(out_, depth + 1);
      WriteNode(*child, depth + 1);
    }
    if (indented) StartLine(out_, depth);
    ((out_ += "</") += element.name_) += '>';
  }

  std::string out_;
};

XmlStreamWriter::XmlStreamWriter() : out_(kDeclaration) {}

void XmlStreamWriter::Open(std::wstring_view name) {
  if (!open_.empty()) {
    // The reference is used before the new element is added, as growing the list may move its
    // entries.
    EndStartTag(open_.back());
    open_.back().holdsElements = true;
    // The count of open elements before the new one is its depth: a child of the root is indented
    // by two blanks.
    StartLine(out_, static_cast<int>(open_.size()));
  }
  std::string& element = open_.emplace_back().name;
  element = ToUtf8(name);
  (out_ += '<') += element;
}

// The start tag must still be unfinished, so this has to come before any text or inner element.
void XmlStreamWriter::Attribute(std::wstring_view name, std::wstring_view value) {
  // A name is written as it is, as the tree's writer writes it. Names are plain ASCII nearly
  // always, and their text is then the same without being converted.
  out_ += ' ';
  if (std::ranges::all_of(name, IsPlainAscii)) {
    WriteText(out_, name, Place::kAttribute);
  } else {
    out_ += ToUtf8(name);
  }
  out_ += "=\"";
  WriteText(out_, value, Place::kAttribute);
  out_ += '"';
}

void XmlStreamWriter::Text(std::wstring_view text) {
  // Returning before the start tag is ended lets an element with empty text still close as "/>".
  if (text.empty()) return;
  EndStartTag(open_.back());
  WriteText(out_, text, Place::kText);
}

void XmlStreamWriter::Close() {
  const OpenElement& element = open_.back();
  if (!element.started) {
    out_ += "/>";
  } else {
    // The closing element is still in the list, so one less than the size is its own depth,
    // matching the indent that Open gave it.
    if (element.holdsElements) StartLine(out_, static_cast<int>(open_.size()) - 1);
    ((out_ += "</") += element.name) += '>';
  }
  // Comes last because the reference above points into the list.
  open_.pop_back();
}

std::string XmlStreamWriter::Finish() {
  out_ += '\n';
  return std::move(out_);
}

void XmlStreamWriter::EndStartTag(OpenElement& element) {
  // The flag is set on the first call, so the bracket is written once however much content
  // follows.
  if (!std::exchange(element.started, true)) out_ += '>';
}

// An Expat parser reads a single document, so each call makes its own.
ParsedXml ParseXml(std::string_view text) { return XmlParser().Parse(text); }

std::string WriteXml(const IXMLDOMNode& root) { return XmlWriter().Write(root); }

#include "host/db/text.h"

#include <algorithm>

#include "host/db/records.h"
#include "host/db/reserved_strings.h"

DV_DEFINE_CLASS(DvDbLettering, DvDbEntity);
DV_DEFINE_CLASS(DvDbText, DvDbLettering);
DV_DEFINE_CLASS(DvDbMText, DvDbLettering);
DV_DEFINE_CLASS(DvDbAttributeDefinition, DvDbText);
DV_DEFINE_CLASS(DvDbAttribute, DvDbText);

namespace {

constexpr double kLineSpacing = 5.0 / 3;
constexpr int kAttachmentsPerRow = 3;
// Formatting codes of a paragraph: those with an argument up to a semicolon, and the switches.
constexpr std::wstring_view kCodesWithArgument = L"ACFHQTWcfp";
constexpr std::wstring_view kSwitchCodes = L"KLOklo";

CStringArray PlainParagraphs(std::wstring_view contents) {
  CStringArray paragraphs(1);
  for (size_t at = 0; at < contents.size(); ++at) {
    const bool escaped = contents[at] == L'\\' && at + 1 < contents.size();
    const wchar_t character = contents[escaped ? ++at : at];
    if (character == (escaped ? L'P' : L'\n')) {
      paragraphs.emplace_back();
    } else if (!escaped) {
      if (character != L'{' && character != L'}') paragraphs.back() += character;
    } else if (kCodesWithArgument.find(character) != std::wstring_view::npos) {
      at = std::min(contents.find(L';', at), contents.size());
    } else if (kSwitchCodes.find(character) == std::wstring_view::npos) {
      paragraphs.back() += character == L'~' ? L' ' : character;
    }
  }
  return paragraphs;
}

// The words at the start of a text that fit the width; at least one.
std::wstring_view FirstLine(std::wstring_view text, double height, double width) {
  const auto endOfWord = [&](size_t from) { return std::min(text.find(L' ', from), text.size()); };
  size_t end = endOfWord(0);
  while (end < text.size()) {
    const size_t next = endOfWord(end + 1);
    if (DvGiText{.height = height, .text = text.substr(0, next)}.width() > width) break;
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace

void DvDbLettering::completeFor(const DvDbDatabase& database) {
  DvDbEntity::completeFor(database);
  if (!style_.isNull()) return;
  setTextStyle(FindRecord<DvDbTextStyleTableRecord>(
      database, dvdbGetReservedString(ReservedString::kStandard)));
}

void DvDbLettering::transformBy(const DvGeMatrix3d& transform) {
  const DvGeVector3d along = DvGeVector3d::atAngle(rotation_);
  write(position_, transform * position_);
  height_ *= (transform * DvGeVector3d{-along.y, along.x}).length();
  rotation_ = (transform * along).angle();
}

void DvDbLettering::visitFields(DvDbFieldVisitor& visit) {
  visit(L"position", position_);
  visit(L"height", height_);
  visit(L"rotation", rotation_);
  visit(L"style", style_, DvDbTextStyleTableRecord::desc());
  DvDbEntity::visitFields(visit);
}

DvDbDescription DvDbLettering::describeAs(std::wstring_view kind, CString text) const {
  return {kind,
          {{L"text", std::move(text)},
           {L"at", ListedText(position_)},
           {L"height", ListedText(height_)},
           {L"style", RecordName(style_)}}};
}

void DvDbText::worldDraw(DvGiWorldDraw& draw) const {
  draw.text({position(), height(), rotation(), text_});
}

void DvDbText::visitFields(DvDbFieldVisitor& visit) {
  visit(L"text", text_);
  DvDbLettering::visitFields(visit);
}

CStringArray DvDbMText::lines() const {
  CStringArray paragraphs = PlainParagraphs(contents_);
  if (width_ == 0) return paragraphs;
  CStringArray lines;
  for (std::wstring_view rest : paragraphs) {
    do {
      lines.emplace_back(FirstLine(rest, height(), width_));
      rest.remove_prefix(std::min(lines.back().View().size() + 1, rest.size()));
    } while (!rest.empty());
  }
  return lines;
}

void DvDbMText::worldDraw(DvGiWorldDraw& draw) const {
  const CStringArray texts = lines();
  const auto [row, column] = std::div(attachment_ - kTopLeft, kAttachmentsPerRow);
  const double step = height() * kLineSpacing;
  const double boxHeight = height() + step * static_cast<double>(texts.size() - 1);
  double baseLine = boxHeight * row / 2 - height();
  for (const CString& text : texts) {
    DvGiText line{.height = height(), .rotation = rotation(), .text = text};
    const DvGeVector3d offset{-line.width() * column / 2, baseLine};
    line.position = position() + offset.rotatedBy(rotation());
    draw.text(line);
    baseLine -= step;
  }
}

void DvDbMText::transformBy(const DvGeMatrix3d& transform) {
  edit(width_) *= (transform * DvGeVector3d::atAngle(rotation())).length();
  DvDbLettering::transformBy(transform);
}

DvDbDescription DvDbMText::describe() const { return describeAs(L"mtext", contents_); }

void DvDbMText::visitFields(DvDbFieldVisitor& visit) {
  visit(L"text", contents_);
  visit(L"attachment", attachment_);
  visit(L"width", width_);
  DvDbLettering::visitFields(visit);
}

bool DvDbMText::hasSoundFields() const {
  return DvDbLettering::hasSoundFields() && attachment_ >= kTopLeft &&
         attachment_ <= kBottomRight && width_ >= 0;
}

// One that waits for a value shows its tag.
void DvDbAttributeDefinition::worldDraw(DvGiWorldDraw& draw) const {
  if (!settings_.constant) {
    draw.text({position(), height(), rotation(), settings_.tag});
  } else if (!settings_.invisible) {
    DvDbText::worldDraw(draw);
  }
}

DvDbDescription DvDbAttributeDefinition::describe() const {
  DvDbDescription description = describeAs(L"attdef", textString());
  description.details.emplace_back(L"tag", settings_.tag);
  return description;
}

void DvDbAttributeDefinition::visitFields(DvDbFieldVisitor& visit) {
  visit(L"tag", settings_.tag);
  visit(L"prompt", settings_.prompt);
  visit(L"invisible", settings_.invisible);
  visit(L"constant", settings_.constant);
  visit(L"preset", settings_.preset);
  DvDbText::visitFields(visit);
}

void DvDbAttribute::setAttributeFromBlock(const DvDbAttributeDefinition& definition,
                                          const DvGeMatrix3d& blockTransform) {
  setPropertiesFrom(definition);
  setTextStyle(definition.textStyle());
  setTextString(definition.textString());
  setPosition(definition.position());
  setHeight(definition.height());
  setRotation(definition.rotation());
  tag_ = definition.settings().tag;
  invisible_ = definition.settings().invisible;
  transformBy(blockTransform);
}

void DvDbAttribute::worldDraw(DvGiWorldDraw& draw) const {
  if (!invisible_) DvDbText::worldDraw(draw);
}

void DvDbAttribute::visitFields(DvDbFieldVisitor& visit) {
  visit(L"tag", tag_);
  visit(L"invisible", invisible_);
  DvDbText::visitFields(visit);
}

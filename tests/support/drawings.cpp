/*
 * Makes drawings from XML text by way of a temporary file and the ordinary reader, and turns
 * drawings into text that tests can compare.
 */
#include "tests/support/drawings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/db/block_record.h"
#include "host/db/files/dwg_format.h"
#include "host/util/utilities.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

std::unique_ptr<DvDbDatabase> DrawingFrom(std::string_view body, std::string_view attributes) {
  const TemporaryFile file(DvUt::GetTempFile(L"test", L".dwg"));
  WriteWholeFile(file.Path(),
                 "<Drawing " + std::string(attributes) + ">" + std::string(body) + "</Drawing>",
                 Durability::kTemporary);
  auto database = std::make_unique<DvDbDatabase>();
  // Damage fails the test and prints the reader's report, but the database is returned all the
  // same.
  EXPECT_EQ(database->readDwgFile(file.Path()), eOk) << ToUtf8(database->readReport());
  return database;
}

std::string DrawingText(const DvDbDatabase& database) { return WriteDwg(database).value(); }

DvDbObjectIdArray ModelSpaceIds(const DvDbDatabase& database) {
  return Peek<DvDbBlockTableRecord>(ModelSpaceId(database))->entityIds();
}

std::vector<std::string> Outline(const DvDbDatabase& database) {
  std::vector<std::string> lines;
  for (const DvDbObjectId id : ModelSpaceIds(database)) {
    const auto* entity = Peek<DvDbEntity>(id);
    const DvDbExtents box = entity->getGeomExtents();
    lines.push_back(ToUtf8(Format(L"%s %s", entity->describe().kind, ListedText(box))));
  }
  return lines;
}

std::string Dxf(const std::string& words, const std::string& lineEnd) {
  std::istringstream in(words);
  std::string text;
  // Words are split at white space, so a value cannot contain any, and a last code without a value
  // is dropped. "0 LINE" becomes "  0" and "LINE" on two lines.
  for (std::string code, value; in >> code >> value;) {
    text += "  " + code + lineEnd + value + lineEnd;
  }
  return text;
}

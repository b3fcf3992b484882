// Drawings made from text, and turned back into it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/database.h"

// Reads the body of a <Drawing> element, which has these attributes. Damage fails the test.
std::unique_ptr<DvDbDatabase> DrawingFrom(std::string_view body, std::string_view attributes = {});

// What saving would write.
std::string DrawingText(const DvDbDatabase& database);

DvDbObjectIdArray ModelSpaceIds(const DvDbDatabase& database);

// For each entity of model space, its kind and extents: "line 0,0,10,5".
std::vector<std::string> Outline(const DvDbDatabase& database);

// A .dxf file as other programs write it, from words that alternate codes and values.
std::string Dxf(const std::string& words, const std::string& lineEnd = "\n");

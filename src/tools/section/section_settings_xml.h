// The element "SectionSettings": one child for each type of section, in that one for each kind of
// geometry, and in that the properties that the host supports for the pair.
#pragma once

#include "host/db/section_settings.h"
#include "platform/xml/xml_node.h"

// What is missing or unknown has its default, as has everything without an element.
DvDbSectionSettings ReadSectionSettings(const IXMLDOMNode* element);
void WriteSectionSettings(const DvDbSectionSettings& settings, IXMLDOMNode* element);

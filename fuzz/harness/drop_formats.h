// The first byte of an input of the drop target. They are letters so that cases can be typed.
#pragma once

enum DropFormat : char {
  kNative = 'N',
  kFiles = 'F',
  kButtons = 'B',
  kLinks = 'L',  // one a line
  kPackage = 'P',
  kAddress = 'A',  // and any other byte
};

// The status codes of the host. Plug-ins answer in the same code space, so the numbers are fixed.
#pragma once

#include <cstdint>

enum ErrorStatus : int32_t {
  eOk = 0,
  eNotImplemented = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eNotCreated = 6,
  eNullObjectPointer = 15,
  eNullObjectId = 16,
  eUnknownObjectId = 17,
  eKeyNotFound = 22,
  eDuplicateKey = 32,
  eAlreadyInDatabase = 33,
  eInvalidImage = 44,
  eBlockNotSaved = 47,
  eFileAccessError = 72,
  eFileDamaged = 73,
  eFileNotFound = 76,
  eWasErased = 80,
  eWasOpenForRead = 82,
  eWasOpenForWrite = 83,
  eExternalReference = 96,
  eSelfReference = 97,
  eNoDatabase = 124,
  eNoCatalogEntry = 137,
  eNotAvailable = 335,
  eNoDescriptor = 337,
  eHatchTooDense = 420,
  eFileInUse = 433,
  eNoPaletteSite = 506,
  eWrongObjectType = 600,
};

// The automation interface of the block tool. The rotation is in radians.
#pragma once

#include "src/typelib/style_tool_interfaces.h"

enum : DISPID {
  DISPID_BLOCK_NAME = 0x800,
  DISPID_BLOCK_SOURCE_FILE = 0x801,
  DISPID_BLOCK_INSERT_AS = 0x802,
  DISPID_BLOCK_XREF_TYPE = 0x803,
  DISPID_BLOCK_SCALE = 0x804,
  DISPID_BLOCK_AUXILIARY_SCALE = 0x805,
  DISPID_BLOCK_ROTATION = 0x806,
  DISPID_BLOCK_PROMPT_ROTATION = 0x807,
  DISPID_BLOCK_EXPLODE = 0x808,
  // This id and the next have no accessors in the interface below. Their numbers are taken all the
  // same, so a new property needs another one.
  DISPID_BLOCK_TYPE = 0x809,
  DISPID_BLOCK_TYPE_EX = 0x900,
};

// Clients that call through the vtable find an accessor by its position. A method put between two
// others would shift all that follow, so the order is part of the contract along with the IID.
struct IDravBlockTool : IDravGenPropTool {
  static constexpr IID kIid = "{95D87A8B-133E-4373-83AC-8B3AA6379CFD}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT get_BlockName(BSTR* value) = 0;
  virtual HRESULT put_BlockName(BSTR value) = 0;
  virtual HRESULT get_SourceFile(BSTR* value) = 0;
  virtual HRESULT put_SourceFile(BSTR value) = 0;
  virtual HRESULT get_InsertAs(int32_t* value) = 0;
  virtual HRESULT put_InsertAs(int32_t value) = 0;
  virtual HRESULT get_XrefType(int32_t* value) = 0;
  virtual HRESULT put_XrefType(int32_t value) = 0;
  virtual HRESULT get_Scale(double* value) = 0;
  virtual HRESULT put_Scale(double value) = 0;
  // A string, unlike Scale, which is a number; the two are separate properties with separate ids.
  virtual HRESULT get_AuxiliaryScale(BSTR* value) = 0;
  virtual HRESULT put_AuxiliaryScale(BSTR value) = 0;
  // A quarter turn is about 1.5708, not 90.
  virtual HRESULT get_Rotation(double* value) = 0;
  virtual HRESULT put_Rotation(double value) = 0;
  virtual HRESULT get_PromptRotation(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_PromptRotation(VARIANT_BOOL value) = 0;
  virtual HRESULT get_Explode(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Explode(VARIANT_BOOL value) = 0;
};

// The automation interface of the multileader tool.
#pragma once

#include "src/typelib/style_tool_interfaces.h"

enum : DISPID {
  DISPID_MLEADER_STYLE = 0x2200,
  DISPID_MLEADER_CONTENT_TYPE = 0x2201,
  DISPID_MLEADER_DEFAULT_TEXT = 0x2202,
  // The left attachment is 0x2203 but the right one is 0x220C, at the end of the list. Neither id
  // can be worked out from the other.
  DISPID_MLEADER_LEFT_ATTACHMENT = 0x2203,
  DISPID_MLEADER_BLOCK_TYPE = 0x2204,
  DISPID_MLEADER_BLOCK_ATTACHMENT = 0x2205,
  DISPID_MLEADER_LEADER_TYPE = 0x2206,
  DISPID_MLEADER_HORIZONTAL_LANDING = 0x2207,
  DISPID_MLEADER_LANDING_GAP = 0x2208,
  DISPID_MLEADER_SOURCE_BLOCK = 0x2209,
  // The numbering goes on in hexadecimal here, from 0x2209 to 0x220A, without the jump to 0x2210
  // that the hatch ids make at the same place.
  DISPID_MLEADER_SOURCE_BLOCK_FILE = 0x220A,
  DISPID_MLEADER_SCALE = 0x220B,
  DISPID_MLEADER_RIGHT_ATTACHMENT = 0x220C,
};

// The choices are the host's numbers. One that is -1 is left to the multileader style.
struct IDravMLeaderTool : IDravGenPropTool {
  static constexpr IID kIid = "{4CEE87EC-F54B-4258-9266-1FC30B91FE9E}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT get_MLeaderStyle(BSTR* name) = 0;
  virtual HRESULT put_MLeaderStyle(BSTR name) = 0;
  virtual HRESULT get_ContentType(int32_t* type) = 0;
  virtual HRESULT put_ContentType(int32_t type) = 0;
  virtual HRESULT get_DefaultText(BSTR* text) = 0;
  virtual HRESULT put_DefaultText(BSTR text) = 0;
  virtual HRESULT get_TextLeftAttachment(int32_t* place) = 0;
  virtual HRESULT put_TextLeftAttachment(int32_t place) = 0;
  virtual HRESULT get_TextRightAttachment(int32_t* place) = 0;
  virtual HRESULT put_TextRightAttachment(int32_t place) = 0;
  // The name of the block. The file it comes from is a separate property, SourceBlockFile, with
  // its own id.
  virtual HRESULT get_SourceBlock(BSTR* name) = 0;
  virtual HRESULT put_SourceBlock(BSTR name) = 0;
  // Which of the host's predefined blocks the source block is.
  virtual HRESULT get_BlockType(int32_t* type) = 0;
  virtual HRESULT put_BlockType(int32_t type) = 0;
  // The attachment of a block is kept apart from the left and right attachments, which are for
  // text.
  virtual HRESULT get_BlockAttachment(int32_t* place) = 0;
  virtual HRESULT put_BlockAttachment(int32_t place) = 0;
  virtual HRESULT get_LeaderType(int32_t* type) = 0;
  virtual HRESULT put_LeaderType(int32_t type) = 0;
  // An int32_t like the other choices, and not a VARIANT_BOOL, which leaves room for -1.
  // VARIANT_TRUE has that very value, so passing it here would not mean "on" but the choice of the
  // style.
  virtual HRESULT get_HorizontalLanding(int32_t* landing) = 0;
  virtual HRESULT put_HorizontalLanding(int32_t landing) = 0;
  // A distance and not one of the host's numbered choices, hence a double.
  virtual HRESULT get_LandingGapDistance(double* gap) = 0;
  virtual HRESULT put_LandingGapDistance(double gap) = 0;
  virtual HRESULT get_SourceBlockFile(BSTR* path) = 0;
  virtual HRESULT put_SourceBlockFile(BSTR path) = 0;
  virtual HRESULT get_Scale(double* scale) = 0;
  virtual HRESULT put_Scale(double scale) = 0;
};

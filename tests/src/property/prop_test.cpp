/*
 * Checks CProp, a typed value that reads and writes itself as XML at a place chosen by its flags.
 * Most tests build a property with Make, set or read a value, and compare either the value or the
 * XML that Written returns. Between them they fix the round trip, the range rules for loading and
 * setting, the handling of unreadable text, and the lists of named choices.
 */
#include "src/property/prop.h"

#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "tests/support/host_test.h"

namespace {

using testing::ElementsAre;
using Prop = HostTest;

// Every property gets node P and attribute a, which is why the XML in the tests uses these names.
std::unique_ptr<CProp> Make(DVTCTOOLS_PROPTYPE type, uint32_t flags) {
  auto property = std::make_unique<CProp>(type);
  property->Init({.flags = flags, .node = L"P", .attribute = L"a"});
  return property;
}

std::string Written(const CProp& property) {
  const XmlNode node = Xml("<Tool/>");
  EXPECT_TRUE(property.WriteXml(node));
  return InnerXml(node);
}

TEST_F(Prop, FlagsChooseWhereTheValueStands) {
  const std::string propValue =
      R"(<PropValue unspecified="FALSE" valueType="3" value="0.3333333333333333"/>)";
  const std::pair<uint32_t, std::string> cases[] = {
      {PROPF_XML_BASICPROPINFO | PROPF_XML_TEXT,
       "<P><BasicPropInfo>" + propValue + "</BasicPropInfo></P>"},
      {PROPF_XML_PROPVALUE, "<P>" + propValue + "</P>"},
      {PROPF_XML_RESSTRING, "<P>0.3333333333333333</P>"},
      {PROPF_XML_TEXT | PROPF_XML_CDATA, "<P><![CDATA[0.3333333333333333]]></P>"},
      {PROPF_XML_ATTRIBUTE, R"(<P a="0.3333333333333333"/>)"},
  };
  for (const auto& [flags, xml] : cases) {
    const auto written = Make(PROPTYPE_DOUBLE, flags);
    // One third needs all its sixteen digits to come back as the same double, so a shorter output
    // format would fail here.
    written->SetDouble(1.0 / 3);
    EXPECT_EQ(Written(*written), xml);
    // Starts out unspecified, so the check below proves that reading clears the flag, and does so
    // without marking the property as modified.
    const auto read = Make(PROPTYPE_DOUBLE, flags | PROPF_UNSPECIFIED);
    EXPECT_TRUE(read->ReadXml(Xml("<Tool>" + xml + "</Tool>")));
    EXPECT_EQ(read->GetDouble(), 1.0 / 3) << xml;
    EXPECT_FALSE(read->IsUnspecified() || read->IsModified());
  }
}

TEST_F(Prop, NumbersThatAreReadAreBroughtIntoRange) {
  // Whole turns are taken off and the sign stays: 7 becomes about 0.717 and -13 about -0.434,
  // while 6 is under one turn and is kept. An angle too large for a double becomes 0. A positive
  // property falls back to 1 for what is not a number, negative or nearly zero.
  const std::tuple<uint32_t, std::string, double> cases[] = {
      {PROPF_ANGLE, "7", 7 - kTwoPi}, {PROPF_ANGLE, "-13", -13 + 2 * kTwoPi},
      {PROPF_ANGLE, "6", 6},          {PROPF_ANGLE, "1e300", std::fmod(1e300, kTwoPi)},
      {PROPF_ANGLE, "1e999", 0},      {PROPF_POSITIVE, "nan", 1},
      {PROPF_POSITIVE, "1e-7", 1},    {PROPF_POSITIVE, "-2", 1},
  };
  for (const auto& [flag, text, value] : cases) {
    const auto property = Make(PROPTYPE_DOUBLE, PROPF_XML_PROPVALUE | flag);
    property->ReadXml(Xml("<Tool><P><PropValue value='" + text + "'/></P></Tool>"));
    EXPECT_DOUBLE_EQ(property->Number(), value) << text;
  }
}

TEST_F(Prop, WhatASetterTakesALoadKeeps) {
  const double infinity = std::numeric_limits<double>::infinity();
  // The tolerance itself is the smallest positive value taken. Infinities and NaN are refused with
  // or without the flag, and a refused value leaves the old one in place.
  const std::tuple<uint32_t, double, bool> cases[] = {
      {PROPF_POSITIVE, 5e-7, false},
      {PROPF_POSITIVE, kTolerance, true},
      {PROPF_POSITIVE, infinity, false},
      {PROPF_POSITIVE, 1e308, true},
      {0, -infinity, false},
      {0, std::nan(""), false},
      {0, -1e308, true},
      {0, 5e-7, true},
  };
  for (const auto& [flag, value, taken] : cases) {
    const auto set = Make(PROPTYPE_DOUBLE, PROPF_XML_PROPVALUE | flag);
    const double before = set->Number();
    EXPECT_EQ(set->SetDouble(value), taken) << value;
    EXPECT_EQ(set->Number(), taken ? value : before) << value;
    // Whatever the setter accepted must survive a save and a load, so the two sets of range rules
    // may not drift apart.
    const auto loaded = Make(PROPTYPE_DOUBLE, PROPF_XML_PROPVALUE | flag);
    loaded->ReadXml(Xml("<Tool>" + Written(*set) + "</Tool>"));
    EXPECT_EQ(loaded->Number(), set->Number()) << value;
  }
}

// Cut to fit, 70000 would be read as 4464.
TEST_F(Prop, IntegerBeyondItsTypeIsUnreadableAndKeepsTheDefault) {
  // The default 7 differs from every readable value here, so finding it again means that the text
  // was rejected. The limits -32768 and INT32_MIN themselves are accepted, and TRUE reads as 1.
  const std::tuple<DVTCTOOLS_PROPTYPE, std::string, int32_t> cases[] = {
      {PROPTYPE_SHORT, "70000", 7},       {PROPTYPE_SHORT, "-32769", 7},
      {PROPTYPE_SHORT, "-32768", -32768}, {PROPTYPE_SHORT, "TRUE", 1},
      {PROPTYPE_LONG, "2147483648", 7},   {PROPTYPE_LONG, "-2147483648", INT32_MIN},
  };
  for (const auto& [type, text, value] : cases) {
    for (const uint32_t flags : {PROPF_XML_PROPVALUE, PROPF_XML_ATTRIBUTE}) {
      const auto property = Make(type, flags);
      property->SetDefaultInt(7);
      const std::string valueType = std::to_string(type);
      // Gathers the names of unreadable items while it is in scope, so it must be made before the
      // reading.
      const DvTcUnreadableItems unreadable;
      property->ReadXml(Xml(flags == PROPF_XML_ATTRIBUTE
                                ? "<Tool><P a='" + text + "'/></Tool>"
                                : "<Tool><P><PropValue valueType='" + valueType + "' value='" +
                                      text + "'/></P></Tool>"));
      EXPECT_EQ(property->Integer(), value) << text;
      EXPECT_EQ(unreadable.Names().size(), value == 7 ? 1u : 0u) << text;
    }
  }
}

TEST_F(Prop, UnknownValueTypeIsDroppedEvenWhenUnspecified) {
  const auto property = Make(PROPTYPE_STRING, PROPF_XML_PROPVALUE);
  // The type 77 is not written back, though the unspecified mark beside it is.
  property->ReadXml(Xml("<Tool><P><PropValue unspecified='true' valueType='77'/></P></Tool>"));
  EXPECT_EQ(Written(*property), R"(<P><PropValue unspecified="TRUE"/></P>)");
}

TEST_F(Prop, PathKeepsItsVariableUntilItChanges) {
  const auto property = Make(PROPTYPE_STRING, PROPF_XML_TEXT | PROPF_PATH);
  property->ReadXml(Xml("<Tool><P>%SampleFolder%\\%ProgramName%.dwg</P></Tool>"));
  EXPECT_EQ(property->Text(), DvTcGetInstallFolder() + L"\\Sample\\Drav.dwg");
  // Setting the expanded text that the property already shows is no change, so the stored spelling
  // with its variables survives.
  property->SetValueString(CString(property->Text()));
  EXPECT_EQ(Written(*property), "<P>%SampleFolder%\\%ProgramName%.dwg</P>");
  property->SetValueString(L"other.dwg");
  EXPECT_EQ(Written(*property), "<P>other.dwg</P>");
}

TEST_F(Prop, SettersGiveTheirOwnTypeAndRefuseWhatIsNotPositive) {
  const auto property = Make(PROPTYPE_LONG, PROPF_POSITIVE);
  EXPECT_EQ(property->GetLong(), 1);
  EXPECT_FALSE(property->SetInt(0));
  // A Boolean variant turns the long into an int, after which GetLong has nothing to give.
  EXPECT_TRUE(property->SetVariant(CComVariant(true)));
  EXPECT_EQ(property->GetLong(), std::nullopt);
  EXPECT_EQ(property->GetVariant().vt, VT_INT);
  EXPECT_FALSE(property->SetVariant(VARIANT{VT_DATE}));
}

TEST_F(Prop, ChoicesAreSortedBetweenTheReservedNamesAndTheChooser) {
  const auto property = Make(PROPTYPE_INT, 0);
  // Two names against three values are refused.
  EXPECT_FALSE(property->SetPredefinedFromDelimited(L"a;b", L"1;2;3"));
  ASSERT_TRUE(
      property->SetPredefinedFromDelimited(L"Other...; zinc;byblock;;Ash;BYLAYER", L"1;2;3;4;5"));
  CALPOLESTR names;
  CADWORD cookies;
  ASSERT_TRUE(property->GetPredefinedStrings(names, cookies));
  EXPECT_THAT(names, ElementsAre(L"ByLayer", L"ByBlock", L"Ash", L"zinc", L"Other..."));
  EXPECT_EQ(property->GetPredefinedValue(cookies[2]).value().lVal, 4);
  // Cookie 5 belongs to none of the five choices.
  EXPECT_FALSE(property->GetPredefinedValue(5));
  EXPECT_TRUE(property->SetValueString(L"ZINC"));
  EXPECT_EQ(property->GetInt(), 2);
  EXPECT_FALSE(property->SetValueString(L"oak"));
}

TEST_F(Prop, ChoiceOfAShortPropertyIsAShort) {
  const auto property = Make(PROPTYPE_SHORT, PROPF_XML_TEXT);
  // The value of a choice is cut to the property's type, 70000 - 65536 = 4464, whereas the same
  // number read from XML is rejected. The name still leads to the choice in any case of letters.
  ASSERT_TRUE(property->SetPredefinedFromDelimited(L"Far", L"70000"));
  EXPECT_TRUE(property->SetValueString(L"far"));
  EXPECT_EQ(Written(*property), "<P>4464</P>");
  EXPECT_EQ(property->GetValueString(), L"Far");
}

TEST_F(Prop, ParameterValueSetsTheTypeOfItsGroupCode) {
  const std::pair<DvDbEvalVariant, VARTYPE> cases[] = {
      {{kDxfText, CString(L"wide")}, VT_BSTR},
      {{kDxfReal, 2.5}, VT_R8},
      {{kDxfInt16, int16_t{3}}, VT_I2},
      {{kDxfInt32, int32_t{70000}}, VT_I4},
  };
  for (const auto& [value, type] : cases) {
    // Has no type of its own, so the one found afterwards comes from the group code alone.
    const auto property = Make(PROPTYPE_NONE, 0);
    property->SetEvalVariant(value);
    EXPECT_EQ(property->GetVariant().vt, type) << value.restype;
    EXPECT_EQ(property->GetEvalVariant(), value) << value.restype;
  }
  const auto property = Make(PROPTYPE_DOUBLE, 0);
  property->SetDouble(4);
  // A point is not taken over, and the property keeps its 4.
  property->SetEvalVariant({kDxfReal + 1, DvGePoint3d{1, 2, 0}});
  EXPECT_EQ(property->GetDouble(), 4);
}

}  // namespace

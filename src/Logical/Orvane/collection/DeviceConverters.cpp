#include "collection/DeviceConverters.h"

#include <string>

namespace Orvane {
namespace {

// Group lists of the device detail. Group A: values at 0, 4, 8 and 12, the
// member count at 16 and the members at 24, 32 bytes a group.
template <class Member, class Read>
void AppendGroupA(CRecord detail, size_t countAt, size_t pointerAt, size_t memberStride,
                  std::vector<DeviceGroupA<Member>>& output, Read read) {
  AppendRecords(Elements(detail, ListAt(countAt, pointerAt, 32)), output, [&](CRecord g, DeviceGroupA<Member>& group) {
    group.nValue1 = g.Int(0);
    group.nValue2 = g.Int(4);
    group.nCount = g.Int(16);
    group.nValue3 = g.Int(8);
    group.nValue4 = g.Int(12);
    AppendRecords(Elements(g, ListAt(16, 24, memberStride)), group.vecMembers, read);
  });
}

// Group B: values at 0 and 4, the member count at 8 and the members at 16, 24 bytes a group.
template <class Member, class Read>
void AppendGroupB(CRecord detail, size_t countAt, size_t pointerAt, size_t memberStride,
                  std::vector<DeviceGroupB<Member>>& output, Read read) {
  AppendRecords(Elements(detail, ListAt(countAt, pointerAt, 24)), output, [&](CRecord g, DeviceGroupB<Member>& group) {
    group.nValue1 = g.Int(0);
    group.nValue2 = g.Int(4);
    group.nCount = g.Int(8);
    AppendRecords(Elements(g, ListAt(8, 16, memberStride)), group.vecMembers, read);
  });
}

// Member texts: a 56-byte code and the 260-byte text after it.
void FillPair0And56(CRecord e, TextPairInfo& r) {
  r.strFirst = e.Text(0, 56);
  r.strSecond = e.Text(56, 260);
}
// The 64-byte text at 250 first, then the 250-byte text at 0.
void FillPair250And0(CRecord e, TextPairInfo& r) {
  r.strFirst = e.Text(250, 64);
  r.strSecond = e.Text(0, 250);
}
void FillPair0And64(CRecord e, TextPairInfo& r) {
  r.strFirst = e.Text(0, 64);
  r.strSecond = e.Text(64, 250);
}
void FillQuadValue(CRecord e, TextQuadValueInfo& r) {
  r.strFirst = e.Text(0, 56);
  r.strSecond = e.Text(56, 260);
  r.strThird = e.Text(316, 64);
  r.strFourth = e.Text(380, 256);
  r.nValue = e.Int(636);
}

void AppendDeviceLists(CRecord d, DeviceDetailInfo& out) {
  AppendRecords(Elements(d, ListAt(2808, 2816, 756)), out.vecList1, [](CRecord e, TextTripleInfo& r) {
    r.strFirst = e.Text(0, 250);
    r.strSecond = e.Text(250, 256);
    r.strThird = e.Text(506, 250);
  });
  AppendGroupA(d, 2824, 2832, 676, out.vecList2, [](CRecord e, DeviceGroupAMember& r) {
    r.strText1 = e.Text(0, 56);
    r.strText2 = e.Text(316, 56);
    r.nValue1 = e.Int(372);
    r.nValue2 = e.Int(376);
    r.nValue3 = e.Int(380);
    r.strText3 = e.Text(56, 260);
    r.nValue4 = e.Int(384);
    r.strText4 = e.Text(388, 256);
    r.nValue5 = e.Int(644);
    r.nValue6 = e.Int(648);
    r.nValue7 = e.Int(652);
    r.nValue8 = e.Int(656);
    r.nValue9 = e.Int(660);
    r.nValue10 = e.Int(664);
    r.nValue11 = e.Int(668);
    r.nValue12 = e.Int(672);
  });
  AppendGroupA(d, 2840, 2848, 380, out.vecList3, [](CRecord e, DeviceGroupAShortMember& r) {
    r.strText1 = e.Text(0, 56);
    r.strText2 = e.Text(316, 56);
    r.strText3 = e.Text(56, 260);
    r.nValue1 = e.Int(372);
    r.nValue2 = e.Int(376);
  });
  AppendGroupB(d, 2856, 2864, 892, out.vecList4, [](CRecord e, DeviceLinkMember& r) {
    r.strText1 = e.Text(0, 56);
    r.strText2 = e.Text(56, 260);
    r.nValue1 = e.Int(316);
    r.nValue2 = e.Int(320);
    r.strText3 = e.Text(324, 56);
    r.strText4 = e.Text(380, 256);
    r.strText5 = e.Text(636, 256);
  });
  AppendGroupB(d, 2872, 2880, 316, out.vecList5, FillPair0And56);
  AppendRecords(Elements(d, ListAt(2888, 2896, 296)), out.vecList6, [](CRecord g, DeviceGroupC& group) {
    group.nValue1 = g.Int(0);
    group.nValue2 = g.Int(4);
    group.nCount = g.Int(284);
    group.nValue3 = g.Int(8);
    group.bFlag1 = g.Int(12) == 1;
    group.bFlag2 = g.Int(16) == 1;
    group.bFlag3 = g.Int(280) == 1;
    group.bFlag4 = g.Int(20) == 1;
    group.strText1 = g.Text(24, 256);
    AppendRecords(Elements(g, ListAt(284, 288, 392)), group.vecMembers, [](CRecord e, DeviceGroupCMember& r) {
      r.strText1 = e.Text(0, 56);
      r.strText2 = e.Text(56, 260);
      r.strText3 = e.Text(316, 64);
      AppendTexts(Elements(e, ListAt(380, 384, 128)), 128, r.vecTexts);
    });
  });
  AppendGroupB(d, 2904, 2912, 316, out.vecList7, FillPair0And56);
  AppendGroupB(d, 2920, 2928, 328, out.vecList8, [](CRecord e, DeviceIdTextListMember& r) {
    r.strText1 = e.Text(0, 56);
    r.strText2 = e.Text(56, 260);
    r.nCount = e.Int(316);
    AppendRecords(Elements(e, ListAt(316, 320, 260)), r.vecItems, [](CRecord t, IdTextInfo& item) {
      item.nId = t.Int(0);
      item.strText = t.Text(4, 256);
    });
  });
  AppendGroupB(d, 3016, 3024, 316, out.vecList9, FillPair0And56);
  AppendGroupB(d, 3032, 3040, 316, out.vecList10, FillPair0And56);
  AppendGroupB(d, 3048, 3056, 1400, out.vecList11, [](CRecord e, DeviceChannelMember& r) {
    r.strText1 = e.Text(0, 56);
    r.strText2 = e.Text(56, 260);
    r.nValue1 = e.Int(316);
    r.strText3 = e.Text(320, 512);
    r.nValue2 = e.Int(848);
    r.strText4 = e.Text(852, 512);
    int* values[] = {&r.nValue3, &r.nValue4, &r.nValue5, &r.nValue6, &r.nValue7, &r.nValue8, &r.nValue9, &r.nValue10};
    for (size_t i = 0; i < 8; ++i) *values[i] = e.Int(1364 + 4 * i);
    AppendRecords(Elements(e, ListAt(832, 840, 580)), r.vecItems, [](CRecord t, DeviceFlaggedTextPair& item) {
      item.strText1 = t.Text(0, 64);
      item.strText2 = t.Text(64, 512);
      item.bFlag = t.Int(576) == 1;
    });
  });
  AppendGroupB(d, 3064, 3072, 640, out.vecList12, FillQuadValue);
  AppendGroupB(d, 3080, 3088, 384, out.vecList13, [](CRecord e, TextTripleValueInfo& r) {
    r.strFirst = e.Text(0, 56);
    r.strSecond = e.Text(56, 260);
    r.strThird = e.Text(316, 64);
    r.nValue = e.Int(380);
  });
  AppendGroupB(d, 2936, 2944, 640, out.vecList14, FillQuadValue);
  AppendRecords(Elements(d, ListAt(2952, 2960, 24)), out.vecList15, [](CRecord g, DeviceGroupD& group) {
    group.nValue1 = g.Int(0);
    group.nValue2 = g.Int(4);
    group.nCount = g.Int(12);
    group.nValue4 = g.Int(8);
    AppendRecords(Elements(g, ListAt(12, 16, 628)), group.vecMembers, [](CRecord e, TextQuadInfo& r) {
      r.strFirst = e.Text(250, 64);
      r.strSecond = e.Text(0, 250);
      r.strThird = e.Text(314, 64);
      r.strFourth = e.Text(378, 250);
    });
  });
  AppendGroupB(d, 3000, 3008, 314, out.vecList16, FillPair250And0);
  AppendRecords(Elements(d, ListAt(2968, 2976, 272)), out.vecList17, [](CRecord g, DeviceGroupE& group) {
    group.nValue1 = g.Int(0);
    group.nValue2 = g.Int(4);
    group.strText1 = g.Text(8, 252);
    group.nCount = g.Int(260);
    AppendRecords(Elements(g, ListAt(260, 264, 314)), group.vecMembers, FillPair0And64);
  });
  AppendGroupB(d, 3112, 3120, 314, out.vecList18, FillPair250And0);
  AppendRecords(Elements(d, ListAt(2984, 2992, 24)), out.vecList19, [](CRecord g, DeviceGroupE& group) {
    group.nValue1 = g.Int(0);
    group.nValue2 = g.Int(4);
    group.nCount = g.Int(8);
    AppendRecords(Elements(g, ListAt(8, 16, 314)), group.vecMembers, FillPair0And64);
  });
  AppendGroupB(d, 3128, 3136, 314, out.vecList20, FillPair250And0);
}

// Device types with their items at the item stride, number and text offsets given.
void ConvertDeviceTypes(CRecord record, std::vector<DeviceTypeInfo>& output, size_t itemStride, size_t idAt,
                        size_t textAt, size_t textWidth) {
  AppendRecords(Elements(record, PlainList(272)), output, [&](CRecord e, DeviceTypeInfo& type) {
    type.nType = e.Int(0);
    type.strName = e.Text(4, 252);
    type.nCount = e.Int(256);
    AppendRecords(Elements(e, ListAt(256, 264, itemStride)), type.vecItems, [&](CRecord t, IdTextInfo& item) {
      item.nId = t.Int(idAt);
      item.strText = t.Text(textAt, textWidth);
    });
  });
}

void FillScreenSubItem(CRecord t, DisplayScreenSubItemInfo& sub) {
  sub.nValue1 = t.Int(0);
  sub.strText1 = t.Text(4, 512);
  sub.strText2 = t.Text(516, 512);
  sub.nValue2 = t.Int(1028);
}

}  // namespace

void ConvertDeviceDetail(CRecord d, DeviceDetailInfo& o) {
  o.strText1 = d.Text(0, 56);
  o.strText2 = d.Text(64, 64);
  o.nValue1 = d.Int(56);
  o.nValue2 = d.Int(128);
  o.nValue3 = d.Int(2524);
  o.strText3 = d.Text(132, 250);
  o.strText4 = d.Text(382, 130);
  o.nValue4 = d.Int(512);
  o.nValue5 = d.Int(516);
  o.nValue6 = d.Int(520);
  o.nValue7 = d.Int(780);
  o.nValue8 = d.Int(784);
  o.nValue9 = d.Int(788);
  o.strText5 = d.Text(792, 64);
  o.strText6 = d.Text(984, 256);
  o.strText7 = d.Text(856, 128);
  o.strText8 = d.Text(1240, 56);
  o.strText9 = d.Text(1296, 128);
  o.strText10 = d.Text(524, 256);
  o.nValue10 = d.Int(1424);
  o.strText11 = d.Text(1428, 64);
  o.strText12 = d.Text(1492, 128);
  o.strText13 = d.Text(1620, 64);
  o.strText14 = d.Text(1684, 128);
  o.bFlag1 = d.Byte(1812) == 1;
  o.bFlag2 = d.Byte(1813) == 1;
  o.bFlag3 = d.Byte(1814) == 1;
  o.bFlag4 = d.Byte(1815) == 1;
  o.strText15 = d.Text(1816, 64);
  o.strText16 = d.Text(1880, 64);
  o.strText17 = d.Text(1944, 64);
  o.strText18 = d.Text(2008, 64);
  o.strText19 = d.Text(2072, 64);
  o.bFlag5 = d.Int(2136) == 1;
  o.strText20 = d.Text(2604, 64);
  o.nValue11 = d.Int(2668);
  o.nValue12 = d.Int(2528);
  o.strText21 = d.Text(2536, 68);
  o.strText22 = d.Text(2672, 128);
  o.nValue13 = d.Int(2532);
  o.nValue14 = d.Int(2800);
  o.nValue15 = d.Int(2804);
  o.strText23 = d.Text(2140, 64);
  o.strText24 = d.Text(2204, 252);
  o.strText25 = d.Text(3096, 16);  // up to the next list header at 3112
  o.nValue16 = d.Int(2456);
  o.nValue17 = d.Int(2460);
  o.nValue18 = d.Int(2520);
  o.nValue19 = d.Int(2464);
  o.nValue20 = d.Int(2468);
  o.nValue21 = d.Int(2472);
  o.strText26 = d.Text(2476, 16);
  o.nValue22 = d.Int(2492);
  o.nValue23 = d.Int(2496);
  o.nValue24 = d.Int(2500);
  o.strText27 = d.Text(2504, 16);
  AppendDeviceLists(d, o);
}

void ConvertDeviceTypeList(CRecord record, std::vector<DeviceTypeInfo>& output) {
  ConvertDeviceTypes(record, output, 324, 320, 68, 252);
}

void ConvertDeviceTypeListCompact(CRecord record, std::vector<DeviceTypeInfo>& output) {
  ConvertDeviceTypes(record, output, 260, 0, 4, 256);
}

void ConvertDisplayScreenConfig(CRecord record, DisplayScreenConfigInfo& output) {
  output.strText1 = record.Text(0, 64);
  output.strText2 = record.Text(64, 64);
  output.strText3 = record.Text(324, 64);
  output.nValue1 = record.Int(316);
  output.nValue2 = record.Int(320);
  output.nValue3 = record.Int(388);
  output.nValue4 = record.Int(392);
  output.nValue5 = record.Int(396);
  output.nValue6 = record.Int(400);
  AppendRecords(Elements(record, ListAt(404, 408, 424)), output.vecScreens,
                [](CRecord e, DisplayScreenItemInfo& screen) {
                  screen.strText1 = e.Text(64, 64);
                  screen.strText2 = e.Text(0, 64);
                  screen.strText3 = e.Text(128, 64);
                  screen.nValue1 = e.Int(380);
                  screen.nValue2 = e.Int(384);
                  screen.nValue3 = e.Int(388);
                  screen.nValue4 = e.Int(408);
                  AppendRecords(Elements(e, ListAt(392, 400, 1032)), screen.vecSubItems1, FillScreenSubItem);
                  AppendRecords(Elements(e, ListAt(412, 416, 1032)), screen.vecSubItems2, FillScreenSubItem);
                });
}

void ConvertTextTripleValueList(CRecord record, std::vector<TextTripleValueInfo>& output) {
  AppendRecords(Elements(record, PlainList(580)), output, [](CRecord e, TextTripleValueInfo& item) {
    item.strFirst = e.Text(0, 64);
    item.strSecond = e.Text(64, 256);
    item.strThird = e.Text(320, 256);
    item.nValue = e.Int(576);
  });
}

}  // namespace Orvane

#include "copie/format/ControlRecord.h"

#include <gtest/gtest.h>

#include <string>

using namespace copie;

TEST(ControlRecord, EncodesNamePaddingAndLittleEndianFields) {
    const ControlRecord r{"C:\\DATI\\", 0, 71505, 2, -2};
    const auto bytes = r.encode();
    const std::string s(bytes.begin(), bytes.end());
    ASSERT_EQ(s.size(), 141u);
    EXPECT_EQ(s.substr(0, 125), "C:\\DATI\\" + std::string(117, ' '));
    EXPECT_EQ(s.substr(125, 4), std::string("\x00\x00\x00\x00", 4));
    EXPECT_EQ(s.substr(129, 4), std::string("\x51\x17\x01\x00", 4));
    EXPECT_EQ(s.substr(133, 4), std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(s.substr(137, 4), std::string("\xFE\xFF\xFF\xFF", 4));
}

TEST(ControlRecord, DecodesWhatItEncodesAndCleansTheName) {
    const ControlRecord r{"A.DBF", 2147483647, -2147483647 - 1, 1000, 0};
    const auto bytes = r.encode();
    EXPECT_EQ(ControlRecord::decode({bytes.data(), bytes.size()}), r);

    std::string raw(141, '\0');
    raw.replace(0, 9, "  B.DBF\0 ", 9);
    const auto d = ControlRecord::decode(raw);
    EXPECT_EQ(d.NameArchivio, "B.DBF");
    EXPECT_EQ(d.SizeArchivio, 0);

    const ControlRecord longName{std::string(130, 'x'), 1, 2, 3, 4};
    EXPECT_EQ(ControlRecord::decode(std::string(longName.encode().data(), 141)).NameArchivio,
              std::string(125, 'x'));
}

TEST(VolumeFileNames, ControlAndDataFileNames) {
    struct Case {
        const char* folder;
        int volume;
        const char* control;
        const char* data;
        const char* legacy;
    };
    const Case cases[] = {
        {"A:\\COPIE\\", 1, "A:\\COPIE\\FCTRL001.REC", "A:\\COPIE\\FBACK001.REC",
         "A:\\COPIE\\FBACK001.REC"},
        {"A:\\COPIE\\", 12, "A:\\COPIE\\FCTRL012.REC", "A:\\COPIE\\FBACK012.REC",
         "A:\\COPIE\\FBACK012.REC"},
        {"A:\\", 999, "A:\\FCTRL999.REC", "A:\\FBACK999.REC", "A:\\FBACK999.REC"},
        {"A:\\CtrlDati\\", 1, "A:\\CtrlDati\\FCTRL001.REC", "A:\\CtrlDati\\FBACK001.REC",
         "A:\\BACKDATI\\FBACK001.REC"},
        {"a:\\copie\\", 2, "a:\\copie\\FCTRL002.REC", "a:\\copie\\FBACK002.REC",
         "A:\\COPIE\\FBACK002.REC"},
    };
    for (const auto& c : cases) {
        const auto control = CONTROLFILENAME(c.folder, c.volume);
        EXPECT_EQ(control, c.control);
        EXPECT_EQ(DATAFILENAME(control), c.data);
        EXPECT_EQ(LEGACY_DATAFILENAME(control), c.legacy);
    }
}

TEST(VolumeFileNames, CountsAboveTheFieldAreStoredAsTheLargestValue) {
    EXPECT_EQ(clampToField(0), 0);
    EXPECT_EQ(clampToField(2147483647LL), 2147483647);
    EXPECT_EQ(clampToField(2147483648LL), 2147483647);
    EXPECT_EQ(clampToField(1LL << 40), 2147483647);
}

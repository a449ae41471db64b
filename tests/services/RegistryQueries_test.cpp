#include "services/DesktopQueries.h"
#include "services/RegistryQueries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace services;

namespace {

namespace fs = std::filesystem;

constexpr const char* kMetrics = "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\n";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = fs::temp_directory_path() /
                ("vault-reg-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".reg");
        setenv("VAULT_REGISTRY", path_.c_str(), 1);
    }
    void TearDown() override {
        setenv("VAULT_REGISTRY", "/nonexistent/registry.reg", 1);
        fs::remove(path_);
    }
    void registry(const std::string& body) {
        std::ofstream out(path_, std::ios::trunc);
        out << "Windows Registry Editor Version 5.00\n\n" << body;
    }
    fs::path path_;
};

TEST_F(RegistryTest, QueryRegistryRawDataLessATextsZero) {
    registry("[HKEY_CURRENT_USER\\Software\\Vault]\n"
             "\"Three\"=\"abc\"\n"
             "\"Empty\"=\"\"\n"
             "@=\"default\"\n"
             "\"Number\"=dword:00030201\n"
             "\"Bytes\"=hex:41,42,43\n"
             "\"Expand\"=hex(2):25,00,41,00,00,00\n"
             "\"Unended\"=hex(1):41,00,42,00\n");
    const struct {
        rt::HKEY root;
        const char* key;
        const char* name;
        std::string out;
    } cases[] = {
        {rt::HKEY_CURRENT_USER, "Software\\Vault", "Three", "abc"},
        {rt::HKEY_CURRENT_USER, "software\\VAULT", "three", "abc"},
        {rt::HKEY_CURRENT_USER, "Software\\Vault", "Empty", ""},
        {rt::HKEY_CURRENT_USER, "Software\\Vault", "Missing", ""},
        {rt::HKEY_CURRENT_USER, "Software\\Vault", "", "default"},
        {rt::HKEY_CURRENT_USER, "Software\\Vault", "Number", std::string("\x01\x02\x03\0", 4)},
        {rt::HKEY_CURRENT_USER, "Software\\Vault", "Bytes", "ABC"},
        {rt::HKEY_CURRENT_USER, "Software\\Vault", "Expand", "%A"},
        {rt::HKEY_CURRENT_USER, "Software\\Vault", "Unended", "AB"},
        {rt::HKEY_CURRENT_USER, "Software\\Missing", "Three", ""},
        {rt::HKEY_LOCAL_MACHINE, "Software\\Vault", "Three", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QUERYREGISTRY(c.root, c.key, c.name), c.out) << c.key << " / " << c.name;
    }
    // Nothing is cached: the file is read again.
    registry("[HKEY_CURRENT_USER\\Software\\Vault]\n\"Three\"=\"xyz\"\n");
    EXPECT_EQ(QUERYREGISTRY(rt::HKEY_CURRENT_USER, "Software\\Vault", "Three"), "xyz");
}

TEST_F(RegistryTest, MetricReaders) {
    const struct {
        std::string body;
        double title;
        double scroll;
        double bar;
        double dpi;
    } cases[] = {
        {"", 0, 0, 0, 96},
        {std::string(kMetrics) + "\"CaptionHeight\"=\"-330\"\n\"ScrollHeight\"=\"-255\"\n", 22, 17,
         27.5, 96},
        {std::string(kMetrics) + "\"ScrollHeight\"=\"255\"\n\"AppliedDPI\"=dword:00000078\n", 0, 17,
         0, 120},
        // 288 = 0x120: its first byte alone is 32, below 96.
        {std::string(kMetrics) + "\"AppliedDPI\"=dword:00000120\n", 0, 0, 0, 288},
        {std::string(kMetrics) + "\"CaptionHeight\"=\"abc\"\n", 0, 0, 0, 96},
    };
    for (const auto& c : cases) {
        registry(c.body);
        EXPECT_DOUBLE_EQ(ESTRAI_TITLEBARHEIGHT(), c.title) << c.body;
        EXPECT_DOUBLE_EQ(ESTRAI_SCROLLBARWIDTH(), c.scroll) << c.body;
        EXPECT_DOUBLE_EQ(DIM_BARRAFINESTRA(), c.bar) << c.body;
        EXPECT_DOUBLE_EQ(DIM_CHARDESKTOP(), c.dpi) << c.body;
    }
}

TEST_F(RegistryTest, DesktopResolutionIsTheWholeNumber) {
    const struct {
        const char* dword;
        double dpi;
    } cases[] = {
        {"00000060", 96},  {"00000048", 96},  {"00000000", 96},  {"00000078", 120},
        {"00000090", 144}, {"000000c0", 192}, {"00000100", 256}, {"00000120", 288},
        {"00000168", 360}, {"00000180", 384}, {"00000258", 600}, {"00012c00", 76800},
    };
    for (const auto& c : cases) {
        registry(std::string(kMetrics) + "\"AppliedDPI\"=dword:" + c.dword + "\n");
        EXPECT_DOUBLE_EQ(DIM_CHARDESKTOP(), c.dpi) << c.dword;
    }
}

// A number keeps all four of its bytes, the lowest first, whichever way the
// file writes it; a text loses only its terminating zero.
TEST_F(RegistryTest, NumbersAreReadWhole) {
    const struct {
        const char* data; // as the file writes it
        std::string raw;
        double dpi;
    } cases[] = {
        {"dword:00000000", std::string("\0\0\0\0", 4), 96},
        {"dword:00000001", std::string("\x01\0\0\0", 4), 96},
        {"dword:00000078", std::string("\x78\0\0\0", 4), 120},
        {"dword:7fffffff", std::string("\xff\xff\xff\x7f", 4), 2147483647.0},
        {"dword:80000000", std::string("\0\0\0\x80", 4), 2147483648.0},
        {"dword:ffffffff", std::string("\xff\xff\xff\xff", 4), 4294967295.0},
        {"dword:01000000", std::string("\0\0\0\x01", 4), 16777216},
        {"hex(4):78,00,00,00", std::string("\x78\0\0\0", 4), 120},
        {"hex(4):ff,ff,ff,ff", std::string("\xff\xff\xff\xff", 4), 4294967295.0},
        {"hex(4):00,00,00,80", std::string("\0\0\0\x80", 4), 2147483648.0},
    };
    for (const auto& c : cases) {
        registry(std::string(kMetrics) + "\"AppliedDPI\"=" + c.data + "\n");
        EXPECT_EQ(QUERYREGISTRY(rt::HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics",
                                "AppliedDPI"),
                  c.raw)
            << c.data;
        EXPECT_DOUBLE_EQ(DIM_CHARDESKTOP(), c.dpi) << c.data;
    }
}

TEST_F(RegistryTest, TextAndColourReaders) {
    EXPECT_EQ(NETNAME(), "");
    EXPECT_EQ(FIND_DEFAULTCOLORWIN(), (RgbColor{0, 0, 0}));
    registry(
        "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\ComputerName\\ComputerName]\n"
        "\"ComputerName\"=\"UFFICIO1\"\n"
        "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Print\\Printers\\HP 5L]\n"
        "\"Port\"=\"LPT1:\"\n"
        "[HKEY_CURRENT_USER\\Control Panel\\Colors]\n"
        "\"ButtonFace\"=\"212 208 200\"\n"
        "[HKEY_USERS\\.DEFAULT\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
        "Shell Folders]\n"
        "\"Fonts\"=\"C:\\\\WINDOWS\\\\Fonts\"\n");
    EXPECT_EQ(NETNAME(), "UFFICIO1");
    EXPECT_EQ(PRINTERPORT("  HP 5L  "), "LPT1:");
    EXPECT_EQ(PRINTERPORT("HP"), "");
    EXPECT_EQ(FIND_DEFAULTCOLORWIN(), (RgbColor{212, 208, 200}));
    EXPECT_EQ(QRY_DIR_FONTS(), "C:\\WINDOWS\\Fonts");
}

} // namespace

#include "runtime/platform/Registry.h"
#include "runtime/platform/RegistryFile.h"
#include "tests/support/TempTree.h"
#include "tests/support/EnvScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace rt;

namespace {

using testutil::EnvScope;

// A registry file in a temporary folder, named by VAULT_REGISTRY for the
// test's lifetime.
class RegistryTest : public ::testing::Test {
protected:
    void write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }

    // Reads a value as QUERYREGISTRY does: size first, then the data.
    struct Read {
        LONG open = -1, sizeQuery = -1, dataQuery = -1;
        DWORD type = 0;
        std::string data;
    };
    static Read read(HKEY root, const char* key, const char* name) {
        Read r;
        HKEY h = 0;
        r.open = RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE, &h);
        if (r.open != ERROR_SUCCESS)
            return r;
        DWORD size = 0;
        r.sizeQuery = RegQueryValueExA(h, name, nullptr, &r.type, nullptr, &size);
        std::string buf(size, ' ');
        r.dataQuery =
            RegQueryValueExA(h, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buf.data()), &size);
        buf.resize(size);
        r.data = buf;
        EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
        return r;
    }

    testutil::TempTree dir_{"vaultreg."};
    std::filesystem::path path_ = dir_.root() / "registry.reg";
    EnvScope registry_{"VAULT_REGISTRY", path_.string()};
};

const char* kExport =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "; a comment\r\n"
    "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\r\n"
    "\"CaptionHeight\"=\"-330\"\r\n"
    "\"AppliedDPI\"=dword:00000060\r\n"
    "\"CaptionFont\"=hex:f4,ff,ff,ff,00,00,\\\r\n"
    "  00,00,bc,02\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\AppEvents\\Schemes\\Apps\\.Default\\RestoreUp\\.Current]\r\n"
    "@=hex(2):25,00,57,00,49,00,4e,00,25,00,5c,00,72,00,2e,00,77,00,61,00,76,00,\\\r\n"
    "  00,00\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\ComputerName\\ComputerName]\r\n"
    "\"ComputerName\"=\"UFFICIO \\\"2\\\" C:\\\\\"\r\n"
    "\"Empty\"=\"\"\r\n";

TEST_F(RegistryTest, QueriesAnswerTypeAndRawBytes) {
    write(kExport);
    struct Case {
        HKEY root;
        const char* key;
        const char* name;
        DWORD type;
        std::string data;
    };
    const Case cases[] = {
        {HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", "CaptionHeight", REG_SZ,
         std::string("-330\0", 5)},
        {HKEY_CURRENT_USER, "control panel\\DESKTOP\\windowmetrics", "captionheight", REG_SZ,
         std::string("-330\0", 5)},
        {HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", "AppliedDPI", REG_DWORD,
         std::string("\x60\0\0\0", 4)},
        {HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", "CaptionFont", REG_BINARY,
         std::string("\xf4\xff\xff\xff\0\0\0\0\xbc\x02", 10)},
        {HKEY_CURRENT_USER, "AppEvents\\Schemes\\Apps\\.Default\\RestoreUp\\.current", "",
         REG_EXPAND_SZ, std::string("%WIN%\\r.wav\0", 12)},
        {HKEY_CURRENT_USER, "AppEvents\\Schemes\\Apps\\.Default\\RestoreUp\\.current", nullptr,
         REG_EXPAND_SZ, std::string("%WIN%\\r.wav\0", 12)},
        {HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\ComputerName\\ComputerName",
         "ComputerName", REG_SZ, std::string("UFFICIO \"2\" C:\\\0", 16)},
        {HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\ComputerName\\ComputerName",
         "Empty", REG_SZ, std::string("\0", 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + (c.name ? c.name : "(null)"));
        Read r = read(c.root, c.key, c.name);
        ASSERT_EQ(r.open, ERROR_SUCCESS);
        EXPECT_EQ(r.sizeQuery, ERROR_SUCCESS);
        EXPECT_EQ(r.dataQuery, ERROR_SUCCESS);
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.data, c.data);
    }
}

TEST_F(RegistryTest, MissingKeysAndValues) {
    write(kExport);
    HKEY h = 123;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Nothing", 0, 1, &h),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(h, 0u);
    // The key exists under another root only.
    EXPECT_EQ(RegOpenKeyExA(HKEY_USERS, "Control Panel\\Desktop", 0, 1, &h), ERROR_FILE_NOT_FOUND);
    // A parent of a stored key exists, without values.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, 1, &h), ERROR_SUCCESS);
    DWORD size = 77, type = 99;
    EXPECT_EQ(RegQueryValueExA(h, "CaptionHeight", nullptr, &type, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(RegQueryValueExA(h, "", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // A sub-key opened relative to an open key.
    HKEY sub = 0;
    ASSERT_EQ(RegOpenKeyExA(h, "WindowMetrics", 0, 1, &sub), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(sub, "CaptionHeight", nullptr, &type, nullptr, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(h), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueExA(h, "x", nullptr, &type, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExA(0x1234, "x", 0, 1, &sub), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, SmallBufferAnswersMoreDataWithTheSizeNeeded) {
    write(kExport);
    HKEY h = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", 0, 1, &h),
              ERROR_SUCCESS);
    std::string buf(4, '#');
    DWORD size = 4, type = 0;
    // "-330" needs 5 bytes with its terminating zero.
    EXPECT_EQ(RegQueryValueExA(h, "CaptionHeight", nullptr, &type,
                               reinterpret_cast<BYTE*>(buf.data()), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(buf, "####"); // nothing copied
    buf.assign(8, '#');
    size = 8;
    EXPECT_EQ(RegQueryValueExA(h, "CaptionHeight", nullptr, nullptr,
                               reinterpret_cast<BYTE*>(buf.data()), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(buf, std::string("-330\0###", 8));
    EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
}

TEST_F(RegistryTest, FileIsReadAgainAtEachOpen) {
    HKEY h = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Colors", 0, 1, &h),
              ERROR_FILE_NOT_FOUND);
    write("[HKEY_CURRENT_USER\\Control Panel\\Colors]\n\"ButtonFace\"=\"212 208 200\"\n");
    EXPECT_EQ(read(HKEY_CURRENT_USER, "Control Panel\\Colors", "ButtonFace").data,
              std::string("212 208 200\0", 12));
    // An open key keeps what the file held when it was opened.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Colors", 0, 1, &h), ERROR_SUCCESS);
    write("[HKEY_CURRENT_USER\\Control Panel\\Colors]\n\"ButtonFace\"=\"1 2 3\"\n");
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(h, "ButtonFace", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
    EXPECT_EQ(read(HKEY_CURRENT_USER, "Control Panel\\Colors", "ButtonFace").data,
              std::string("1 2 3\0", 6));
    std::filesystem::remove(path_);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Colors", 0, 1, &h),
              ERROR_FILE_NOT_FOUND);
}

TEST(RegistryParse, MalformedLinesAreNamedAndIgnored) {
    const std::string text = "Windows Registry Editor Version 5.00\n"
                             "\"Orphan\"=\"before any key\"\n" // 2
                             "[HKEY_CURRENT_USER\\Good]\n"     // 3
                             "\"A\"=\"ok\"\n"                  // 4
                             "\"B\"=dword:xyz\n"               // 5
                             "\"C\"=hex:1,2,zz\n"              // 6
                             "\"D\"=\"unterminated\n"          // 7
                             "\"E\"=dword:123456789\n"         // 8
                             "garbage line\n"                  // 9
                             "\"F\" \"no equals\"\n"           // 10
                             "\"H\"=hex(2):41,00,\n"           // 11: trailing comma
                             "\"I\"=dword:7fffffff\n"          // 12
                             "[HKEY_NOWHERE\\X]\n"             // 13
                             "\"G\"=\"in a bad key\"\n"        // 14
                             "[HKEY_CURRENT_USER\\Unclosed\n"; // 15
    std::ostringstream diag;
    RegistryFile file = RegistryFile::parse(text, "reg.reg", &diag);
    const std::string out = diag.str();
    for (int line : {2, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15})
        EXPECT_NE(out.find("reg.reg:" + std::to_string(line) + ":"), std::string::npos)
            << line << "\n"
            << out;
    for (int line : {1, 3, 4, 12})
        EXPECT_EQ(out.find("reg.reg:" + std::to_string(line) + ":"), std::string::npos) << line;
    RegistryKey key;
    ASSERT_TRUE(file.find("HKEY_CURRENT_USER\\GOOD", key));
    ASSERT_EQ(key.values.size(), 2u); // A and I; the others were ignored
    EXPECT_EQ(key.values["A"].data, std::string("ok\0", 3));
    EXPECT_EQ(key.values["I"].data, std::string("\xff\xff\xff\x7f", 4));
}

TEST(RegistryParse, NoTextCrashesTheParser) {
    const std::string texts[] = {
        "",
        "[",
        "]",
        "[]",
        "[-]",
        "@",
        "@=",
        "\"",
        "\"\\",
        "\"a\\\"=\"",
        "[HKEY_USERS]\n@=hex(",
        "[HKEY_USERS]\n@=hex(ffffffffffffff):00",
        "[HKEY_USERS]\n@=hex:\\",
        "[HKEY_USERS]\n@=hex:01,\\",
        "[HKEY_USERS]\n@=hex(2):41",
        "[HKEY_USERS]\n@=hex(2):00,d8,41,00",
        std::string("\xff\xfe", 2),
        std::string("\xff\xfe[\0", 4),
        std::string("[HKEY_USERS\0]\n\"\0\"=\"\0\"", 20),
    };
    for (const auto& t : texts) {
        std::ostringstream diag;
        RegistryFile file = RegistryFile::parse(t, "x", &diag);
        RegistryKey key;
        file.find("HKEY_USERS", key);
    }
    // Every byte value in every position of a short line.
    std::string line = "[HKEY_USERS\\K]\n\"N\"=hex(2):41,00";
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (int b = 0; b < 256; b += 7) {
            std::string t = line;
            t[i] = static_cast<char>(b);
            std::ostringstream diag;
            RegistryFile::parse(t, "x", &diag);
        }
    }
}

TEST(RegistryParse, UnicodeExportAndKeyRemoval) {
    // "Windows Registry Editor" files are UTF-16LE with a byte-order mark.
    std::string utf8 = "Windows Registry Editor Version 5.00\r\n"
                       "[HKEY_USERS\\.DEFAULT\\Shell Folders]\r\n"
                       "\"Fonts\"=\"C:\\\\Windows\\\\Fonts \xC3\xA8\"\r\n"
                       "[HKEY_USERS\\.DEFAULT\\Gone]\r\n"
                       "\"X\"=\"1\"\r\n"
                       "[-HKEY_USERS\\.DEFAULT\\Gone]\r\n"
                       "[HKEY_USERS\\.DEFAULT\\Shell Folders]\r\n"
                       "\"Old\"=\"1\"\r\n"
                       "\"Old\"=-\r\n";
    std::string utf16 = "\xff\xfe";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC3) { // the one accented letter: U+00E8
            utf16 += '\xe8';
            utf16 += '\0';
            ++i;
            continue;
        }
        utf16 += static_cast<char>(c);
        utf16 += '\0';
    }
    std::ostringstream diag;
    RegistryFile file = RegistryFile::parse(utf16, "u", &diag);
    EXPECT_EQ(diag.str(), "");
    RegistryKey key;
    ASSERT_TRUE(file.find("HKEY_USERS\\.DEFAULT\\SHELL FOLDERS", key));
    EXPECT_EQ(key.values["FONTS"].data, std::string("C:\\Windows\\Fonts \xC3\xA8\0", 20));
    EXPECT_EQ(key.values.count("OLD"), 0u);
    EXPECT_FALSE(file.find("HKEY_USERS\\.DEFAULT\\GONE", key));
}

TEST(RegistryParse, FileLocationFollowsTheEnvironment) {
    const char* oldReg = std::getenv("VAULT_REGISTRY");
    std::string savedReg = oldReg ? oldReg : "";
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("VAULT_REGISTRY", "/x/y.reg", 1);
    EXPECT_EQ(registryFilePath(), "/x/y.reg");
    ::unsetenv("VAULT_REGISTRY");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(registryFilePath(), "/cfg/vault/registry.reg");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(registryFilePath(), "/home/u/.config/vault/registry.reg");
    if (oldReg)
        ::setenv("VAULT_REGISTRY", savedReg.c_str(), 1);
    if (oldXdg)
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

} // namespace

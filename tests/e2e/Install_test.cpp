// `cmake --install` into a fresh prefix, as an administrator does: the prefix
// holds the two programs and nothing else of the tree, and the installed
// programs back up and restore on their own.
#include "tests/e2e/ProcessSupport.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int kCapacity = 16384; // bytes of each emulated volume: the backup takes two

// Every file under `top` but the folders, by its path relative to it; none
// when `top` is missing.
std::set<std::string> filesUnder(const fs::path& top) {
    std::set<std::string> out;
    if (!fs::exists(top))
        return out;
    for (const auto& e : fs::recursive_directory_iterator(top))
        if (!e.is_directory())
            out.insert(fs::relative(e.path(), top).string());
    return out;
}

TEST(Install, PutsTheTwoProgramsUnderThePrefixFromWhereTheyBackUpAndRestore) {
    const e2e::Sandbox box;
    const fs::path prefix = box.root() / "opt/vault";
    testutil::ChildProcess install;
    install.argv = {VAULT_CMAKE_COMMAND, "--install", VAULT_BINARY_DIR, "--prefix",
                    prefix.string()};
    install.out = box.root() / "install.txt";
    install.err = install.out;
    install.limit = e2e::kRunLimit;
    ASSERT_EQ(install.run(), 0) << e2e::readFile(install.out);
    ASSERT_EQ(filesUnder(prefix), (std::set<std::string>{"bin/vaultload", "bin/vaultsave"}));

    const std::map<std::string, std::string> sources = {
        {"CLIENTI.DBF", volume_files::pattern(20000, 1)}, {"LEGGIMI.TXT", "archivi\r\n"}};
    for (const auto& [name, bytes] : sources)
        e2e::writeFile(box.root() / "c/DATI" / name, bytes);
    fs::create_directories(box.root() / "c/RIPRISTINO");
    const auto medium = [&](int k) {
        const fs::path folder = box.dir("vol" + std::to_string(k));
        return "A=" + folder.string() + ",capacity=" + std::to_string(kCapacity) + ",cluster=512";
    };
    const std::string drives = "C=" + (box.root() / "c").string() + ";" + medium(1);

    const e2e::Outcome backup =
        box.run((prefix / "bin/vaultsave").string(), {"C:\\DATI\\*.*", "A:\\COPIE"}, drives,
                {"yes", "yes then " + medium(2)});
    ASSERT_EQ(backup.exitCode, 0) << backup.errors;
    ASSERT_EQ(backup.boxes.size(), 2u) << "two volumes";
    const e2e::Outcome restore =
        box.run((prefix / "bin/vaultload").string(), {"A:\\COPIE", "C:\\RIPRISTINO"}, drives,
                {"ok", "ok then " + medium(2)});
    ASSERT_EQ(restore.exitCode, 0) << restore.errors;
    for (const auto& [name, bytes] : sources)
        EXPECT_TRUE(testutil::sameBytes(e2e::readFile(box.root() / "c/RIPRISTINO" / name), bytes))
            << name;
}

} // namespace

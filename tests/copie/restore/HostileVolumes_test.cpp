// Crafted and damaged volumes against the restore: for every case the job
// either ends with success and every restored file equals its original, or
// stops with its message; it never writes outside the target folder and never
// waits for ever.
#include "copie/restore/RestoreJob.h"
#include "tests/copie/CraftedBackup.h"
#include "tests/copie/restore/RestoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace restore_test {
namespace {

using namespace vaultload;
using crafted::Volume;

const std::string kRequest = "Inserire il supporto delle copie archivi n. ";

// The operator inserts, when volume n is asked for, the medium order[n - 1]
// (an empty one past the end of the list), and answers No to every question.
class MediaOperator : public RecordingUi {
public:
    MediaOperator(std::function<void(int)> insert, std::vector<int> order)
        : insert_(std::move(insert)), order_(std::move(order)) {}
    int messageBox(const std::string& text, int buttons, int style, int def) override {
        RecordingUi::messageBox(text, buttons, style, def);
        if (text.rfind(kRequest, 0) == 0) {
            const auto n = static_cast<std::size_t>(std::stoi(text.substr(kRequest.size())));
            insert_(n <= order_.size() ? order_[n - 1] : kEmptyMedium);
            return rt::IDOK;
        }
        return buttons == rt::MB_OK ? rt::IDOK : rt::IDNO;
    }
    static constexpr int kEmptyMedium = 99;

private:
    std::function<void(int)> insert_;
    std::vector<int> order_;
};

struct Case {
    const char* what;
    std::vector<crafted::File> files;
    std::int64_t free;
    std::function<void(std::vector<Volume>&)> damage; // nothing for an honest backup
    std::vector<int> order;                           // media in the order they are inserted
    bool success;
};

class HostileVolumes : public RestoreJobTest {
protected:
    // Every file under the fixture's folder but the target, with its bytes.
    std::map<std::string, std::string> outsideTarget() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const fs::path rel = fs::relative(e.path(), root);
            if (rel.string().rfind("c/out", 0) == 0)
                continue;
            out[rel.string()] = e.is_regular_file() ? readFile(e.path()) : "";
        }
        return out;
    }

    void run(const Case& c) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "c");
        for (int k = 1; k <= 9; ++k)
            fs::remove_all(medium(k));
        fs::create_directories(root / "c" / "out");
        fs::create_directories(medium(MediaOperator::kEmptyMedium));
        auto volumes = crafted::honestBackup("C:\\DATI\\", c.files, c.free, 512);
        ASSERT_FALSE(volumes.empty());
        if (c.damage)
            c.damage(volumes);
        for (std::size_t v = 0; v < volumes.size(); ++v)
            crafted::write(volumes[v], medium(static_cast<int>(v + 1)) / "COPIE",
                           static_cast<int>(v + 1));
        const auto before = outsideTarget();

        MediaOperator ui([this](int k) { insert(k); }, c.order);
        bool completed = true;
        try {
            Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false);
        } catch (const rt::ProgramExit& e) {
            completed = false;
            EXPECT_EQ(e.code, 2);
        }
        EXPECT_EQ(outsideTarget(), before) << "written outside the target";
        EXPECT_EQ(completed, c.success) << ui.transcript();
        if (completed) {
            std::map<std::string, std::string> restored, originals;
            for (const auto& e : fs::directory_iterator(root / "c" / "out"))
                restored[e.path().filename().string()] = readFile(e.path());
            for (const auto& f : c.files)
                originals[f.name] = f.bytes;
            EXPECT_EQ(restored, originals) << "success with files that differ";
        }
    }
};

// Pieces of the backup below: A and D of one size, so that swapped records
// would restore both at the right size.
const std::vector<crafted::File> kFiles{{"A.DBF", pattern(2500, 1)},
                                        {"D.DBF", pattern(2500, 4)},
                                        {"B.DBF", pattern(5000, 2)},
                                        {"C.DBF", pattern(10, 3)}};

void onAll(std::vector<Volume>& v, const std::function<void(Volume&)>& f) {
    for (auto& volume : v)
        f(volume);
}

TEST_F(HostileVolumes, SucceedOnlyWhenEveryFileIsWhole) {
    const std::vector<int> inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Case cases[] = {
        {"an honest backup over several volumes", kFiles, 4096, {}, inOrder, true},
        {"an empty first piece redone on the next volume",
         {{"A.DBF", pattern(1000, 5)}, {"B.DBF", pattern(24, 6)}, {"C.DBF", pattern(100, 7)}},
         2048,
         {},
         inOrder,
         true},
        {"volume 1's file count lowered", kFiles, 4096,
         [](auto& v) { v[0].header.Byte2WriteArchivio -= 1; }, inOrder, false},
        {"every volume's file count lowered", kFiles, 4096,
         [](auto& v) { onAll(v, [](Volume& x) { x.header.Byte2WriteArchivio -= 1; }); }, inOrder,
         false},
        {"every volume's total lowered", kFiles, 4096,
         [](auto& v) { onAll(v, [](Volume& x) { x.header.InitByteArchivio -= 1000; }); }, inOrder,
         false},
        {"a record duplicated", kFiles, 4096,
         [](auto& v) {
             v[0].records.push_back(v[0].records.back());
             v[0].header.SizeArchivio += 1;
         },
         inOrder, false},
        {"a record duplicated with its data", kFiles, 4096,
         [](auto& v) {
             ControlRecord again = v[0].records.front();
             const auto length = static_cast<std::size_t>(again.Byte2WriteArchivio);
             again.InitPositionArchivio = static_cast<std::int32_t>(v[0].data.size());
             v[0].data += v[0].data.substr(0, length);
             v[0].records.push_back(again);
             v[0].header.SizeArchivio += 1;
         },
         inOrder, false},
        {"volume 1 presented again as volume 2", kFiles, 4096, [](auto& v) { v[1] = v[0]; },
         inOrder, false},
        {"volume 2 presented again as volume 3", kFiles, 4096, [](auto& v) { v[2] = v[1]; },
         inOrder, false},
        {"the media inserted out of order", kFiles, 4096, {}, {1, 3, 2, 4}, false},
        {"a continuation restarting the file at offset 0", kFiles, 4096,
         [](auto& v) {
             ControlRecord& r = v[1].records.front();
             r.InitByteArchivio = 0;
             r.SizeArchivio = r.Byte2WriteArchivio;
         },
         inOrder, false},
        {"a continuation skipping bytes", kFiles, 4096,
         [](auto& v) {
             ControlRecord& r = v[1].records.front();
             r.InitByteArchivio += 1;
             r.SizeArchivio -= 1;
         },
         inOrder, false},
        {"two records swapped", kFiles, 4096,
         [](auto& v) { std::swap(v[0].records[0], v[0].records[1]); }, inOrder, false},
        {"two names equal but for letter case",
         {{"A.DBF", pattern(100, 1)}, {"a.dbf", pattern(100, 2)}},
         4096,
         {},
         inOrder,
         false},
        {"two names equal but for a leading blank",
         {{"A.DBF", pattern(100, 1)}, {" A.DBF", pattern(100, 2)}},
         4096,
         {},
         inOrder,
         false},
        {"a wildcard in a name",
         {{"A.DBF", pattern(100, 1)}, {"*.DBF", pattern(100, 2)}},
         4096,
         {},
         inOrder,
         false},
        {"fewer records than the header counts", kFiles, 4096,
         [](auto& v) { v[0].header.SizeArchivio += 1; }, inOrder, false},
        {"more records than the header counts", kFiles, 4096,
         [](auto& v) { v[0].header.SizeArchivio -= 1; }, inOrder, false},
    };
    for (const Case& c : cases)
        run(c);
}

// The messages of the refusals: a volume that cannot be right is a read
// failure of its control file.
TEST_F(HostileVolumes, AVolumeThatCannotBeRightIsAReadFailureOfItsControlFile) {
    const std::string volumeOne =
        "ATTENZIONE!|Errore durante la lettura del file di controllo A:\\COPIE\\FCTRL001.REC.";
    const std::string volumeTwo =
        "ATTENZIONE!|Errore durante la lettura del file di controllo A:\\COPIE\\FCTRL002.REC.";
    struct Expected {
        std::vector<crafted::File> files;
        std::function<void(std::vector<Volume>&)> damage;
        std::string message;
    };
    const Expected cases[] = {
        {kFiles, [](auto& v) { v[1] = v[0]; }, volumeTwo},
        {{{"A.DBF", pattern(100, 1)}, {"a.dbf", pattern(100, 2)}}, {}, volumeOne},
        {{{"A.DBF", pattern(100, 1)}, {"B?.DBF", pattern(100, 2)}}, {}, volumeOne},
    };
    for (const Expected& c : cases) {
        fs::remove_all(root / "c");
        fs::create_directories(root / "c" / "out");
        auto volumes = crafted::honestBackup("C:\\DATI\\", c.files, 4096, 512);
        if (c.damage)
            c.damage(volumes);
        for (std::size_t v = 0; v < volumes.size(); ++v)
            crafted::write(volumes[v], medium(static_cast<int>(v + 1)) / "COPIE",
                           static_cast<int>(v + 1));
        MediaOperator ui([this](int k) { insert(k); }, {1, 2, 3, 4, 5});
        EXPECT_THROW(Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false), rt::ProgramExit);
        EXPECT_EQ(ui.lastBox(), c.message);
        // The file restored first is still there, never erased by its twin.
        EXPECT_EQ(readFile(root / "c" / "out" / c.files[0].name), c.files[0].bytes);
    }
}

} // namespace
} // namespace restore_test
